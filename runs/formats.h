// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formats the runs are written in, and the writer of each.
#pragma once

#include <memory>

#include "format_writer.h"

namespace mindwell::runs {

// Text: each report after its header line. Json: JSON Lines. Csv: a table for spreadsheets.
// Overview: one aligned line a run, to read beside a map.
enum class Format { Text, Json, Csv, Overview };

// `headers`: whether each text report comes after its header line.
std::unique_ptr<FormatWriter> WriterFor(Format format, bool headers);

}  // namespace mindwell::runs
