// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// World lists as editors on every system save them: each line end, a byte-order mark or none,
// lines too long to be a world's, which are skipped without being kept, and binary files.
#include "world_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mindwell::lists {
namespace {

// A line as read, "!" standing for one that was too long and "NUL" for a binary list's end.
std::vector<std::string> ReadAll(const std::string& list, std::size_t maxLineLength) {
    using Kind = WorldListLine::Kind;
    TextBytes bytes(list);
    WorldListReader reader(bytes, maxLineLength);
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) {
        // A Binary entry straight after a too-long line shares that line's number, since the NUL
        // sat on the skipped line. Every other line must be one past the count so far.
        const bool afterTooLong =
            line->kind == Kind::Binary && !lines.empty() && lines.back() == "!";
        EXPECT_EQ(line->number, lines.size() + (afterTooLong ? 0 : 1)) << line->text;
        // Only Text lines carry text; TooLong and Binary lines come back empty.
        EXPECT_TRUE(line->kind == Kind::Text || line->text.empty());
        lines.emplace_back(line->kind == Kind::TooLong  ? "!"
                           : line->kind == Kind::Binary ? "NUL"
                                                        : std::string(line->text));
    }
    return lines;
}

TEST(WorldListReaderTest, EndsLinesAtEveryLineEndAndSkipsAByteOrderMark) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    // CR, LF and CR LF each end one line, while CR CR and LF CR end two, and a last line without
    // an end is still given. A mark is skipped only as the first three bytes, and a partial mark
    // stays text. A NUL stops reading: in "a\nb\0c\nd\n" the line "b" is never given, only "a" and
    // then the Binary entry.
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
        {"a NUL ends a binary list", std::string("a\nb\0c\nd\n", 8), {"a", "NUL"}},
        {"a NUL first", std::string(100, '\0'), {"NUL"}},
    };
    for (const Case& c : cases) {
        // A cap of 64 bytes is above every line in these cases, so none is cut.
        EXPECT_EQ(ReadAll(c.list, 64), c.lines) << c.name;
    }
}

TEST(WorldListReaderTest, GivesUtf16AsUtf8WithEveryCharacterItCannotReadReplaced) {
    const std::string le = "\xFF\xFE";
    const std::string be = "\xFE\xFF";
    // The UTF-8 form of the replacement character, given for each code unit that cannot be read.
    const std::string replaced = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    // Code units follow the mark's byte order: after FF FE the pair E9 00 is 0x00E9, written in
    // UTF-8 as C3 A9. A surrogate with no partner, and an odd last byte, each give one
    // replacement.
    const Case cases[] = {
        {"little-endian, CR LF", le + std::string("a\0\r\0\n\0\xE9\0", 8), {"a", "\xC3\xA9"}},
        {"big-endian, CR alone", be + std::string("\0a\0\r\x6C\x34", 6), {"a", "\xE6\xB0\xB4"}},
        {"a surrogate pair", le + "\x3D\xD8\x80\xDE", {"\xF0\x9F\x9A\x80"}},
        {"a high surrogate last", be + std::string("\0a\0\n\xD8\x3D", 6), {"a", replaced}},
        {"a high surrogate, then a letter", le + std::string("\x3D\xD8x\0", 4), {replaced + "x"}},
        {"a low surrogate alone", le + std::string("\x00\xDCx\0", 4), {replaced + "x"}},
        {"an odd byte last", le + std::string("a\0b", 3), {"a" + replaced}},
        {"a NUL ends a binary list", le + std::string("a\0\n\0\0\0b\0", 8), {"a", "NUL"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list, 64), c.lines) << c.name;
    }
}

// A list without a byte-order mark is UTF-8 unless its first character beyond ASCII is not.
TEST(WorldListReaderTest, ReadsAListThatIsNotUtf8AsWindows1252) {
    // Three thousand lines of "a\n" are 6,000 bytes of ASCII, so the one byte beyond ASCII comes
    // only after that much input.
    const std::string asciiLines = [] {
        std::string lines;
        for (int line = 0; line < 3000; ++line) lines += "a\n";
        return lines;
    }();
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    // The choice is made once, at the first byte beyond ASCII. If that byte is not valid UTF-8,
    // the whole list is Windows-1252, so later UTF-8 comes out encoded twice; if it is valid, a
    // later stray byte passes through as is. A UTF-8 mark keeps every byte, and FF not followed by
    // FE is no UTF-16 mark.
    const Case cases[] = {
        {"Latin-1 and Windows-1252",
         "Caf\xE9 \x92 \xB0 \x80\n",
         {"Caf\xC3\xA9 \xE2\x80\x99 \xC2\xB0 \xE2\x82\xAC"}},
        {"a byte Windows-1252 leaves out", "\x81", {"\xC2\x81"}},
        {"UTF-8 later on is read as Windows-1252 too",
         "\xE9\n\xC3\xAB",
         {"\xC3\xA9", "\xC3\x83\xC2\xAB"}},
        {"UTF-8 first keeps a later byte outside it", "Zo\xC3\xAB\n\xE9", {"Zo\xC3\xAB", "\xE9"}},
        {"a UTF-8 mark keeps every byte", "\xEF\xBB\xBF\xE9", {"\xE9"}},
        {"not a UTF-16 mark", "\xFFx\n\xFE\xFE", {"\xC3\xBFx", "\xC3\xBE\xC3\xBE"}},
        {"decided past the first read", asciiLines + "\x92",
         [] {
             std::vector<std::string> lines(3000, "a");
             lines.emplace_back("\xE2\x80\x99");
             return lines;
         }()},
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
    // With a cap of 8, a line of exactly 8 bytes is kept and one of 9 is TooLong. The rest of that
    // line is skipped, and reading resumes after its end. The cap counts UTF-8 after conversion
    // and leaves out the mark: five UTF-16 characters are under 8 as characters but make 10 UTF-8
    // bytes.
    const Case cases[] = {
        {"at the cap", eight + "\nVeyrin", {eight, "Veyrin"}},
        {"one over", eight + "y\nVeyrin", {"!", "Veyrin"}},
        {"far over, CR", std::string(10000, 'z') + "\rVeyrin\r", {"!", "Veyrin"}},
        {"far over, CR LF", "a\r\n" + std::string(10000, 'z') + "\r\nb", {"a", "!", "b"}},
        {"unended", "a\n" + std::string(10000, 'z'), {"a", "!"}},
        {"a NUL past the cap", "a\n" + std::string(10000, 'z') + '\0', {"a", "!", "NUL"}},
        {"byte-order mark not counted", "\xEF\xBB\xBF" + eight + "\n", {eight}},
        {"UTF-16 counted as UTF-8",
         "\xFF\xFE" + std::string("\xE9\0\xE9\0\xE9\0\xE9\0\xE9\0\n\0x\0", 14),
         {"!", "x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list, 8), c.lines) << c.name;
    }
}

}  // namespace
}  // namespace mindwell::lists
