// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two inputs of one world as the generator takes them, with what the user called the world:
// from a list's line, a UWP, or a population digit and a law level given on their own.
#pragma once

#include <optional>
#include <string>

namespace mindwell::lists {

struct WorldInputs {
    std::optional<std::string> name;  // from a world list, when the line names the world
    std::optional<std::string> hex;   // the world's place on the map, when its list gives one
    std::optional<std::string> uwp;   // upper-cased, when the world was given by its UWP
    std::string population;           // a digit code, "0" to "G"
    std::string law;                  // "0" to "9" or "A+"
    friend bool operator==(const WorldInputs&, const WorldInputs&) = default;
};

}  // namespace mindwell::lists
