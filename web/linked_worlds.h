// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's worlds as a list link holds them, written and read back here alone: the header line
// "Hex<TAB>Name<TAB>UWP", then a world a line, its hex, name and UWP apart by tabs, each empty
// where the world has none, with backslash, tab, LF and CR written as \\, \t, \n and \r, and each
// byte outside UTF-8 as \xXX (upper-case hex), so that any name the reader took comes back whole
// in text that is UTF-8. Shown in the list box, it reads as the same list there unless a name
// holds one of those four characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world_inputs.h"

namespace mindwell {

// The text, written a world at a time, as a list's roll meets them.
class LinkedWorldsText {
public:
    LinkedWorldsText();
    void Add(const lists::WorldInputs& world);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The worlds a link's text holds, at most `maxWorlds + 1` of them so that a list over the limit
// is known as such without reading it all; nothing when the text is not one LinkedWorldsText
// wrote (cut short, damaged, or a world without a UWP).
std::optional<std::vector<lists::WorldInputs>> ReadLinkedWorlds(std::string_view text,
                                                                std::size_t maxWorlds);

}  // namespace mindwell
