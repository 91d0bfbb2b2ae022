#include "shell/backup_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderListing ListFolderFiles(const QString &folder)
{
    FolderListing listing;
    std::error_code ec;
    std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        listing.names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    }
    if (ec) {
        listing.names.clear();
        listing.error = QString::fromLocal8Bit(ec.message());
        return listing;
    }
    listing.names.sort();
    listing.ok = true;
    return listing;
}

// ---- Copying a set of files ----

namespace {
QString CouldNotRead(const QString &name)
{
    return QStringLiteral("Could not read ") + name;
}
QString CouldNotWrite(const QString &name, const QString &folder)
{
    return QStringLiteral("Could not write ") + name + QStringLiteral(" in ") + folder;
}
QString CouldNotReplace(const QString &name, const QString &folder)
{
    return QStringLiteral("Could not replace ") + name + QStringLiteral(" in ") + folder;
}
// "<what> (<reason>)".
QString Because(const QString &what, const QString &reason)
{
    return what + QStringLiteral(" (") + reason + QLatin1Char(')');
}
} // namespace

FileSetCopy::FileSetCopy(const QString &folder, FileCalls &calls) : m_folder{folder, &calls, false}
{}

FileSetCopy::~FileSetCopy()
{
    if (m_pending)
        (void)Commit();
}

QString FileSetCopy::Fail(const QString &what, int err)
{
    if (m_error.isEmpty())
        m_error = Because(what, SystemErrorText(err));
    return m_error;
}

QString FileSetCopy::FailChange(const FileResult &result)
{
    if (!m_error.isEmpty())
        return m_error;
    if (result.unfinished)
        m_error =
            QStringLiteral("Could not finish the copy into ") + m_folder.path + QStringLiteral(": ") + result.reason;
    else
        m_error = Because(CouldNotWrite(result.fileName, m_folder.path), result.reason);
    return m_error;
}

// Copies the file source in full to the name to of the destination folder and flushes it; a file of that
// name left over is replaced. On a failure the copy is removed.
bool FileSetCopy::CopyFile(const QString &source, const QString &sourceName, const QString &to, const QString &target)
{
    FileCalls &calls = *m_folder.calls;
    const QString readError = CouldNotRead(sourceName);
    const QString writeError = CouldNotWrite(target, m_folder.path);
    // Not blocking: a pipe named like a data file must not hang the copy (it is refused below).
    UniqueFd in(calls.Open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    if (!in.Valid()) {
        Fail(readError, errno);
        return false;
    }
    struct stat st {};
    if (calls.Fstat(in.Get(), &st) != 0) {
        Fail(readError, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = Because(readError, kNotARegularFile);
        return false;
    }
    if (const int err = m_folder.RemoveIfThere(to); err != 0) {
        m_error = Because(writeError, m_folder.InTheWay(to, err));
        return false;
    }
    const QByteArray toPath = m_folder.NativePath(to);
    UniqueFd out(calls.Open(toPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), &calls);
    if (!out.Valid()) {
        Fail(writeError, errno);
        return false;
    }
    auto failWrite = [&](const QString &what, int err) {
        (void)out.Close();
        calls.Unlink(toPath.constData());
        Fail(what, err);
        return false;
    };
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = calls.Read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failWrite(readError, errno);
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = calls.Write(out.Get(), buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return failWrite(writeError, w < 0 ? errno : EIO);
            done += w;
        }
    }
    (void)in.Close();
    if (calls.Fsync(out.Get()) != 0)
        return failWrite(writeError, errno);
    if (const int err = out.Close(); err != 0)
        return failWrite(writeError, err);
    return true;
}

// Keeps the file the entry replaces under its second name: a hard link where the system allows, else a copy.
bool FileSetCopy::SetAside(Entry &entry)
{
    FileCalls &calls = *m_folder.calls;
    const QString previous = PreviousFileName(entry.target);
    const QByteArray path = m_folder.NativePath(entry.target);
    const QString replaceError = CouldNotReplace(entry.target, m_folder.path);
    struct stat st {};
    if (calls.Lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return true; // a new file: it replaces none
        Fail(replaceError, errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) { // its rename would fail once the change is made
        m_error = Because(replaceError, m_folder.InTheWay(entry.target, EISDIR));
        return false;
    }
    if (const int err = m_folder.RemoveIfThere(previous); err != 0) {
        m_error = Because(replaceError, m_folder.InTheWay(previous, err));
        return false;
    }
    entry.hadOld = calls.Link(path.constData(), m_folder.NativePath(previous).constData()) == 0 ||
                   CopyFile(m_folder.PathOf(entry.target), entry.target, previous, entry.target);
    return entry.hadOld;
}

// Removes what Run wrote before its change was made.
void FileSetCopy::RemoveWritten()
{
    for (Entry &e : m_entries) {
        m_folder.calls->Unlink(m_folder.NativePath(CopyingFileName(e.target)).constData());
        if (e.hadOld)
            m_folder.calls->Unlink(m_folder.NativePath(PreviousFileName(e.target)).constData());
        e.hadOld = false;
    }
}

bool FileSetCopy::Run(const QVector<FileToCopy> &files)
{
    if (m_pending)
        (void)Commit();
    m_error.clear();
    m_made = false;
    m_putBackFailed = false;
    m_putBackInPlace = false;
    m_pending = false;
    m_backRecord = false;
    m_entries.clear();
    QSet<QString> targets;
    for (const FileToCopy &file : files) {
        if (targets.contains(file.target)) {
            m_error = QStringLiteral("The file ") + file.target + QStringLiteral(" is named twice");
            return false;
        }
        targets.insert(file.target);
        m_entries.append(Entry{file.target});
    }
    // Nothing of the folder is touched for a change that its recovery would not carry out; then a change of
    // its files left unfinished is finished first.
    std::vector<ChangeLine> planned;
    for (const Entry &e : m_entries)
        planned.push_back({CopyingFileName(e.target), e.target});
    if (const FileResult accepted = AcceptChange(m_folder, planned); !accepted) {
        m_error =
            QStringLiteral("Could not copy the files into ") + m_folder.path + QStringLiteral(": ") + accepted.reason;
        return false;
    }
    if (const FileResult pending = RecoverFolder(m_folder); !pending) {
        m_error =
            pending.unfinished
                ? QStringLiteral("A change to the files of ") + m_folder.path +
                      QStringLiteral(" that was begun earlier could not be finished: ") + pending.reason
                : QStringLiteral("The folder ") + m_folder.path + QStringLiteral(" cannot be used: ") + pending.reason;
        return false;
    }

    // Every file is written in full and flushed, and every old one kept, before the change is made.
    std::vector<ChangeLine> lines;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        const FileToCopy &file = files[i];
        if (!CopyFile(file.source, QFileInfo(file.source).fileName(), CopyingFileName(e.target), e.target) ||
            !SetAside(e)) {
            RemoveWritten();
            (void)m_folder.Flush();
            return false;
        }
        lines.push_back({CopyingFileName(e.target), e.target});
    }
    // The copy ends with the record of its putting back in place of its own: until Commit removes it, a
    // stop leaves the folder's old files to the next recovery. (A putting back that the recovery would not
    // carry out, removals alone of files it never removes, is not recorded: the copy then stands at once.)
    const std::vector<ChangeLine> back = BackLines();
    const bool keepBack = static_cast<bool>(AcceptChange(m_folder, back));
    const CommitOutcome outcome = keepBack ? CommitChange(m_folder, lines, back) : CommitChange(m_folder, lines);
    if (!outcome.made) {
        FailChange(outcome.result);
        RemoveWritten();
        (void)m_folder.Flush();
        return false;
    }
    m_pending = true;
    m_backRecord = outcome.replaced;
    if (!outcome.result) {
        FailChange(outcome.result);
        if (!outcome.replaced) { // the copy's own record stands: the next recovery finishes the copy
            m_made = true;
            return false;
        }
        // The record of the putting back stands, but not surely on the disk: the old files go back now.
        PutBack();
        return false;
    }
    return true;
}

std::vector<ChangeLine> FileSetCopy::BackLines() const
{
    std::vector<ChangeLine> lines;
    for (const Entry &e : m_entries)
        lines.push_back({e.hadOld ? PreviousFileName(e.target) : QString(), e.target});
    return lines;
}

bool FileSetCopy::Commit()
{
    if (!m_pending)
        return true;
    // The record goes first: a stop after it leaves the old files as leftovers the next recovery removes, a
    // stop before it leaves every one of them for the putting back. Once it is gone from the folder the copy
    // is kept (a failed flush of the folder after it changes nothing the program could mend).
    if (m_backRecord) {
        if (const int err = m_folder.RemoveIfThere(kCommitFileName); err != 0) {
            m_error = QStringLiteral("Could not keep the files copied into ") + m_folder.path + QStringLiteral(": ") +
                      m_folder.InTheWay(kCommitFileName, err);
            return false;
        }
        (void)m_folder.Flush();
        m_backRecord = false;
    }
    m_pending = false;
    for (Entry &e : m_entries) {
        if (e.hadOld)
            m_folder.calls->Unlink(m_folder.NativePath(PreviousFileName(e.target)).constData());
        e.hadOld = false;
    }
    return true;
}

bool FileSetCopy::PutBack()
{
    if (!m_pending)
        return true;
    m_pending = false;
    const std::vector<ChangeLine> lines = BackLines();
    // The record of the putting back stands since Run (or stood, until a Commit that failed): nothing is
    // written before the old files go back.
    CommitOutcome outcome;
    if (m_backRecord) {
        outcome.made = true;
        outcome.result = CarryOutChange(m_folder, lines);
    } else {
        outcome = CommitChange(m_folder, lines);
    }
    m_backRecord = false;
    if (outcome.made && outcome.result) {
        for (Entry &e : m_entries)
            e.hadOld = false;
        return true;
    }
    m_putBackFailed = true;
    // Made, with every file in its place, when only the flush of the folder or the removal of the record
    // failed: the old files are back all the same, and the next recovery of the folder ends the change.
    m_putBackInPlace = outcome.made && InPlace(lines);
    if (m_putBackInPlace)
        for (Entry &e : m_entries)
            e.hadOld = false;
    const QString what = m_putBackInPlace ? QStringLiteral("could not finish putting back the files of ") +
                                                m_folder.path + QStringLiteral(": ") + outcome.result.reason
                                          : Because(QStringLiteral("could not put back the files of ") + m_folder.path,
                                                    outcome.result.reason);
    m_error = m_error.isEmpty() ? what.left(1).toUpper() + what.mid(1) : m_error + QStringLiteral("; ") + what;
    return false;
}

// True when every line of a change is carried out: its temporary file renamed, or its target removed.
bool FileSetCopy::InPlace(const std::vector<ChangeLine> &lines) const
{
    for (const ChangeLine &line : lines) {
        struct stat st {};
        const QString &gone = line.temp.isEmpty() ? line.target : line.temp;
        if (m_folder.calls->Lstat(m_folder.NativePath(gone).constData(), &st) == 0 || errno != ENOENT)
            return false;
    }
    return true;
}
