// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeded_random_source.h"

namespace mindwell {

void SeededRandomSource::Reseed() {
    std::uint64_t counter = ++reseeds_;
    engine_ = Xoshiro256(seed_ ^ SplitMix64(counter));
}

}  // namespace mindwell
