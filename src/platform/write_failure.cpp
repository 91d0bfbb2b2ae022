#include "platform/write_failure.h"

#include "model/record_files.h"
#include "platform/msgbox.h"

void ReportWriteFailure(const FileResult &failure, const QString &title)
{
    MsgBox(WriteFailureMessage(failure), MsgStyle::OkOnly | MsgStyle::Critical, title);
}
