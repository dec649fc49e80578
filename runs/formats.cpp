// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats.h"

#include "csv_output.h"
#include "json_output.h"
#include "overview_output.h"
#include "text_output.h"

namespace mindwell::runs {

std::unique_ptr<FormatWriter> WriterFor(Format format, bool headers) {
    switch (format) {
        case Format::Json:
            return std::make_unique<JsonLinesWriter>();
        case Format::Csv:
            return std::make_unique<CsvWriter>();
        case Format::Overview:
            return std::make_unique<OverviewWriter>();
        // Text, and any value outside the enumeration, leaves the switch for the text writer. That
        // writer is the only one that takes `headers`, and the other formats ignore it.
        case Format::Text:
            break;
    }
    return std::make_unique<TextWriter>(headers);
}

}  // namespace mindwell::runs
