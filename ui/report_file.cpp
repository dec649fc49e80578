// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "file_sync.h"
#include "kept_earlier_text.h"

namespace mindwell {
namespace {

// What is saved, as the messages name it ("The report"), and where.
struct Saving {
    QString what;
    QString fileName;

    Outcome NotSaved(const QString& reason) const {
        return Outcome::Failed(QString("%1 was not saved to \"%2\": %3.")
                                   .arg(what, QDir::toNativeSeparators(fileName), reason));
    }
};

QString WithReason(const QString& what, int error) {
    return error == 0 ? what : QString("%1 (%2)").arg(what, qt_error_string(error));
}

// Writes all of `bytes`. A short write is followed by another, so that the one that fails sets
// the file's error with the system's reason (a full disk, a size limit).
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// Gives the open new file the owner, group and permissions of the file it replaces, as far as
// the system allows, and says what it could not keep; "" when all were kept.
QString KeepOwnerAndMode(int file, const struct stat& replaced) {
    int error = 0;
    // chown first: it clears the set-user-ID and set-group-ID bits, which chmod sets again.
    if (fchown(file, replaced.st_uid, replaced.st_gid) != 0) {
        error = errno;
        // An ordinary user may still keep the group, being one of its members.
        if (fchown(file, static_cast<uid_t>(-1), replaced.st_gid) != 0) error = errno;
    }
    if (fchmod(file, replaced.st_mode & 07777) != 0 && error == 0) error = errno;

    // The kernel may also drop a bit without an error, such as set-group-ID for a group the
    // user is not in: what the file holds now is what counts.
    struct stat now {};
    if (fstat(file, &now) != 0) return WithReason("its owner and permissions may be lost", errno);
    QStringList lost;
    if (now.st_uid != replaced.st_uid) lost << "owner";
    if (now.st_gid != replaced.st_gid) lost << "group";
    if ((now.st_mode & 07777) != (replaced.st_mode & 07777)) lost << "permissions";
    if (lost.isEmpty()) return {};
    return WithReason(QString("its %1 could not be kept").arg(lost.join(" and ")), error);
}

// Whether replacing the file with a new one would lose what writing into it keeps: the new text
// under the file's other names, its owner (only the owner's own new file has it), or the save
// itself, where the folder takes no new file but the file may be written.
bool ReplacingLoses(const QString& fileName, const struct stat& file) {
    if (file.st_nlink > 1 || file.st_uid != geteuid()) return true;
    const QString folder = QFileInfo(QFileInfo(fileName).canonicalFilePath()).absolutePath();
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0;
}

// How much one step of copying or writing moves: the most the save holds in memory of a file,
// and between two steps the progress window handles the window's events.
constexpr qint64 kStep = qint64{1} << 20;

// Reads up to `size` bytes at `offset`; gives how many, 0 at the end of the file, -1 on an
// error (errno says which).
qint64 ReadAt(int file, char* into, qint64 size, qint64 offset) {
    for (;;) {
        const ssize_t got = pread(file, into, static_cast<std::size_t>(size), offset);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Where a step of a save ended: the reason it failed, "" when it went through, or stopped
// because the user cancelled.
struct StepResult {
    QString failure;
    bool cancelled = false;
    bool Ok() const { return failure.isEmpty() && !cancelled; }
};

// Copies the first `most` bytes of `from`, or all it holds if that is less, to the start of
// `to`, one step at a time; `copied` gives how many went. The bound is what keeps a file that
// grows while it is copied from being copied without end. Each step tells `advance`, which may
// stop the copy.
template <typename Advance>
StepResult Copy(int from, int to, qint64 most, qint64& copied, Advance advance) {
    std::vector<char> buffer(static_cast<std::size_t>(std::min(kStep, std::max(most, qint64{1}))));
    for (copied = 0; copied < most;) {
        const qint64 got =
            ReadAt(from, buffer.data(), std::min(static_cast<qint64>(buffer.size()), most - copied),
                   copied);
        if (got < 0) return {qt_error_string(errno)};
        if (got == 0) break;
        const QString failed = WriteAt(to, buffer.data(), got, copied);
        if (!failed.isEmpty()) return {failed};
        copied += got;
        if (!advance(copied)) return {{}, true};
    }
    return {};
}

// Writes `bytes` into the open file in place of all it held, one step at a time, and puts it on
// disk. Each step tells `advance`, which may stop the writing.
template <typename Advance>
StepResult Overwrite(int file, const QByteArray& bytes, Advance advance) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 step = std::min(kStep, bytes.size() - done);
        const QString failed = WriteAt(file, bytes.constData() + done, step, done);
        if (!failed.isEmpty()) return {failed};
        done += step;
        if (!advance(done)) return {{}, true};
    }
    if (ftruncate(file, bytes.size()) != 0) return {qt_error_string(errno)};
    return {PutOnDisk(file)};
}

// Writes `bytes` into the open file itself, as careful editors do where replacing it would lose
// something. Its earlier text is first copied aside, as far as the file reached when the save
// began, and put on disk with a record of the save, so that the next start offers it if the save
// is cut short; it is put back if writing fails or the user cancels, and the copy goes once the
// file holds a whole text again. The file is closed at the end. Past a second, a progress window
// offers Cancel.
Outcome SaveInPlace(const Saving& saving, const QByteArray& bytes, int file, Progress& progress) {
    const auto closed = qScopeGuard([file] { close(file); });
    struct stat status {};
    if (fstat(file, &status) != 0) return saving.NotSaved(qt_error_string(errno));
    const qint64 earlierSize = status.st_size;
    const qint64 total = earlierSize + bytes.size();
    QString noCopy;
    const std::unique_ptr<KeptEarlierText> copy =
        KeptEarlierText::Open(QFileInfo(saving.fileName).canonicalFilePath(), earlierSize, noCopy);
    if (!copy) {
        return saving.NotSaved(QString("no copy of its earlier text could be made to keep it "
                                       "(%1); the file is as it was")
                                   .arg(noCopy));
    }

    qint64 kept = 0;
    const StepResult copied = Copy(file, copy->Handle(), earlierSize, kept,
                                   [&](qint64 done) { return progress.Advance(done, total); });
    if (copied.cancelled) {
        return saving.NotSaved("the save was cancelled; the file is as it was");
    }
    const QString notKept = copied.Ok() ? copy->Keep(kept) : copied.failure;
    if (!notKept.isEmpty()) {
        return saving.NotSaved(QString("its earlier text could not be copied aside to keep it "
                                       "(%1); the file is as it was")
                                   .arg(notKept));
    }

    const StepResult written =
        Overwrite(file, bytes, [&](qint64 done) { return progress.Advance(kept + done, total); });
    if (written.Ok()) {
        copy->Discard();
        return Outcome::Done();
    }

    // Putting the earlier text back is not cancelled: it is what keeps the file whole.
    qint64 putBack = 0;
    StepResult restored = Copy(copy->Handle(), file, kept, putBack, [](qint64) { return true; });
    if (restored.Ok() && putBack != kept) restored.failure = "its copy is shorter than it was";
    if (restored.Ok() && ftruncate(file, kept) != 0) restored.failure = qt_error_string(errno);
    if (restored.Ok()) restored.failure = PutOnDisk(file);
    const QString why = written.cancelled ? QString("the save was cancelled") : written.failure;
    if (restored.Ok()) {
        copy->Discard();
        return saving.NotSaved(QString("%1; it holds its earlier text again").arg(why));
    }
    // The copy stays, and the next start offers it again.
    return saving.NotSaved(
        QString("%1, and its earlier text could not be put back (%2), so it may hold part of "
                "each; its earlier text is kept in \"%3\", which the next start offers again")
            .arg(why, restored.failure, QDir::toNativeSeparators(copy->CopyName())));
}

}  // namespace

Outcome SaveReportFile(const QString& fileName, const QString& crLfText, Progress& progress) {
    return SaveFileBytes("The report", fileName, (crLfText + "\r\n").toUtf8(), progress);
}

Outcome SaveFileBytes(const QString& what, const QString& fileName, const QByteArray& bytes,
                      Progress& progress) {
    const Saving saving{what, fileName};
    const QFileInfo target(fileName);
    // Replacing a FIFO or a device with a regular file would break whatever relies on it.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return saving.NotSaved("it is not a regular file");
    }
    // The file being replaced, through any symbolic link, as QSaveFile follows one.
    struct stat replaced {};
    const bool replacing =
        stat(QFile::encodeName(fileName).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    if (replacing && ReplacingLoses(fileName, replaced)) {
        // A file the user may not both read and write is replaced as any other.
        const int inPlace = open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC);
        if (inPlace >= 0) return SaveInPlace(saving, bytes, inPlace, progress);
    }

    QSaveFile file(fileName);
    // Unbuffered: a write that fails while QSaveFile flushes its buffer at commit() would go
    // unnoticed, and a cut-off file would replace the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return saving.NotSaved(file.errorString());
    }
    if (!WriteAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return saving.NotSaved(reason);
    }
    QStringList warnings;
    if (replacing) {
        const QString lost = KeepOwnerAndMode(file.handle(), replaced);
        if (!lost.isEmpty()) warnings << lost;
    }
    // The text, owner and permissions on disk before the new file takes the earlier one's
    // place: QSaveFile's own sync is fdatasync, which may leave the owner and mode behind, and it
    // ignores an error of its own close.
    const QString notOnDisk = PutOnDisk(file.handle());
    if (!notOnDisk.isEmpty()) {
        file.cancelWriting();
        return saving.NotSaved(notOnDisk);
    }
    if (!file.commit()) return saving.NotSaved(file.errorString());

    // The folder that now holds the file, past any symbolic link.
    const QString folder = QFileInfo(QFileInfo(fileName).canonicalFilePath()).absolutePath();
    const QString notSynced = SyncFolder(folder);
    if (!notSynced.isEmpty()) {
        warnings << QString(
                        "a power cut may still lose it: its folder was not written to disk (%1)")
                        .arg(notSynced);
    }
    if (warnings.isEmpty()) return Outcome::Done();
    return Outcome::DoneWithWarning(
        QString("%1 was saved to \"%2\", but %3.")
            .arg(what, QDir::toNativeSeparators(fileName), warnings.join("; ")));
}

}  // namespace mindwell
