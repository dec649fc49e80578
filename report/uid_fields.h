// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten values of an institute's UID, in the UID's order, each by its code and the words the
// report gives it: what a key to the UID prints, and what the report's lines are labelled with.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mindwell {

struct UidField {
    std::string_view code;  // "SP"
    std::string_view name;  // "Student Population Digit"
};

inline constexpr std::array<UidField, 10> kUidFields{{
    {"SP", "Student Population Digit"},
    {"IR", "Student to Instructor Rating"},
    {"AM", "Amenities Rating"},
    {"QI", "Overall Quality of Institution"},
    {"ND", "Number of Departments Within the Institute"},
    {"TP", "Telepathy Department Quality"},
    {"CL", "Clairvoyance Department Quality"},
    {"AW", "Awareness Department Quality"},
    {"TK", "Telekinesis Department Quality"},
    {"TL", "Teleportation Department Quality"},
}};

// Where the departments' qualities start among the fields, in the departments' order.
inline constexpr std::size_t kFirstDepartmentField = 5;

}  // namespace mindwell
