// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report. The window prints through this interface, so that tests give a scripted
// printer instead of the system's and its tests reach the real one on their own terms.
#pragma once

#include <QString>

#include <chrono>

#include "outcome.h"

class QWidget;

namespace mindwell {

// How long a whole print may take, from the click to the job in the queue. A local print service
// answers each command within milliseconds and takes a job of the report within a second; a
// service started on demand needs a few seconds for its first answer, and megabytes of text take
// a few seconds to lay out. Thirty seconds is several times the slowest of those, and short
// enough that a service that hangs or answers a byte at a time is reported while the user is
// still at the window.
inline constexpr std::chrono::milliseconds kPrintDeadline = std::chrono::seconds(30);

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
// not done within `deadline` is given up; so is one running as the program quits, and a job the
// print service already holds is then withdrawn, or the message says it may still print.
class SystemPrinting final : public Printing {
public:
    explicit SystemPrinting(std::chrono::milliseconds deadline = kPrintDeadline)
        : deadline_(deadline) {}
    Outcome Print(QWidget* parent, const QString& crLfText) override;

private:
    std::chrono::milliseconds deadline_;
};

}  // namespace mindwell
