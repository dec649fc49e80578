// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_output.h"

#include <string_view>

#include "outside_text.h"

namespace mindwell::runs {

namespace {

// Appended piece by piece into one string: this runs once a report, for lists of any length.
std::string Heading(std::string_view mark, const WorldInputs& inputs, const RunLabel& label) {
    std::string line;
    line.reserve(128);  // room for the usual heading, so it is made with one allocation
    line += mark;
    // The name comes from outside: shown as a message would show it, so that it cannot drive
    // the terminal the reports are read on.
    if (inputs.name) line.append(ShownSafely(*inputs.name));
    if (inputs.hex) {
        line.append(inputs.name ? " (" : "hex ").append(ShownSafely(*inputs.hex));
        if (inputs.name) line.append(")");
    }
    if (inputs.name || inputs.hex) line.append(", ");
    if (inputs.uwp) line.append("UWP ").append(*inputs.uwp).append(" (");
    line.append("population ").append(inputs.population).append(", law ").append(inputs.law);
    if (inputs.uwp) line.append(")");
    line.append(", run ").append(std::to_string(label.run));
    line.append(" of ").append(std::to_string(label.count));
    line.append(", seed ").append(std::to_string(label.seed));
    return line;
}

}  // namespace

std::string ReportHeading(const WorldInputs& inputs, const RunLabel& label) {
    return Heading("", inputs, label);
}

std::string HeaderLine(const WorldInputs& inputs, const RunLabel& label) {
    return Heading("# ", inputs, label);
}

}  // namespace mindwell::runs
