// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a script of rolls that does not fit its run fails a test: the test that plays it fails with
// the script's message, and the test program goes on to its next test. Each test program builds
// in the one of its own framework (mindwell_test_support for GoogleTest's, mindwell_ui_test_support
// for Qt Test's): an exception would have to pass through the window's event handling, which Qt
// does not allow.
#pragma once

#include <string>

namespace mindwell::testing {

void FailScriptedTest(const std::string& message);

}  // namespace mindwell::testing
