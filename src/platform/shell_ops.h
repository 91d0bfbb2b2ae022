#pragma once
// Handing things to the desktop: a web address goes to the user's default browser.
// (Copying the data files for backup and restore is src/shell/backup_files.h.)
#include <QString>

// Asks the desktop to open address (an http or https address; "www..." gets "https://" in front) in
// the default browser. Returns whether the desktop took it; the caller may ignore the result.
bool OpenWebAddress(const QString &address);
