// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report. The window prints through this interface, so that tests give a scripted
// printer instead of the system's and its tests reach the real one on their own terms.
#pragma once

#include <QString>

#include <chrono>

#include "outcome.h"
#include "print_job.h"

class QWidget;

namespace mindwell {

class Printing {
public:
    virtual ~Printing() = default;
    // Prints one empty line, then `crLfText`, in "Courier" 8 point, on the default printer, and
    // returns when the job is handed over, failed or cancelled. `parent` is the window it
    // prints for.
    virtual Outcome Print(QWidget* parent, const QString& crLfText) = 0;
};

// The system's default printer, through its print commands. The window's events go on while
// the job runs; a progress window over `parent` shows how far it is and offers Cancel. A job
// not done within `deadline` is given up.
class SystemPrinting final : public Printing {
public:
    explicit SystemPrinting(std::chrono::milliseconds deadline = kPrintDeadline)
        : deadline_(deadline) {}
    Outcome Print(QWidget* parent, const QString& crLfText) override;

private:
    std::chrono::milliseconds deadline_;
};

}  // namespace mindwell
