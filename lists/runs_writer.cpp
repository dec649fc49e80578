// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs_writer.h"

#include "text_output.h"

namespace mindwell::lists {

void RunsWriter::WriteRuns(const WorldInputs& inputs) {
    // Runs are numbered 1 to count_, and the loop stops once the stream has failed, so a broken
    // output gets no further runs.
    for (std::uint64_t run = 1; run <= count_ && out_; ++run) {
        // Each run takes the next seed in turn, and the label carries that same seed to the runner
        // and the writer.
        const RunLabel label{seeds_.Next(), run, count_};
        const GeneratedRun& generated = runner_.Run(inputs, label.seed);
        if (format_ == Format::Json) {
            json_.Write(out_, inputs, label, generated);
        } else {
            WriteTextReport(out_, inputs, label, generated, headers_);
        }
    }
}

}  // namespace mindwell::lists
