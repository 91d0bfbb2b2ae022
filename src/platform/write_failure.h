#pragma once
// The message box of a data file that could not be written.
#include <QString>

struct FileResult;

// Shows WriteFailureMessage() of the failed write (OK button, critical icon), titled as the window that wrote;
// notDone begins the message of a change of several files ("The round was not saved.").
void ReportWriteFailure(const FileResult &failure, const QString &title, const QString &notDone = QString());
