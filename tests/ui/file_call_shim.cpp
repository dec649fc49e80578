// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_call_shim.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace mindwell::testing {
namespace {

struct Watch {
    std::mutex lock;
    std::string folder;
    std::vector<std::string> calls;
    // The error each call fails with, and how many of its calls go through first.
    std::map<std::string, std::pair<int, int>> failures;
    std::size_t growthStep = 0;
    std::size_t growthLeft = 0;
    std::size_t grown = 0;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// Read without the lock, so that a call outside a test that watches does nothing but the call:
// QProcess closes files in a child that shares the test's memory until it starts its program.
std::atomic<bool> watching{false};

bool Inside(const std::string& folder, const std::string& path) {
    return !folder.empty() && (path == folder || path.rfind(folder + "/", 0) == 0);
}

std::string PathOf(int handle) {
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

std::string Kind(int handle) {
    struct stat status {};
    return fstat(handle, &status) == 0 && S_ISDIR(status.st_mode) ? " folder" : " file";
}

// Logs the call if `path` is in the watched folder; gives the error it is to fail with, or 0.
int Watched(const std::string& call, const std::string& path) {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    if (!Inside(watch.folder, path)) return 0;
    watch.calls.push_back(call);
    const auto failure = watch.failures.find(call);
    if (failure == watch.failures.end()) return 0;
    int& spared = failure->second.second;
    if (spared == 0) return failure->second.first;
    --spared;
    return 0;
}

int WatchedPath(const char* call, const char* path) {
    return watching ? Watched(call, path) : 0;
}

// `call` on an open file or folder; with `namingKind` the log says which of the two.
int WatchedHandle(const char* call, int handle, bool namingKind = false) {
    if (!watching) return 0;
    const std::string path = PathOf(handle);
    return Watched(namingKind ? call + Kind(handle) : std::string(call), path);
}

template <typename Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int Failed(int error) {
    errno = error;
    return -1;
}

}  // namespace

void WatchFileCalls(const std::string& folder) {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    watch.folder = folder;
    watching = !folder.empty();
    watch.calls.clear();
    watch.failures.clear();
    watch.growthStep = 0;
    watch.growthLeft = 0;
    watch.grown = 0;
}

void StopWatchingFileCalls() {
    WatchFileCalls({});
}

std::vector<std::string> WatchedFileCalls() {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    return watch.calls;
}

void FailFileCalls(const std::string& call, int error, int spared) {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    watch.failures[call] = {error, spared};
}

void GrowFilesAsTheyAreRead(std::size_t step, std::size_t most) {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    watch.growthStep = step;
    watch.growthLeft = most;
}

std::size_t GrownBy() {
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    return watch.grown;
}

namespace {

// Adds the growth due to a read of `handle`, if it lies in the watched folder.
void GrowBeforeRead(int handle) {
    if (!watching) return;
    const std::string path = PathOf(handle);
    Watch& watch = TheWatch();
    const std::lock_guard<std::mutex> held(watch.lock);
    const std::size_t step = std::min(watch.growthStep, watch.growthLeft);
    struct stat status {};
    if (step == 0 || !Inside(watch.folder, path) || fstat(handle, &status) != 0) return;
    const std::vector<char> more(step, 'g');
    const ssize_t written = ::pwrite(handle, more.data(), more.size(), status.st_size);
    if (written <= 0) return;
    watch.growthLeft -= static_cast<std::size_t>(written);
    watch.grown += static_cast<std::size_t>(written);
}

}  // namespace

}  // namespace mindwell::testing

using mindwell::testing::Failed;
using mindwell::testing::GrowBeforeRead;
using mindwell::testing::Real;
using mindwell::testing::WatchedHandle;
using mindwell::testing::WatchedPath;

// The C library's names, which these stand in for.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" {

int fsync(int handle) {
    static auto* const real = Real<int(int)>("fsync");
    const int error = WatchedHandle("fsync", handle, true);
    return error != 0 ? Failed(error) : real(handle);
}

int fdatasync(int handle) {
    static auto* const real = Real<int(int)>("fdatasync");
    const int error = WatchedHandle("fdatasync", handle, true);
    return error != 0 ? Failed(error) : real(handle);
}

int close(int handle) {
    static auto* const real = Real<int(int)>("close");
    const int error = WatchedHandle("close", handle);
    const int closed = real(handle);
    return error != 0 ? Failed(error) : closed;
}

int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    const int error = WatchedPath("rename", to);
    return error != 0 ? Failed(error) : real(from, to);
}

int fchown(int handle, uid_t owner, gid_t group) {
    static auto* const real = Real<int(int, uid_t, gid_t)>("fchown");
    const int error = WatchedHandle("fchown", handle);
    return error != 0 ? Failed(error) : real(handle, owner, group);
}

int fchmod(int handle, mode_t mode) {
    static auto* const real = Real<int(int, mode_t)>("fchmod");
    const int error = WatchedHandle("fchmod", handle);
    return error != 0 ? Failed(error) : real(handle, mode);
}

ssize_t pread(int handle, void* into, std::size_t size, off_t offset) {
    static auto* const real = Real<ssize_t(int, void*, std::size_t, off_t)>("pread");
    GrowBeforeRead(handle);
    return real(handle, into, size, offset);
}

}  // extern "C"
// NOLINTEND(readability-identifier-naming)
