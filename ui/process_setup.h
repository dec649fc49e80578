// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up for its whole process before the window opens.
#pragma once

namespace mindwell {

// Called first thing in main(). A write past the file-size limit (`ulimit -f`) then fails with
// EFBIG, which saving reports as it reports a full disk, instead of ending the program by
// SIGXFSZ and losing the report in the window.
void SetUpProcess();

}  // namespace mindwell
