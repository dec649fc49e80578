// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seed from the clock: the window's reseeds and the command line's runs when it is given none.
#pragma once

#include <cstdint>

namespace mindwell {

std::uint64_t ClockSeed();

}  // namespace mindwell
