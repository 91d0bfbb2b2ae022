/*
 * Builds the list of places from two fixed entries and the mounted volumes, then finds which entry
 * a path belongs to. BackupPlaces looks at the mounts afresh on each call, so an index from
 * PlaceOfPath holds only for the very list passed to it. Home and root come first, which leaves
 * two entries even when no volume qualifies.
 */
#include "shell/backup_places.h"

#include <QDir>
#include <QStorageInfo>

QVector<BackupPlace> BackupPlaces()
{
    QVector<BackupPlace> places;
    places.append({QStringLiteral("Home folder (") + QDir::homePath() + QLatin1Char(')'), QDir::homePath()});
    places.append({QStringLiteral("Root folder (/)"), QStringLiteral("/")});
    static const QStringList pseudo = {
        QStringLiteral("proc"),       QStringLiteral("sysfs"),   QStringLiteral("tmpfs"),
        QStringLiteral("devtmpfs"),   QStringLiteral("devpts"),  QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),    QStringLiteral("overlay"), QStringLiteral("squashfs"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"), QStringLiteral("tracefs"),
        QStringLiteral("mqueue"),     QStringLiteral("pstore"),  QStringLiteral("bpf"),
        QStringLiteral("configfs"),   QStringLiteral("fusectl"), QStringLiteral("hugetlbfs"),
        QStringLiteral("autofs"),     QStringLiteral("ramfs"),   QStringLiteral("binfmt_misc"),
        QStringLiteral("nsfs"),       QStringLiteral("efivarfs")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The root volume is skipped because it already has its fixed entry above.
        if (!volume.isValid() || !volume.isReady() || volume.isRoot())
            continue;
        if (pseudo.contains(QString::fromLatin1(volume.fileSystemType())))
            continue;
        const QString root = volume.rootPath();
        // The slash after /boot keeps a mount such as /bootdisk in the list.
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run/user")) ||
            root == QLatin1String("/boot") || root.startsWith(QLatin1String("/boot/")))
            continue;
        const QString name = volume.displayName();
        places.append(
            {(name.isEmpty() || name == root ? root : name + QStringLiteral(" (") + root + QLatin1Char(')')), root});
    }
    return places;
}

int PlaceOfPath(const QVector<BackupPlace> &places, const QString &path)
{
    int best = -1;
    qsizetype bestLength = -1;
    const QString clean = QDir::cleanPath(path);
    for (int i = 0; i < places.size(); ++i) {
        const QString root = QDir::cleanPath(places[i].path);
        // The added slash stops /home/u from claiming /home/u2. The root "/" already ends in one,
        // and "//" would match nothing.
        const bool inside =
            clean == root || clean.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        // For /home/u/golf both "/" (length 1) and /home/u (length 7) match, and the longer wins.
        // On equal lengths the earlier entry stays.
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}
