// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs_writer.h"

#include "csv_output.h"
#include "json_output.h"
#include "overview_output.h"
#include "text_output.h"

namespace mindwell::runs {

// Format::Text, and any value that is none of the others, falls through to the text writer;
// headers matters to it alone.
std::unique_ptr<FormatWriter> WriterFor(Format format, bool headers) {
    switch (format) {
        case Format::Json:
            return std::make_unique<JsonLinesWriter>();
        case Format::Csv:
            return std::make_unique<CsvWriter>();
        case Format::Overview:
            return std::make_unique<OverviewWriter>();
        case Format::Text:
            break;
    }
    return std::make_unique<TextWriter>(headers);
}

void RunsWriter::WriteRuns(const WorldInputs& inputs) {
    // As in ListRoller, places count from 1, and once output has failed a later world is still
    // counted but nothing more is written.
    place_ += 1;
    for (std::uint64_t run = 1; run <= count_ && !failed_; ++run) {
        const RunLabel label = again_.LabelFor(place_, RunLabel{seeds_.Next(), run, count_});
        failed_ = !writer_->Write(inputs, label, runner_.Run(inputs, label.seed), out_);
    }
}

bool RunsWriter::Finish() {
    // Once output has failed, the writer's Finish is not called at all, so nothing more is written
    // after a failure.
    failed_ = failed_ || !writer_->Finish(out_);
    return !failed_;
}

}  // namespace mindwell::runs
