// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printer that prints nothing: it keeps each text it was given and answers as the test says,
// so that window tests never reach the system's print service.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "printing.h"

namespace mindwell {

class ScriptedPrinting final : public Printing {
public:
    // Every text printed, with CR LF line ends.
    QStringList printed;
    // The failure the next print reports; once used, prints succeed again.
    std::optional<QString> nextFailure;

    Outcome Print(QWidget* /*parent*/, const QString& crLfText) override {
        printed << crLfText;
        if (!nextFailure) return Outcome::Done();
        Outcome failed = Outcome::Failed(*nextFailure);
        nextFailure.reset();
        return failed;
    }
};

}  // namespace mindwell
