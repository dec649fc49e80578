// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>

namespace mindwell {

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

QString PutOnDisk(int file) {
    if (fsync(file) != 0) return qt_error_string(errno);
    // Every close of a file asks its file system, so closing a duplicate handle asks now, while
    // the earlier file can still be kept.
    const int duplicate = dup(file);
    if (duplicate < 0 || close(duplicate) != 0) return qt_error_string(errno);
    return {};
}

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

}  // namespace mindwell
