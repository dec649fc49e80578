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
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace mindwell {
namespace {

Outcome NotSaved(const QString& fileName, const QString& reason) {
    return Outcome::Failed(QString("The report was not saved to \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(fileName), reason));
}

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

// Puts the open file on disk and asks what closing it would report (a network file system
// reports a write it could not make there); gives the reason it failed, or "".
QString PutOnDisk(int file) {
    if (fsync(file) != 0) return qt_error_string(errno);
    // Every close of a file asks its file system, so closing a duplicate handle asks now, while
    // the earlier file can still be kept.
    const int duplicate = dup(file);
    if (duplicate < 0 || close(duplicate) != 0) return qt_error_string(errno);
    return {};
}

// Puts the folder's entry for the new file on disk; gives the reason it failed, or "".
QString SyncFolder(const QString& folder) {
    const int handle =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return qt_error_string(errno);
    const bool synced = fsync(handle) == 0;
    const int error = errno;
    close(handle);
    // EINVAL: a file system that cannot sync a folder, where there is nothing more to do.
    return synced || error == EINVAL ? QString() : qt_error_string(error);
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

// Writes all of `size` bytes at `offset`; gives the reason it failed, or "".
QString WriteAt(int file, const char* from, qint64 size, qint64 offset) {
    for (qint64 done = 0; done < size;) {
        const ssize_t written =
            pwrite(file, from + done, static_cast<std::size_t>(size - done), offset + done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return qt_error_string(errno);
        done += written;
    }
    return {};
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

// A new, empty file for the earlier text of `fileName`, readable by the user alone: beside the
// file where its folder takes one, or else in the user's temporary folder. It is removed when it
// goes, unless it is told to stay. Null when neither folder takes it, and `whyNot` says why.
std::unique_ptr<QTemporaryFile> OpenBackup(const QString& fileName, QString& whyNot) {
    const QFileInfo file(QFileInfo(fileName).canonicalFilePath());
    for (const QString& folder : {file.absolutePath(), QDir::tempPath()}) {
        auto backup =
            std::make_unique<QTemporaryFile>(folder + "/." + file.fileName() + ".XXXXXX~");
        if (backup->open()) return backup;
        whyNot = backup->errorString();
    }
    return nullptr;
}

// Writes `bytes` into the open file itself, as careful editors do where replacing it would lose
// something. Its earlier text is first copied aside, as far as the file reached when the save
// began, and put back if writing fails or the user cancels; the copy goes once the save is done.
// The file is closed at the end. Past a second, a progress window offers Cancel.
Outcome SaveInPlace(const QString& fileName, const QByteArray& bytes, int file,
                    Progress& progress) {
    const auto closed = qScopeGuard([file] { close(file); });
    struct stat status {};
    if (fstat(file, &status) != 0) return NotSaved(fileName, qt_error_string(errno));
    const qint64 earlierSize = status.st_size;
    const qint64 total = earlierSize + bytes.size();
    QString noBackup;
    const std::unique_ptr<QTemporaryFile> backup = OpenBackup(fileName, noBackup);
    if (!backup) {
        return NotSaved(fileName, QString("no copy of its earlier text could be made to keep it "
                                          "(%1); the file is as it was")
                                      .arg(noBackup));
    }

    qint64 kept = 0;
    const StepResult copied = Copy(file, backup->handle(), earlierSize, kept,
                                   [&](qint64 done) { return progress.Advance(done, total); });
    if (copied.cancelled) {
        return NotSaved(fileName, "the save was cancelled; the file is as it was");
    }
    // The copy on disk before the file changes, so that a power cut leaves it to be found.
    const QString notKept = copied.Ok() ? PutOnDisk(backup->handle()) : copied.failure;
    if (!notKept.isEmpty()) {
        return NotSaved(fileName, QString("its earlier text could not be copied aside to keep it "
                                          "(%1); the file is as it was")
                                      .arg(notKept));
    }

    const StepResult written =
        Overwrite(file, bytes, [&](qint64 done) { return progress.Advance(kept + done, total); });
    if (written.Ok()) return Outcome::Done();

    // Putting the earlier text back is not cancelled: it is what keeps the file whole.
    qint64 putBack = 0;
    StepResult restored = Copy(backup->handle(), file, kept, putBack, [](qint64) { return true; });
    if (restored.Ok() && putBack != kept) restored.failure = "its copy is shorter than it was";
    if (restored.Ok() && ftruncate(file, kept) != 0) restored.failure = qt_error_string(errno);
    if (restored.Ok()) restored.failure = PutOnDisk(file);
    const QString what = written.cancelled ? QString("the save was cancelled") : written.failure;
    if (restored.Ok()) {
        return NotSaved(fileName, QString("%1; it holds its earlier text again").arg(what));
    }
    backup->setAutoRemove(false);
    return NotSaved(fileName,
                    QString("%1, and its earlier text could not be put back (%2), so it may hold "
                            "part of each; its earlier text is kept in \"%3\"")
                        .arg(what, restored.failure, QDir::toNativeSeparators(backup->fileName())));
}

}  // namespace

Outcome SaveReportFile(const QString& fileName, const QString& crLfText, Progress& progress) {
    const QFileInfo target(fileName);
    // Replacing a FIFO or a device with a regular file would break whatever relies on it.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return NotSaved(fileName, "it is not a regular file");
    }
    // The file being replaced, through any symbolic link, as QSaveFile follows one.
    struct stat replaced {};
    const bool replacing =
        stat(QFile::encodeName(fileName).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    const QByteArray bytes = (crLfText + "\r\n").toUtf8();
    if (replacing && ReplacingLoses(fileName, replaced)) {
        // A file the user may not both read and write is replaced as any other.
        const int inPlace = open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC);
        if (inPlace >= 0) return SaveInPlace(fileName, bytes, inPlace, progress);
    }

    QSaveFile file(fileName);
    // Unbuffered: a write that fails while QSaveFile flushes its buffer at commit() would go
    // unnoticed, and a cut-off file would replace the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return NotSaved(fileName, file.errorString());
    }
    if (!WriteAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return NotSaved(fileName, reason);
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
        return NotSaved(fileName, notOnDisk);
    }
    if (!file.commit()) return NotSaved(fileName, file.errorString());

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
        QString("The report was saved to \"%1\", but %2.")
            .arg(QDir::toNativeSeparators(fileName), warnings.join("; ")));
}

}  // namespace mindwell
