#pragma once
// Handing things to the desktop: a web address goes to the user's default browser.
// (Copying the data files for backup and restore is src/shell/backup_files.h.)
#include <QString>

// Asks the desktop to open address (an http or https address; "www..." gets "https://" in front) in
// the default browser. Returns whether the desktop took it; the caller may ignore the result.
bool OpenWebAddress(const QString &address);

// The message shown when the web page at address cannot be opened.
QString WebPageFailureMessage(const QString &address);

// Opens address as OpenWebAddress does; when the desktop cannot open it (no browser), says so in a message
// box. Returns whether the page was opened.
bool OpenWebPage(const QString &address);
