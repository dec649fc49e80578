// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <string>

#include "outside_text.h"

namespace mindwell::cli {

void WriteMessage(std::ostream& err, std::string_view message) {
    // One write a message: standard error is unbuffered, and a list of many bad lines would
    // otherwise cost two system calls each.
    err << ShownSafely(message).append(1, '\n');
}

int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    if (!out) {
        WriteMessage(err, std::string(kProgramName) + ": cannot write the output");
        return 1;
    }
    return status;
}

}  // namespace mindwell::cli
