// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The door through which the unit tests of single procedures reach the generator's fields and
// call its procedures one at a time. Everything else runs the generator through Run.
#pragma once

#include <string_view>

#include "generator.h"

namespace mindwell::testing {

class ProcedureDoor {
public:
    explicit ProcedureDoor(Generator& generator) : generator_(generator) {}

    WorldProfile& Fields() { return generator_.world_; }

    void ConversionA() { generator_.ConversionA(); }
    void ConversionB() { generator_.ConversionB(); }
    void ClampToDigit(Number& field) { generator_.ClampToDigit(field); }
    int Draw(int n, std::string_view purpose) { return generator_.Draw(n, purpose); }
    // Runs on the fields as they stand, without clearing them first.
    void UAPCalculations() { generator_.UAPCalculations(); }
    void InstituteCalculations() { generator_.InstituteCalculations(); }

private:
    Generator& generator_;
};

}  // namespace mindwell::testing
