// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the C library's file calls in the test program that links it, so that tests see
// which calls saving makes inside one folder, in order, and can make any of them fail as a
// failing disk would. The program must export these calls (CMake's ENABLE_EXPORTS), so that Qt's
// own calls reach them too. Outside the watched folder every call goes straight through.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mindwell::testing {

// Starts watching `folder`, with an empty log and no failures.
void WatchFileCalls(const std::string& folder);
void StopWatchingFileCalls();

// The calls made inside the watched folder so far, in order: "fsync file", "fdatasync file",
// "fsync folder", "rename", "close", "fchown", "fchmod".
std::vector<std::string> WatchedFileCalls();

// From now on every such call inside the watched folder but the first `spared` fails with
// `error`, without being made (a close still closes, as the system's does when it reports an
// error).
void FailFileCalls(const std::string& call, int error, int spared = 0);

// From now on every pread of a file inside the watched folder first makes that file `step` bytes
// longer, until `most` bytes have been added in all: a file that another program writes faster
// than it is read. GrownBy() gives how many bytes were added.
void GrowFilesAsTheyAreRead(std::size_t step, std::size_t most);
std::size_t GrownBy();

}  // namespace mindwell::testing
