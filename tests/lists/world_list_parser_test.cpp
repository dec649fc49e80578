// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists in every layout the reader knows, from small sample files (tests/lists/samples), each
// also written as UTF-16 in both byte orders: the worlds read and the lines reported.
#include "world_list_parser.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mindwell::lists {
namespace {

// Binary mode keeps every byte as stored, CR and byte-order marks included. If the file cannot be
// opened, only an expectation fails; the case goes on with an empty string and then fails on its
// entries as well.
std::string ReadSample(const std::string& name) {
    std::ifstream file(std::string(MINDWELL_LIST_SAMPLES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The text in another encoding, by the C library's converter, after that encoding's mark.
std::string Converted(const std::string& text, const char* encoding, const std::string& mark) {
    // The arguments are target then source, so this converts from UTF-8 into the named encoding.
    iconv_t converter = iconv_open(encoding, "UTF-8");
    // iconv_open's failure is the handle -1.
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
        << encoding;
    // A copy, because iconv takes a non-const char** and advances it through the input.
    std::string in = text;
    // Four output bytes per input byte is room enough, since one UTF-8 byte becomes at most two
    // bytes of UTF-16.
    std::string out(text.size() * 4, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // The whole text goes through in one call. On return the counts hold what is left, so a fully
    // converted input leaves inLeft at zero.
    EXPECT_NE(iconv(converter, &inAt, &inLeft, &outAt, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // Trims the unused tail. For "ab", out starts at 8 bytes; the call writes 4 and leaves outLeft
    // at 4, so 4 bytes remain.
    out.resize(out.size() - outLeft);
    // The mark goes in front so the reader finds the byte order at the very start, as in a saved
    // UTF-16 file.
    return mark + out;
}

// "LINE name|hex|population|law" for a world, "-" where it has no name or hex, and
// "LINE: reason" for a bad line, followed by " [text]" when `withText`.
std::vector<std::string> ReadAll(const std::string& list, bool withText = false,
                                 std::size_t maxLineLength = kMaxWorldLineLength) {
    // The cap defaults to kMaxWorldLineLength; later cases pass smaller ones to reach the limits
    // with short input.
    TextBytes bytes(list);
    WorldListParser parser(bytes, maxLineLength);
    std::vector<std::string> entries;
    // Next yields entries until the list ends, and the loop stops at the first empty result.
    while (const auto entry = parser.Next()) {
        // The number is the line an entry begins on; for a record spanning line breaks, that is
        // its first line.
        std::string shown = std::to_string(entry->line);
        // Only worlds and bad lines are expected here. Any other alternative makes std::get throw,
        // which fails the test.
        if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
            shown += " " + world->name.value_or("-") + "|" + world->hex.value_or("-") + "|" +
                     world->population + "|" + world->law;
        } else {
            const BadLine& bad = std::get<BadLine>(entry->content);
            // A bad line's kept text is shown in brackets only when asked, which keeps the large
            // tables free of it.
            shown += ": " + bad.reason + (withText ? " [" + bad.text + "]" : "");
        }
        entries.push_back(shown);
    }
    return entries;
}

// Each sample is read four ways: as stored, after a UTF-8 mark, and as UTF-16 in each byte order
// with its mark. All four must give the same entries, so line numbers, character positions and
// reasons cannot depend on the encoding.
TEST(WorldListParserTest, ReadsEveryLayoutInUtf8AndUtf16) {
    struct Case {
        const char* sample;
        std::vector<std::string> entries;
    };
    const std::string digitCode = ", not a digit code (0 to 9 or A to G)";
    const Case cases[] = {
        {"columns.txt",
         {"4 Kestrel Landing|0101|6|8", "5 Tamsin's Rest|0104|9|7", "6 -|0207|0|0",
          "7 Zo\xC3\xAB Crossing|0310|B|7",
          "8: the UWP column (from character 27) holds 'B56H777-8', which is not a UWP: its "
          "character 4 is 'H'" +
              digitCode,
          "9: the UWP column (from character 27) is empty; a UWP is a word such as B867889-C",
          "10 Sallow Mere|0508|5|1"}},
        {"tabs.txt",
         {"2 Kestrel Landing|0101|6|8", "3 Marrow Fen|0102|9|7", "4 -|0205|5|1",
          "5: the UWP column (field 1) holds 'B12345', which is not a UWP: a UWP has 9 "
          "characters, such as B867889-C, not 6",
          "8 Far Tiller|0410|A|6"}},
        // Quoted fields hold commas, quotes and line breaks.
        {"table.csv",
         {"2 Kestrel Landing, Upper|0101|6|8", "3 Tamsin's \"Rest\"|0104|9|7",
          "4 Veyrin\nCrossing|0207|0|0", "6 Zo\xC3\xAB Crossing|0310|B|7",
          "7: the UWP column (field 3) holds 'B56H777-8', which is not a UWP: its character 4 is "
          "'H'" +
              digitCode,
          "8: the UWP column (field 3) is empty; a UWP is a word such as B867889-C",
          "9 Sallow Mere|0508|5|1",
          "10: the UWP column (field 3) is missing: the line has 2 fields; a UWP is a word such "
          "as B867889-C"}},
        {"listing-narrow.txt",
         {"6 Kestrel Landing|0101|6|8", "7 Marrow Fen|0102|9|7", "8 -|0205|5|1",
          "9: 'B12K450-6' is not a UWP: its character 4 is 'K'" + digitCode,
          "10 Far Tiller|0410|A|6"}},
        {"listing-wide.txt",
         {"5 Kestrel Landing|0101|6|8", "6 Tamsin's Rest|0104|9|7", "7 Old Varrow|0310|B|7",
          "8: no UWP on the line; a UWP is a word such as B867889-C"}},
        // A plain list keeps a four-digit word in the name: no preamble came before its worlds.
        {"plain.txt",
         {"2 Veyrin|-|8|9", "3 Orsol|-|9|0", "4 -|-|7|6",
          "5: no UWP on the line; a UWP is a word such as B867889-C", "6 Harbour 0101|-|6|8"}},
    };
    for (const Case& c : cases) {
        const std::string utf8 = ReadSample(c.sample);
        EXPECT_EQ(ReadAll(utf8), c.entries) << c.sample;
        EXPECT_EQ(ReadAll("\xEF\xBB\xBF" + utf8), c.entries) << c.sample << ", UTF-8 marked";
        EXPECT_EQ(ReadAll(Converted(utf8, "UTF-16LE", "\xFF\xFE")), c.entries)
            << c.sample << ", UTF-16LE";
        EXPECT_EQ(ReadAll(Converted(utf8, "UTF-16BE", "\xFE\xFF")), c.entries)
            << c.sample << ", UTF-16BE";
    }
}

// Lines of notes, as a listing's preamble has them.
std::string Notes(int count) {
    // Each note ends in LF, so `count` notes fill exactly `count` lines and the first world
    // follows on line count + 1.
    std::string notes;
    for (int line = 0; line < count; ++line) notes += "note\n";
    return notes;
}

// The layout is decided by the lines before the first world; what is not a world after it is
// reported in each layout, and lines too long are reported in every layout.
TEST(WorldListParserTest, DecidesTheLayoutFromTheLinesBeforeTheFirstWorld) {
    // Each case is a whole list as one string, read with the default cap; `name` labels a failure.
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> entries;
    };
    // The shared tails of the general reasons, appended after each expected line number.
    const std::string noUwp = ": no UWP on the line; a UWP is a word such as B867889-C";
    // The 4096 here is the default cap, kMaxWorldLineLength, that ReadAll passes when given none.
    const std::string tooLong =
        ": the line is too long: more than 4096 bytes, where a world line is a name and a UWP";
    // In these cases a list whose first world has a digit hex before its UWP is a listing, and its
    // preamble gives no entry. A preamble over 1,000 lines, or one holding a line over the cap,
    // makes a plain list instead: every earlier line is reported and the hex stays in the name. So
    // Notes(1000) gives only "1001 Veyrin|0101|8|9", while Notes(1001) gives 1,001 bad lines and
    // then "1002 Veyrin 0101|-|8|9".
    const Case cases[] = {
        {"bad lines before a plain world are reported in order",
         "Lost\nGone 0101\nVeyrin B867889-C\n",
         {"1" + noUwp, "2" + noUwp, "3 Veyrin|-|8|9"}},
        {"a list of bad lines only", "Lost\n\nGone\n", {"1" + noUwp, "3" + noUwp}},
        {"a header without a ruler is no error",
         "Name Hex UWP\nVeyrin 0101 B867889-C\nOrsol C5749A0-D\n",
         {"2 Veyrin|0101|8|9", "3 Orsol|-|9|0"}},
        {"a header repeated under the columns",
         "Hex  Name   UWP\n---- ------ ---------\n0101 Veyrin B867889-C\nHex  Name   UWP\n"
         "---- ------ ---------\n0102        C5749A0-D\n",
         {"3 Veyrin|0101|8|9", "6 -|0102|9|0"}},
        {"columns with no Hex or Name column",
         "UWP       Notes\n--------- -----\nB867889-C x\n",
         {"3 -|-|8|9"}},
        {"a tab-separated header without a UWP field is not one",
         "Name\tHex\nVeyrin B867889-C\n",
         {"1" + noUwp, "2 Veyrin|-|8|9"}},
        {"a tab-separated line short of the UWP field",
         "Hex\tName\tUWP\n0101\tVeyrin\n",
         {"2: the UWP column (field 3) is missing: the line has 2 fields; a UWP is a word such as "
          "B867889-C"}},
        {"a line too long in the preamble decides a plain list",
         "Title\n" + std::string(5000, 'x') + "\nVeyrin 0101 B867889-C\n",
         {"1" + noUwp, "2" + tooLong, "3 Veyrin 0101|-|8|9"}},
        {"a line too long among columns",
         "Hex  Name   UWP\n---- ------ ---------\n" + std::string(5000, 'x') +
             "\n0101 Veyrin B867889-C\n",
         {"3" + tooLong, "4 Veyrin|0101|8|9"}},
        {"a long preamble is a listing's",
         [] {
             std::string list;
             for (int line = 0; line < 70; ++line) list += "note\n";
             return list + "Veyrin 0101 B867889-C\n";
         }(),
         {"71 Veyrin|0101|8|9"}},
        // A listing's preamble holds up to 1,000 lines of notes.
        {"a preamble of 999 lines is a listing's",
         Notes(999) + "Veyrin 0101 B867889-C\n",
         {"1000 Veyrin|0101|8|9"}},
        {"a preamble of 1,000 lines is a listing's",
         Notes(1000) + "Veyrin 0101 B867889-C\n",
         {"1001 Veyrin|0101|8|9"}},
        {"a preamble of 1,001 lines is a plain list's bad lines",
         Notes(1001) + "Veyrin 0101 B867889-C\n",
         [&] {
             // Built in a loop because each of the 1,001 notes is reported as a plain list's bad
             // line before the world.
             std::vector<std::string> entries;
             for (int line = 1; line <= 1001; ++line)
                 entries.push_back(std::to_string(line) + noUwp);
             entries.push_back("1002 Veyrin 0101|-|8|9");
             return entries;
         }()},
        // A listing's hex is digits: a short last word before the UWP is part of the name.
        {"a title, then a name ending in a short word",
         "Worlds\nPort Alto C430698-9\n",
         {"1" + noUwp, "2 Port Alto|-|6|8"}},
        {"the last ruled column runs to the line's end past a ruler ending in blanks",
         "Hex  UWP       Name\n---- --------- ----   \n0101 C430698-9 Kestrel Landing\n",
         {"3 Kestrel Landing|0101|6|8"}},
        {"title lines above a column header are no errors",
         "Drennic Reach\nInvented for Mindwell\nHex  Name   UWP\n---- ------ ---------\n"
         "0101 Veyrin B867889-C\n",
         {"5 Veyrin|0101|8|9"}},
        {"a ruler shorter than its header: each word past it starts a column",
         "Hex  Name            UWP       Remarks\n---- ----\n0101 Orsol Vale      C430698-9 Ag "
         "Ni\n",
         {"3 Orsol Vale|0101|6|8"}},
        {"a second header and ruler start new columns",
         "Hex  Name   UWP\n---- ------ ---------\n0101 Veyrin B867889-C\n\nHex  UWP       Name\n"
         "---- --------- ----------\n0201 C5749A0-D Orsol Deep\n",
         {"3 Veyrin|0101|8|9", "7 Orsol Deep|0201|9|0"}},
        {"a tab-separated header after columns starts tab-separated fields",
         "Hex  Name   UWP\n---- ------ ---------\n0101 Veyrin B867889-C\nUWP\tName\n"
         "C5749A0-D\tOrsol\n",
         {"3 Veyrin|0101|8|9", "5 Orsol|-|9|0"}},
        {"a comma-separated header in another order further down",
         "Hex,Name,UWP\n0101,Veyrin,B867889-C\nUWP,Name\nC5749A0-D,Orsol\n",
         {"2 Veyrin|0101|8|9", "4 Orsol|-|9|0"}},
        {"a listing's name ending in digits keeps them",
         "Worlds\n\nKestrel Landing 0101 C430698-9\nRelay2024 D323561-6\n",
         {"3 Kestrel Landing|0101|6|8", "4 Relay2024|-|5|1"}},
        {"a listing's hex at the start of a line",
         "Worlds\nKestrel Landing 0101 C430698-9\n0205 D323561-6\n",
         {"2 Kestrel Landing|0101|6|8", "3 -|0205|5|1"}},
        {"a listing whose hexes have three digits",
         "Worlds of the march\n\nKestrel Landing  101 C430698-9\nMarrow Fen      1102 A6A5987-B\n",
         {"3 Kestrel Landing|101|6|8", "4 Marrow Fen|1102|9|7"}},
        {"columns in Windows-1252 keep their places",
         "Hex  Name            UWP\n---- --------------- ---------\n"
         "0101 Tamsin\x92s Rest   A6A5987-B\n0102 Kestrel 40\xB0     C430698-9\n",
         {"3 Tamsin\xE2\x80\x99s Rest|0101|9|7", "4 Kestrel 40\xC2\xB0|0102|6|8"}},
        {"a binary file is told once",
         "Veyrin B867889-C\n\x89PNG\r\n" + std::string(4000, '\0') + "\nOrsol C5749A0-D\n",
         {"1 Veyrin|-|8|9", "2" + noUwp,
          "3: a NUL character: this is a binary file, not a list of worlds, and is read no "
          "further"}},
        {"quoted tab-separated fields lose their quotes",
         "Hex\tName\tUWP\n\"0101\"\t\"Kestrel \"\"Old\"\" Landing\"\tC430698-9\n"
         "0102\t\"Marrow\tFen\"\tA6A5987-B\n",
         {"2 Kestrel \"Old\" Landing|0101|6|8", "3 Marrow\tFen|0102|9|7"}},
        {"a comma-separated header in quotes, fields in another order",
         "\"UWP\",\"World Name\"\r\nC430698-9,Kestrel Landing\r\n",
         {"2 Kestrel Landing|-|6|8"}},
        {"a line naming Name and UWP in one field is no comma-separated header",
         "Name and UWP, as charted\nVeyrin B867889-C\n",
         {"1" + noUwp, "2 Veyrin|-|8|9"}},
        // Files joined one after the other: each header after the first has its byte-order mark.
        {"comma-separated files joined, each with its byte-order mark",
         "\xEF\xBB\xBFHex,Name,UWP\n0101,Veyrin,B867889-C\n\xEF\xBB\xBFHex,Name,UWP\n"
         "0102,Orsol,C5749A0-D\n",
         {"2 Veyrin|0101|8|9", "4 Orsol|0102|9|0"}},
        {"column-aligned files joined, each with its byte-order mark",
         "\xEF\xBB\xBFHex  Name   UWP\n---- ------ ---------\n0101 Veyrin B867889-C\n"
         "\xEF\xBB\xBFHex  Name   UWP\n---- ------ ---------\n0102 Orsol  C5749A0-D\n",
         {"3 Veyrin|0101|8|9", "6 Orsol|0102|9|0"}},
        {"UTF-16 files joined, each with its byte-order mark",
         Converted("Hex\tName\tUWP\n0101\tVeyrin\tB867889-C\n", "UTF-16LE", "\xFF\xFE") +
             Converted("Hex\tName\tUWP\n0102\tOrsol\tC5749A0-D\n", "UTF-16LE", "\xFF\xFE"),
         {"2 Veyrin|0101|8|9", "4 Orsol|0102|9|0"}},
        // A separator inside a quoted name never decides the layout.
        {"a tab in a quoted name of a comma-separated header",
         "Hex,\"Name\tof the world\",UWP\n0101,Veyrin,B867889-C\n",
         {"2 Veyrin|0101|8|9"}},
        {"a tab in a quoted name that would make a tab-separated header",
         "Hex,\"Notes\tUWP here\",UWP\n0101,x,B867889-C\n",
         {"2 -|0101|8|9"}},
        {"a tab, unquoted, in a name of a comma-separated header",
         "Hex,Name\tof the world,UWP\n0101,Veyrin,B867889-C\n",
         {"2 Veyrin|0101|8|9"}},
        {"a comma in a quoted name of a tab-separated header",
         "Hex\t\"Name, world\"\tUWP\n0101\tVeyrin\tB867889-C\n",
         {"2 Veyrin|0101|8|9"}},
        {"names with commas, known by their first word",
         "\"Hex, map\",\"Name, world\",UWP\n0101,Veyrin,B867889-C\n",
         {"2 Veyrin|0101|8|9"}},
        // What a spreadsheet makes of a table, and the guard Mindwell writes before a formula.
        {"a table's three-digit hexes lost their leading zero",
         "Hex,Name,UWP\n101,Veyrin,B867889-C\n1102,Orsol,C5749A0-D\n12,Drennic,E200000-0\n"
         "Hex\tName\tUWP\n305\tHollis\tD768521-7\n",
         {"2 Veyrin|0101|8|9", "3 Orsol|1102|9|0", "4 Drennic|12|0|0", "6 Hollis|0305|5|1"}},
        {"the apostrophe guarding a formula is taken off, and only that one",
         "Hex,Name,UWP\n'=1,'=SUM(1+2),B867889-C\n'-12,'@a,C5749A0-D\n0103,''Tis Deep,E200000-0\n"
         "0104,'Tis Deep,D768521-7\n0105,'\tTabbed,A777759-C\n0106,\"'+1\",X9A5B47-3\n",
         {"2 =SUM(1+2)|=1|8|9", "3 @a|-12|9|0", "4 'Tis Deep|0103|0|0", "5 'Tis Deep|0104|5|1",
          "6 \tTabbed|0105|7|9", "7 +1|0106|B|7"}},
        {"a leading apostrophe is kept outside a table",
         "Hex  Name   UWP\n---- ------ ---------\n0101 '=Deep B867889-C\n",
         {"3 '=Deep|0101|8|9"}},
    };
    // Among these cases, separated tables restore a three-digit hex's lost leading zero (101
    // becomes 0101, while 12 stays 12). They also drop one leading apostrophe before =, +, -, @, a
    // tab or another apostrophe. A column layout keeps the apostrophe, and a listing keeps 101 as
    // typed.
    for (const Case& c : cases) {
        // Only line numbers and entries are compared; bad lines' kept text is left out here.
        EXPECT_EQ(ReadAll(c.list), c.entries) << c.name;
    }
}

// Plain concatenation of `count` copies; the quote bombs below use it for 700 lines of six bytes
// each.
std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int time = 0; time < count; ++time) repeated += text;
    return repeated;
}

// What a quote bomb of 700 lines of `line` (six bytes with its line end) on lines 2 to 701, then a
// world's line of 22 bytes, gives: each line from 2 to 22 begins a record that passes the cap of
// 4,096 bytes before the list ends (682 of the bomb's lines fill 4,091), each from 23 on one that
// the list's end breaks off, and the world's line, read afresh, is a world.
std::vector<std::string> QuoteBombEntries(const std::string& line) {
    std::vector<std::string> entries;
    for (int number = 2; number <= 22; ++number) {
        entries.push_back(std::to_string(number) +
                          ": a quoted field begun on this line is not closed within 4096 bytes [" +
                          line + "]");
    }
    // The remaining 679 bomb lines each begin a record that the list's end breaks off, reported as
    // never closed.
    for (int number = 23; number <= 701; ++number) {
        entries.push_back(std::to_string(number) +
                          ": a quoted field begun on this line is never closed [" + line + "]");
    }
    entries.emplace_back("702 Veyrin|0101|8|9");
    return entries;
}

// A bad line of a column-aligned or separated list says what stood in the UWP column, and where
// a UWP stands instead; every bad line keeps its text for the message to show.
TEST(WorldListParserTest, SaysWhatStoodInTheUwpColumnAndKeepsTheLine) {
    // Each case brings its own cap, so quote and length limits can be reached with short lists.
    struct Case {
        const char* name;
        std::string list;
        std::size_t maxLineLength;
        std::vector<std::string> entries;
    };
    // Its ruler places Hex at characters 1 to 4, Name at 6 to 11 and UWP at 13 to 21.
    const std::string columns = "Hex  Name   UWP\n---- ------ ---------\n";
    // 122 characters in 123 bytes: 119 x's, one two-byte character, then "yz".
    const std::string longLine = std::string(119, 'x') + "\xC3\xA9yz";
    // In "0101 Veyr B867889-C" the short name shifts the UWP two places left, so character 13
    // onward holds '67889-C', and the reason adds where a UWP does stand. The long line is shown
    // cut to 120 characters: the two-byte character is kept whole and a marker replaces "yz". A
    // line over the cap keeps no text at all.
    const Case cases[] = {
        {"a line out of its columns",
         columns + "0101 Veyr B867889-C\n",
         kMaxWorldLineLength,
         {"3: the UWP column (from character 13) holds '67889-C', which is not a UWP: a UWP has 9 "
          "characters, such as B867889-C, not 7; a UWP stands at character 11: is the line out "
          "of its columns? [0101 Veyr B867889-C]"}},
        {"a tab-separated line short of a field",
         "Hex\tName\tUWP\n0101\tB867889-C\n",
         kMaxWorldLineLength,
         {"2: the UWP column (field 3) is missing: the line has 2 fields; a UWP stands at field 2: "
          "is the line out of its columns? [0101\tB867889-C]"}},
        {"a comma-separated UWP cut short",
         "Hex,Name,UWP\n0101,Veyrin,B867889\n",
         kMaxWorldLineLength,
         {"2: the UWP column (field 3) holds 'B867889', which is not a UWP: a UWP has 9 "
          "characters, such as B867889-C, not 7 [0101,Veyrin,B867889]"}},
        // A stray quote costs only its own line: the lines after it are read afresh.
        {"a quoted field never closed",
         "Hex,Name,UWP\n0101,\"Veyrin,B867889-C\n\n0102,Orsol,C5749A0-D\n",
         kMaxWorldLineLength,
         {"2: a quoted field begun on this line is never closed [0101,\"Veyrin,B867889-C]",
          "4 Orsol|0102|9|0"}},
        {"a quoted field not closed within the cap",
         "Hex\tName\tUWP\n0101\t\"Veyrin\tB867889-C\n0102\tOrsol\tC5749A0-D\n"
         "0103\tDrennic\tE200000-0\n0104\tHollis\tD768521-7\n",
         48,
         {"2: a quoted field begun on this line is not closed within 48 bytes [0101\t\"Veyrin\t"
          "B867889-C]",
          "3 Orsol|0102|9|0", "4 Drennic|0103|0|0", "5 Hollis|0104|5|1"}},
        {"a line read afresh opens another quote",
         "Hex,Name,UWP\n0101,\"Veyrin\nDeep\",,\"Orsol\n" + std::string(40, 'x') + "\n",
         32,
         {"2: a quoted field begun on this line is never closed [0101,\"Veyrin]",
          "3: a quoted field begun on this line is never closed [Deep\",,\"Orsol]",
          "4: the line is too long: more than 32 bytes, where a world line is a name and a UWP "
          "[]"}},
        // Quote bombs: every line keeps a quote open for the next, until a record passes its
        // cap; the line after them reads afresh.
        {"a comma-separated quote bomb",
         "Hex,Name,UWP\n" + Repeated("x\",\"x\n", 700) + "0101,Veyrin,B867889-C\n",
         kMaxWorldLineLength, QuoteBombEntries("x\",\"x")},
        {"a tab-separated quote bomb",
         "Hex\tName\tUWP\n" + Repeated("x\"\t\"x\n", 700) + "0101\tVeyrin\tB867889-C\n",
         kMaxWorldLineLength, QuoteBombEntries("x\"\t\"x")},
        {"a plain line cut to 120 characters",
         longLine + "\n",
         kMaxWorldLineLength,
         {"1: no UWP on the line; a UWP is a word such as B867889-C [" + std::string(119, 'x') +
          "\xC3\xA9\xE2\x80\xA6]"}},
        {"a line too long keeps no text",
         std::string(40, 'x') + "\nVeyrin B867889-C\n",
         32,
         {"1: the line is too long: more than 32 bytes, where a world line is a name and a UWP []",
          "2 Veyrin|-|8|9"}},
    };
    // Bad lines are shown here with their kept text, each case read under its own cap.
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list, true, c.maxLineLength), c.entries) << c.name;
    }
}

}  // namespace
}  // namespace mindwell::lists
