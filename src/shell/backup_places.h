// The places the backup and restore windows offer in their drive list: the home folder, the root folder and
// every mounted volume (a USB stick, a second disk, a network share), each with the folder it opens on.
#pragma once

#include <QString>
#include <QVector>

struct BackupPlace {
    QString label; // as the list shows it
    QString path;  // the folder it opens on
};

QVector<BackupPlace> BackupPlaces();

// The place whose folder holds path (the longest match), or -1.
int PlaceOfPath(const QVector<BackupPlace> &places, const QString &path);
