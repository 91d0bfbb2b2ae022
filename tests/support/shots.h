#pragma once
// Pictures of windows and printed files, for a person to look at. A test writes them only into a temporary
// folder of its own, so that tests can run side by side; when PARVANE_SHOTS names a folder, a copy goes there
// as well, under the name given, to be opened after the run.
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

// Copies a file the test has written (a picture, a PDF) into $PARVANE_SHOTS as `name`, when that is set.
inline void KeepShot(const QString &file, const QString &name)
{
    const QString folder = qEnvironmentVariable("PARVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    QFile::copy(file, target);
}

// Saves `picture` as <name>.png; true when it was written.
inline bool SaveShot(const QPixmap &picture, const QString &name)
{
    QTemporaryDir own;
    const QString file = own.filePath(name + QStringLiteral(".png"));
    if (!own.isValid() || !picture.save(file))
        return false;
    KeepShot(file, name + QStringLiteral(".png"));
    return true;
}

// Grabs `window` as the screen shows it and saves it as <name>.png; true when it was written.
inline bool SaveShot(QWidget &window, const QString &name)
{
    return SaveShot(window.grab(), name);
}
