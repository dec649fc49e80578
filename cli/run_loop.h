// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: every world the options name, each run of each, written out as soon as its
// line has been read, so that a list of any length needs the memory of one world.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "options.h"

namespace mindwell::cli {

// The world list's stream when the options name one, and what messages call it.
struct ListInput {
    std::istream& lines;
    std::string name;
};

// Writes the reports to `out` and each bad line to `err` as "NAME:LINE: reason" ("NAME:
// cannot be read (why)" when the list breaks off between lines). Returns the exit status: 0, or
// 1 when a line had no UWP or was too long, the list could not be read, or the output could not
// be written.
int RunWorlds(const Options& options, std::uint64_t firstSeed, const ListInput* listInput,
              std::ostream& out, std::ostream& err);

}  // namespace mindwell::cli
