// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// World lists as editors on every system save them: each line end, a byte-order mark, and lines
// too long to be a world's, which are skipped without being kept.
#include "world_list_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mindwell::lists {
namespace {

// A line as read, "!" standing for one that was too long.
std::vector<std::string> ReadAll(const std::string& list, std::size_t maxLineLength) {
    std::istringstream stream(list);
    WorldListReader reader(stream, maxLineLength);
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) {
        EXPECT_EQ(line->number, lines.size() + 1) << line->text;
        lines.emplace_back(line->tooLong ? "!" : std::string(line->text));
        EXPECT_TRUE(!line->tooLong || line->text.empty());
    }
    return lines;
}

TEST(WorldListReaderTest, EndsLinesAtEveryLineEndAndSkipsAByteOrderMark) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"LF", "Veyrin\nOrsol\n", {"Veyrin", "Orsol"}},
        {"CR LF", "Veyrin\r\nOrsol\r\n", {"Veyrin", "Orsol"}},
        {"CR alone", "Veyrin\rOrsol\r", {"Veyrin", "Orsol"}},
        {"mixed, last line unended", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"blank lines of each kind", "\n\r\r\n\n", {"", "", "", ""}},
        {"CR CR is two line ends", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"byte-order mark", "\xEF\xBB\xBF# sector\nVeyrin\n", {"# sector", "Veyrin"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"byte-order mark then CR", "\xEF\xBB\xBF\rVeyrin", {"", "Veyrin"}},
        {"a second byte-order mark is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"only at the start", "a\n\xEF\xBB\xBF b", {"a", "\xEF\xBB\xBF b"}},
        {"a mark begun keeps its bytes", "\xEF\xBB\xBE!\n\xEF\xBB", {"\xEF\xBB\xBE!", "\xEF\xBB"}},
        {"a mark begun, then a line end", "\xEF\rx", {"\xEF", "x"}},
        {"NUL is text", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list, 64), c.lines) << c.name;
    }
}

TEST(WorldListReaderTest, SkipsALineLongerThanTheCapToItsEndAndGoesOn) {
    const std::string eight(8, 'x');
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"at the cap", eight + "\nVeyrin", {eight, "Veyrin"}},
        {"one over", eight + "y\nVeyrin", {"!", "Veyrin"}},
        {"far over, CR", std::string(10000, 'z') + "\rVeyrin\r", {"!", "Veyrin"}},
        {"far over, CR LF", "a\r\n" + std::string(10000, 'z') + "\r\nb", {"a", "!", "b"}},
        {"unended", "a\n" + std::string(10000, '\0'), {"a", "!"}},
        {"byte-order mark not counted", "\xEF\xBB\xBF" + eight + "\n", {eight}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list, 8), c.lines) << c.name;
    }
}

}  // namespace
}  // namespace mindwell::lists
