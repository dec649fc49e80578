// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One print job of the report on the default printer, made to run off the window's thread: it
// waits for the print service only a few seconds at a time and can be cancelled at any point.
#pragma once

#include <QString>

#include <atomic>

#include "outcome.h"

namespace mindwell {

// What the window and the job share while it runs: how far the job is, and whether the user
// cancelled it. Either thread may call any member.
class PrintProgress {
public:
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    // The share of the work done, 0 to 1000.
    void SetPermille(int permille) { permille_ = permille; }
    int Permille() const { return permille_; }

private:
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> permille_ = 0;
};

// How long the job waits for any one answer of the print service before it gives up.
inline constexpr int kPrintServiceAnswerSeconds = 5;

// Finds the default printer, lays the report out in pages of that printer's paper size and hands
// it to the printer as a PDF document. A cancel before the job exists leaves none; a cancel while
// it is being sent cancels it.
Outcome PrintReportJob(const QString& crLfText, PrintProgress& progress);

}  // namespace mindwell
