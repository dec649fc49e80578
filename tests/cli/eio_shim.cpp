// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into mindwell-cli by LD_PRELOAD: every read of standard input after the first fails
// with EIO, as a list on a failing disk or a dropped network share breaks off in the middle.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto kRealRead = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    static bool readBefore = false;
    if (fd == STDIN_FILENO) {
        if (readBefore) {
            errno = EIO;
            return -1;
        }
        readBefore = true;
    }
    return kRealRead(fd, buffer, count);
}
