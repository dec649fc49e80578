// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "script_fault.h"

namespace mindwell::testing {

void FailScriptedTest(const std::string& message) {
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

}  // namespace mindwell::testing
