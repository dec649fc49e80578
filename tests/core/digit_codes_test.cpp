// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "digit_codes.h"
#include "generator.h"
#include "procedure_door.h"
#include "seeded_random_source.h"

namespace mindwell {
namespace {

// The members are built in the order they are declared, so the source exists before the generator
// that takes it, and the generator before the procedure door built on it.
class DigitCodesTest : public ::testing::Test {
protected:
    SeededRandomSource source{1};
    Generator generator{source};
    testing::ProcedureDoor procedures{generator};
    // A reference into the profile that the procedures read and write: each test sets fields here,
    // calls one procedure, then reads fields back.
    WorldProfile& world = procedures.Fields();
};

// ConversionA turns the one-character code in ConversionDigit into its place in
// "0123456789ABCDEFG", so "G" gives 16.
TEST_F(DigitCodesTest, ConversionAReadsEveryCodeAndIgnoresTheRest) {
    const std::string codes = "0123456789ABCDEFG";
    for (std::size_t number = 0; number < codes.size(); ++number) {
        world.ConversionDigit = std::string(1, codes[number]);
        procedures.ConversionA();
        EXPECT_EQ(world.ConversionNumber, static_cast<Number>(number)) << codes[number];
    }
    // Lowercase, two characters, empty, an unknown letter, two digits and a leading space are all
    // refused; the preset 7 must survive each.
    for (const char* other : {"a", "A+", "", "H", "10", " 1"}) {
        world.ConversionNumber = 7;
        world.ConversionDigit = other;
        procedures.ConversionA();
        EXPECT_EQ(world.ConversionNumber, 7) << '"' << other << '"';
    }
}

// ConversionB works the other way: 0 to 16 writes one code, while 17, -1 and 20 leave the preset
// "X" as it was.
TEST_F(DigitCodesTest, ConversionBWritesEveryCodeAndIgnoresTheRest) {
    const std::string codes = "0123456789ABCDEFG";
    for (Number number = 0; number <= 16; ++number) {
        world.ConversionNumber = number;
        procedures.ConversionB();
        EXPECT_EQ(world.ConversionDigit, std::string(1, codes[static_cast<std::size_t>(number)]));
    }
    for (const Number other : {17, -1, 20}) {
        world.ConversionDigit = "X";
        world.ConversionNumber = other;
        procedures.ConversionB();
        EXPECT_EQ(world.ConversionDigit, "X") << other;
    }
}

// The free function answers with std::nullopt, not a default number, for any text that is not
// exactly one of the seventeen codes, "-" included.
TEST(DigitCodeNumberTest, KnowsExactlyTheSeventeenCodes) {
    const std::string codes = "0123456789ABCDEFG";
    for (std::size_t number = 0; number < codes.size(); ++number) {
        EXPECT_EQ(DigitCodeNumber(std::string(1, codes[number])), static_cast<Number>(number));
    }
    for (const char* other : {"a", "A+", "", "H", "10", " 1", "-"}) {
        EXPECT_EQ(DigitCodeNumber(other), std::nullopt) << '"' << other << '"';
    }
}

// ClampToDigit clamps the rating it is given to 0 to 10 in place and also leaves the clamped value
// and its code in ConversionNumber and ConversionDigit. So 14 becomes 10, shown as "A", and -3
// becomes 0.
TEST_F(DigitCodesTest, ClampToDigitKeepsRatingsWithinOneDigit) {
    struct Case {
        Number raw;
        Number clamped;
        const char* digit;
    };
    for (const Case& c : {Case{-3, 0, "0"}, Case{0, 0, "0"}, Case{7, 7, "7"}, Case{10, 10, "A"},
                          Case{14, 10, "A"}}) {
        world.Working.IR = c.raw;
        procedures.ClampToDigit(world.Working.IR);
        EXPECT_EQ(world.Working.IR, c.clamped) << c.raw;
        EXPECT_EQ(world.ConversionNumber, c.clamped) << c.raw;
        EXPECT_EQ(world.ConversionDigit, c.digit) << c.raw;
    }
}

// UAPCalculations runs twenty times to fill fields beyond the two inputs before the reset.
TEST_F(DigitCodesTest, ClearWorldKeepsOnlyTheTwoInputs) {
    world.PopulationDigit = "A";
    world.LawLevel = "A+";
    for (int run = 0; run < 20; ++run) {
        procedures.UAPCalculations();
    }
    // Without this guard, a profile left at its defaults would pass the final check even if
    // ClearWorld cleared nothing.
    ASSERT_NE(world, WorldProfile{});

    // The reset is made through the generator but checked through world, so the test relies on
    // both reaching the same profile.
    generator.ClearWorld();

    WorldProfile expected;
    expected.PopulationDigit = "A";
    expected.LawLevel = "A+";
    EXPECT_EQ(world, expected);
}

}  // namespace
}  // namespace mindwell
