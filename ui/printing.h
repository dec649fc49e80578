// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report. The window prints through this interface, so that tests give a scripted
// printer instead of the system's and its tests reach the real one on their own terms.
#pragma once

#include <QString>

#include "outcome.h"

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

// The system's default printer. The job runs on a thread of its own while the window's events go
// on; a progress window over `parent` shows how far it is and offers Cancel.
class SystemPrinting final : public Printing {
public:
    Outcome Print(QWidget* parent, const QString& crLfText) override;
};

}  // namespace mindwell
