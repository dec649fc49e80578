// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the command line's output: a failed write turned into the exit status.
#include "messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mindwell::cli {
namespace {

TEST(FinishOutputTest, KeepsTheStatusOnlyWhenEverythingWasWritten) {
    std::ostringstream written;
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    for (const int status : {0, 1}) {
        std::ostringstream err;
        EXPECT_EQ(FinishOutput(written, err, status), status);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(FinishOutput(failed, err, status), 1);
        EXPECT_EQ(err.str(), "mindwell-cli: cannot write the output\n");
    }
}

}  // namespace
}  // namespace mindwell::cli
