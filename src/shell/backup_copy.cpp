#include "shell/backup_copy.h"

#include "model/change_acceptance.h"
#include "model/record_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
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
    // Never kept unasked: files neither kept nor put back go back. (A copy whose keep or putting back failed
    // is left as its caller was told it stands.)
    if (m_state == State::Pending)
        (void)PutBack();
}

QString FileSetCopy::Fail(const QString &what, int err)
{
    if (m_error.isEmpty())
        m_error = Because(what, SystemErrorText(err));
    return m_error;
}

// Copies the file source in full to the name to of the destination folder and flushes it; a file of that
// name left over is replaced. The copy has the source's mode when keepMode is set, else the program's. On a
// failure the copy is removed.
bool FileSetCopy::CopyFile(const QString &source, const QString &sourceName, const QString &to, const QString &target,
                           bool keepMode)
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
    // A file system that keeps no modes (a memory stick's) refuses to change one: the copy goes on without it.
    if (keepMode)
        (void)calls.Fchmod(out.Get(), st.st_mode & 07777);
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

// Keeps a copy of the file the entry replaces under its second name, with its mode. A copy, not a second link:
// the file set aside is one the folder holds alone, whatever other names the user gave the file. Before the
// first one, the removal of the files set aside is recorded: a stop before the way back is recorded leaves
// them to a record, which the recovery carries out, never to a guess of its own.
bool FileSetCopy::SetAside(Entry &entry)
{
    FileCalls &calls = *m_folder.calls;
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
    if (!m_asideRecorded) {
        if (const FileResult recorded = RecordChange(m_folder, AsideLines()); !recorded) {
            m_error = Because(CouldNotWrite(recorded.fileName, m_folder.path), recorded.reason);
            return false;
        }
        m_asideRecorded = true;
    }
    entry.hadOld =
        CopyFile(m_folder.PathOf(entry.target), entry.target, PreviousFileName(entry.target), entry.target, true);
    return entry.hadOld;
}

// Whether no file of an earlier restore is set aside under a name this copy sets its own aside: one is the
// user's own, which the copy never replaces.
bool FileSetCopy::NothingSetAside()
{
    for (const Entry &e : m_entries) {
        const QString aside = PreviousFileName(e.target);
        struct stat st {};
        const bool there = m_folder.calls->Lstat(m_folder.NativePath(aside).constData(), &st) == 0;
        if (there || errno != ENOENT) {
            m_error = Because(CouldNotReplace(e.target, m_folder.path),
                              there ? aside + QStringLiteral(", a file an earlier restore set aside, is in the way")
                                    : CannotBeRead(aside, SystemErrorText(errno)));
            return false;
        }
    }
    return true;
}

// Removes what Run wrote before its putting back was recorded: the files set aside through the record of their
// removal, which a stop leaves to the next recovery.
void FileSetCopy::RemoveWritten()
{
    RemoveCopies();
    if (m_asideRecorded)
        (void)CarryOutChange(m_folder, AsideLines());
    else
        (void)m_folder.Flush();
    m_asideRecorded = false;
    for (Entry &e : m_entries)
        e.hadOld = false;
}

// Removes the copied files that were not renamed into place.
void FileSetCopy::RemoveCopies()
{
    for (const Entry &e : m_entries)
        (void)m_folder.RemoveIfThere(CopyingFileName(e.target));
}

std::vector<ChangeLine> FileSetCopy::CopyLines() const
{
    std::vector<ChangeLine> lines;
    for (const Entry &e : m_entries)
        lines.push_back({CopyingFileName(e.target), e.target});
    return lines;
}

std::vector<ChangeLine> FileSetCopy::AsideLines() const
{
    std::vector<ChangeLine> lines;
    for (const Entry &e : m_entries)
        lines.push_back({QString(), PreviousFileName(e.target)});
    return lines;
}

QStringList FileSetCopy::SetAsideFiles() const
{
    QStringList names;
    for (const Entry &e : m_entries)
        if (e.hadOld)
            names << PreviousFileName(e.target);
    return names;
}

std::vector<ChangeLine> FileSetCopy::BackLines() const
{
    std::vector<ChangeLine> lines;
    for (const Entry &e : m_entries)
        lines.push_back({e.hadOld ? PreviousFileName(e.target) : QString(), e.target});
    return lines;
}

// Whether the recovery would take the copied files as they were written: a file spoiled on its way (a failing
// medium, a file changed while it was copied) is refused here, before anything of the folder changes.
bool FileSetCopy::CheckCopies(const std::vector<ChangeLine> &lines)
{
    const ChangeCheck check = CheckChange(m_folder, lines, TempFiles::AsTheyStand);
    if (check)
        return true;
    if (check.refusal == ChangeCheck::Refusal::TempFile) {
        m_notWhole = check.fileName;
        m_error = Because(QStringLiteral("Could not copy ") + check.fileName + QStringLiteral(" into ") +
                              m_folder.path + QStringLiteral(" whole"),
                          check.reason);
        return false;
    }
    m_error = QStringLiteral("Could not copy the files into ") + m_folder.path + QStringLiteral(": ") + check.reason;
    return false;
}

// A copy that replaces no file, made at once through a record of its own: a stop after that record leaves it
// to the next recovery to finish.
bool FileSetCopy::MakeAtOnce(const std::vector<ChangeLine> &lines)
{
    const CommitOutcome outcome = CommitChange(m_folder, lines);
    if (outcome.made && outcome.result)
        return true;
    // Every file in place and the record gone: only the flush after its removal failed, and the renames reached
    // the disk before it. Should the record come back with a stop of the machine, it finds nothing left to do.
    struct stat st {};
    if (outcome.made && InPlace(lines) &&
        m_folder.calls->Lstat(m_folder.NativePath(kCommitFileName).constData(), &st) != 0 && errno == ENOENT)
        return true;
    if (!outcome.made) {
        m_error = Because(CouldNotWrite(outcome.result.fileName, m_folder.path), outcome.result.reason);
        RemoveWritten();
        return false;
    }
    m_error = QStringLiteral("Could not finish the copy into ") + m_folder.path + QStringLiteral(": ") +
              outcome.result.reason;
    m_state = State::ToBeFinished;
    return false;
}

// Renames the copied files into place, the record of their putting back standing: a failure puts the old
// files back at once.
bool FileSetCopy::SwitchIn(const std::vector<ChangeLine> &lines)
{
    FileCalls &calls = *m_folder.calls;
    for (const ChangeLine &line : lines) {
        if (calls.Rename(m_folder.NativePath(line.temp).constData(), m_folder.NativePath(line.target).constData()) !=
            0) {
            m_error = Because(CouldNotReplace(line.target, m_folder.path), m_folder.InTheWay(line.target, errno));
            (void)PutBack();
            return false;
        }
    }
    if (const int err = m_folder.Flush(); err != 0) {
        m_error = Because(QStringLiteral("Could not put the files copied into ") + m_folder.path +
                              QStringLiteral(" in place"),
                          m_folder.FlushFailed(err));
        (void)PutBack();
        return false;
    }
    return true;
}

bool FileSetCopy::Run(const QVector<FileToCopy> &files)
{
    if (m_state == State::Pending || m_state == State::Unrecorded)
        (void)PutBack();
    m_state = State::Idle;
    m_error.clear();
    m_notWhole.clear();
    m_entries.clear();
    m_asideRecorded = false;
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
    const std::vector<ChangeLine> lines = CopyLines();
    if (const FileResult accepted = AcceptChange(m_folder, lines); !accepted) {
        m_error =
            QStringLiteral("Could not copy the files into ") + m_folder.path + QStringLiteral(": ") + accepted.reason;
        return false;
    }
    if (const FileResult pending = RecoverFolder(m_folder); !pending) {
        // The copy's message ends in a period of its own.
        m_error = pending.unfinished ? UnfinishedChangeMessage(pending).chopped(1)
                                     : QStringLiteral("The folder ") + m_folder.path +
                                           QStringLiteral(" cannot be used: ") + pending.reason;
        return false;
    }

    if (!NothingSetAside())
        return false;

    // Every file is written in full and flushed, and every old one kept aside, before anything is replaced.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        const FileToCopy &file = files[i];
        if (!CopyFile(file.source, QFileInfo(file.source).fileName(), CopyingFileName(e.target), e.target, false) ||
            !SetAside(e)) {
            RemoveWritten();
            return false;
        }
    }
    if (!CheckCopies(lines)) {
        RemoveWritten();
        return false;
    }
    const std::vector<ChangeLine> back = BackLines();
    // A copy that replaces no file, and whose way back the recovery would not carry out (removals alone of the
    // owner's files, in a folder that holds none of them), has nothing to lose: it is made at once.
    const bool replaces = std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.hadOld; });
    if (!replaces && CheckChange(m_folder, back, TempFiles::AsTheyStand).refusal == ChangeCheck::Refusal::NotOurs)
        return MakeAtOnce(lines);
    // The way back is recorded, in place of the removal of the files set aside, before the first file is
    // replaced.
    if (const FileResult recorded = RecordChange(m_folder, back); !recorded) {
        m_error = Because(CouldNotWrite(recorded.fileName, m_folder.path), recorded.reason);
        RemoveWritten();
        return false;
    }
    m_state = State::Pending;
    return SwitchIn(lines);
}

bool FileSetCopy::Commit()
{
    if (m_state != State::Pending)
        return m_state == State::Idle || m_state == State::KeptUnflushed;
    // The record of the putting back is replaced by the record of the removal of the old files: a stop before
    // leaves every one of them for the putting back, a stop after leaves them to be removed, and nothing else
    // ever removes them.
    const std::vector<ChangeLine> aside = AsideLines();
    const CommitOutcome kept = ReplaceChange(m_folder, aside);
    if (!kept.made) {
        m_error = QStringLiteral("Could not keep the files copied into ") + m_folder.path + QStringLiteral(": ") +
                  kept.result.reason;
        // Gone: the putting back records itself anew before it begins.
        struct stat st {};
        if (m_folder.calls->Lstat(m_folder.NativePath(kCommitFileName).constData(), &st) != 0 && errno == ENOENT)
            m_state = State::Unrecorded;
        return false;
    }
    for (Entry &e : m_entries)
        e.hadOld = false;
    if (!kept.result) { // the old record may come back with a stop of the machine: the old files wait for it
        m_state = State::KeptUnflushed;
        m_error = kept.result.reason;
        return true;
    }
    m_state = State::Idle;
    (void)CarryOutChange(m_folder, aside); // what a failure leaves of it, the next recovery finishes
    return true;
}

bool FileSetCopy::PutBack()
{
    if (m_state != State::Pending && m_state != State::Unrecorded)
        return m_state == State::Idle;
    const std::vector<ChangeLine> lines = BackLines();
    // Since Run the record of the putting back stands, and nothing is written before the old files go back;
    // after a keep that removed it, it is written again first.
    CommitOutcome outcome;
    if (m_state == State::Pending) {
        outcome.made = true;
        outcome.result = CarryOutChange(m_folder, lines);
    } else {
        outcome = CommitChange(m_folder, lines);
    }
    if (outcome.made && outcome.result) {
        m_state = State::Idle;
        RemoveCopies();
        for (Entry &e : m_entries)
            e.hadOld = false;
        return true;
    }
    // Made, with every file in its place, when only the flush of the folder or the removal of the record
    // failed: the old files are back all the same, and the next recovery of the folder ends the change.
    m_state = !outcome.made ? State::Unrecorded : InPlace(lines) ? State::BackInPlace : State::ToBePutBack;
    const QString what =
        m_state == State::BackInPlace
            ? QStringLiteral("could not finish putting back the files of ") + m_folder.path + QStringLiteral(": ") +
                  outcome.result.reason
            : Because(QStringLiteral("could not put back the files of ") + m_folder.path, outcome.result.reason);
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
