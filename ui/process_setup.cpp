// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_setup.h"

#include <csignal>

namespace mindwell {

void SetUpProcess() {
    // Ignoring a signal that exists cannot fail.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

}  // namespace mindwell
