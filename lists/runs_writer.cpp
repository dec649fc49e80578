// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs_writer.h"

#include "text_output.h"

namespace mindwell::lists {

void RunsWriter::WriteRuns(const WorldInputs& inputs) {
    for (std::uint64_t run = 1; run <= count_; ++run) {
        const RunLabel label{seeds_.Next(), run, count_};
        const GeneratedRun& generated = runner_.Run(inputs, label.seed);
        bool written = false;
        if (format_ == Format::Json) {
            written = out_.Write(json_.Line(inputs, label, generated)) && out_.Write("\n");
        } else {
            // The header ends as the report's lines do, so the whole output keeps one line end.
            written =
                (!headers_ || (out_.Write(HeaderLine(inputs, label)) && out_.Write("\r\n"))) &&
                out_.Write(generated.report);
        }
        if (!written) return;
    }
}

}  // namespace mindwell::lists
