/*
 * Derives a golfer's three .dat names from his number in one helper that both the existence check
 * and the deletion walk, so the two cover the same files.
 */
#include "golfers_courses/golfer_store.h"

#include "model/record_files.h"

#include "platform/form.h"
#include "platform/msgbox.h"

#include <QCoreApplication>

#include <QFile>

namespace {
QStringList GolferFileNames(int number)
{
    const GolferStems stems = GolferStemsByNumber(number);
    return {stems.round + QStringLiteral(".dat"), stems.note + QStringLiteral(".dat"),
            stems.range + QStringLiteral(".dat")};
}
} // namespace

bool GolferFilesExist(int number)
{
    for (const QString &name : GolferFileNames(number))
        if (QFile::exists(DataFilePath(name)))
            return true;
    return false;
}

void DeleteGolferFiles(int number)
{
    for (const QString &name : GolferFileNames(number)) {
        const QString path = DataFilePath(name);
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

void ReportGolferFilesFailure(const QString &message)
{
    MsgBox(message, MsgStyle::OkOnly, QString());
    // exit only asks the event loop to stop, so control still returns to the caller after the
    // windows are unloaded.
    Forms::UnloadAll();
    QCoreApplication::exit(1);
}
