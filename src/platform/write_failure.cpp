/*
 * Shows a failed write as a critical message box with an OK button alone.
 */
#include "platform/write_failure.h"

#include "model/record_files.h"
#include "platform/msgbox.h"

void ReportWriteFailure(const FileResult &failure, const QString &title, const QString &notDone)
{
    MsgBox(WriteFailureMessage(failure, notDone), MsgStyle::OkOnly | MsgStyle::Critical, title);
}
