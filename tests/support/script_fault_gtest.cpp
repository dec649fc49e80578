// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "script_fault.h"

namespace mindwell::testing {

void FailScriptedTest(const std::string& message) {
    ADD_FAILURE() << message;
}

}  // namespace mindwell::testing
