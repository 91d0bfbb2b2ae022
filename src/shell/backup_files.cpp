#include "shell/backup_files.h"

#include "model/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

int KnownRecordLength(const QString &fileName)
{
    const QString name = fileName.toLower();
    if (name == QLatin1String("course.dat"))
        return kCourseRecordLength;
    if (name == QLatin1String("golfer.dat"))
        return kGolferRecordLength;
    if (name == QLatin1String("licence.dat"))
        return kOwnerSettingsRecordLength;
    static const QRegularExpression round(QStringLiteral("^(round|r\\d+)\\.dat$"));
    static const QRegularExpression note(QStringLiteral("^(note|n\\d+)\\.dat$"));
    static const QRegularExpression range(QStringLiteral("^(range|ra\\d+)\\.dat$"));
    if (round.match(name).hasMatch())
        return kRoundRecordLength;
    if (note.match(name).hasMatch())
        return kHoleNoteRecordLength;
    if (range.match(name).hasMatch())
        return kRangeRecordLength;
    return 0;
}

QStringList DataFileNames(const QString &folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (info.fileName().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !info.fileName().startsWith('.'))
            names.append(info.fileName());
    }
    return names;
}

QString CheckRestoreSource(const QString &source, const QString &dataFolder)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir())
        return QStringLiteral("The folder ") + source + QStringLiteral(" cannot be read.");
    if (sourceInfo.canonicalFilePath() == QFileInfo(dataFolder).canonicalFilePath())
        return QStringLiteral("This is the folder the program keeps its data in.\n"
                              "Choose the folder that holds your backup.");
    const QStringList names = DataFileNames(source);
    if (names.isEmpty())
        return QStringLiteral("There are no golf data files (*.dat) in ") + source + QStringLiteral(".");
    for (const QString &name : names) {
        const int length = KnownRecordLength(name);
        if (length == 0)
            continue;
        const qint64 size = QFileInfo(QDir(source).filePath(name)).size();
        if (size % length != 0)
            return QStringLiteral("The backup file ") + name +
                   QStringLiteral(" is damaged: it does not hold whole records.\nNothing has been restored.");
        if (length == kGolferRecordLength && name.compare(QLatin1String("Golfer.dat"), Qt::CaseInsensitive) == 0 &&
            size / length > 8)
            return QStringLiteral("The backup file ") + name +
                   QStringLiteral(" is damaged: it holds more than 8 golfers.\nNothing has been restored.");
    }
    return {};
}

namespace {
// The name a file gets in folder: the name of a file already there that differs only in case, else its own.
QString TargetName(const QStringList &existing, const QString &name)
{
    for (const QString &e : existing)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return name;
}
} // namespace

CopyResult CopyDataFiles(const QString &from, const QString &to,
                         const std::function<bool(const QStringList &replaced)> &confirmReplace)
{
    CopyResult result;
    const QDir source(from);
    const QDir target(to);
    if (!QFileInfo(to).isDir()) {
        result.error = QStringLiteral("The folder ") + to + QStringLiteral(" does not exist.");
        return result;
    }
    const QStringList names = DataFileNames(from);
    const QStringList existing = DataFileNames(to);
    QStringList targets;
    QStringList replaced;
    for (const QString &name : names) {
        const QString t = TargetName(existing, name);
        targets.append(t);
        if (existing.contains(t))
            replaced.append(t);
    }
    if (!replaced.isEmpty() && confirmReplace && !confirmReplace(replaced)) {
        result.outcome = CopyOutcome::Aborted;
        return result;
    }

    // Write every file beside its target first.
    QStringList temporaries;
    auto removeTemporaries = [&] {
        for (const QString &t : temporaries)
            QFile::remove(t);
    };
    for (int i = 0; i < names.size(); ++i) {
        const QString temporary = target.filePath(QStringLiteral(".") + targets[i] + QStringLiteral(".copying"));
        QFile::remove(temporary);
        QFile in(source.filePath(names[i]));
        QFile out(temporary);
        bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
        if (ok) {
            temporaries.append(temporary);
            const QByteArray bytes = in.readAll();
            ok = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.flush();
            out.close();
            ok = ok && out.error() == QFileDevice::NoError;
        }
        if (!ok) {
            result.error = QStringLiteral("Could not copy ") + names[i] + QStringLiteral(" to ") + to + QStringLiteral(".");
            removeTemporaries();
            return result;
        }
    }
    // Then put them in place.
    for (int i = 0; i < names.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(temporaries[i].toStdString(), target.filePath(targets[i]).toStdString(), error);
        if (error) {
            result.error = QStringLiteral("Could not write ") + targets[i] + QStringLiteral(" in ") + to + QStringLiteral(".");
            removeTemporaries();
            return result;
        }
        result.copied.append(targets[i]);
    }
    result.outcome = CopyOutcome::Copied;
    return result;
}
