// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists in every layout the reader knows, from small sample files (tests/lists/samples), each
// also written as UTF-16 in both byte orders: the worlds read and the lines reported.
#include "world_list_parser.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace mindwell::lists {
namespace {

std::string ReadSample(const std::string& name) {
    std::ifstream file(std::string(MINDWELL_LIST_SAMPLES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The text in another encoding, by the C library's converter, after that encoding's mark.
std::string Converted(const std::string& text, const char* encoding, const std::string& mark) {
    iconv_t converter = iconv_open(encoding, "UTF-8");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << encoding;
    std::string in = text;
    std::string out(text.size() * 4, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(converter, &inAt, &inLeft, &outAt, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return mark + out;
}

// "LINE name|hex|population|law" for a world, "-" where it has no name or hex, and
// "LINE: reason" for a bad line.
std::vector<std::string> ReadAll(const std::string& list) {
    std::istringstream stream(list);
    WorldListParser parser(stream);
    std::vector<std::string> entries;
    while (const auto entry = parser.Next()) {
        std::string shown = std::to_string(entry->line);
        if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
            shown += " " + world->name.value_or("-") + "|" + world->hex.value_or("-") + "|" +
                     world->population + "|" + world->law;
        } else {
            shown += ": " + std::get<BadLine>(entry->content).reason;
        }
        entries.push_back(shown);
    }
    return entries;
}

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
          "8: 'B56H777-8' is not a UWP: its character 4 is 'H'" + digitCode,
          "9: no UWP in the UWP column; a UWP is a word such as B867889-C",
          "10 Sallow Mere|0508|5|1"}},
        {"tabs.txt",
         {"2 Kestrel Landing|0101|6|8", "3 Marrow Fen|0102|9|7", "4 -|0205|5|1",
          "5: 'B12345' is not a UWP: a UWP has 9 characters, such as B867889-C, not 6",
          "8 Far Tiller|0410|A|6"}},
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

// The layout is decided by the lines before the first world; what is not a world after it is
// reported in each layout, and lines too long are reported in every layout.
TEST(WorldListParserTest, DecidesTheLayoutFromTheLinesBeforeTheFirstWorld) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> entries;
    };
    const std::string noUwp = ": no UWP on the line; a UWP is a word such as B867889-C";
    const std::string tooLong =
        ": the line is too long: more than 4096 bytes, where a world line is a name and a UWP";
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
         {"2: no UWP in the UWP column; a UWP is a word such as B867889-C"}},
        {"a line too long in the preamble decides a plain list",
         "Title\n" + std::string(5000, 'x') + "\nVeyrin 0101 B867889-C\n",
         {"1" + noUwp, "2" + tooLong, "3 Veyrin 0101|-|8|9"}},
        {"a line too long among columns",
         "Hex  Name   UWP\n---- ------ ---------\n" + std::string(5000, 'x') +
             "\n0101 Veyrin B867889-C\n",
         {"3" + tooLong, "4 Veyrin|0101|8|9"}},
        {"a long preamble is a plain list's bad lines",
         [] {
             std::string list;
             for (int line = 0; line < 70; ++line) list += "note\n";
             return list + "Veyrin 0101 B867889-C\n";
         }(),
         [&] {
             std::vector<std::string> entries;
             for (int line = 1; line <= 70; ++line) entries.push_back(std::to_string(line) + noUwp);
             entries.emplace_back("71 Veyrin 0101|-|8|9");
             return entries;
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.list), c.entries) << c.name;
    }
}

}  // namespace
}  // namespace mindwell::lists
