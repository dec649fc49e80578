// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report's pages: one empty line, then the text, in "Courier" 8 point, laid out
// within the device's page margins, long lines wrapped, each page's number at its foot.
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace mindwell {

// Asked between lines with the share of the text laid out so far, 0 to 1; false stops the work.
using GoOn = std::function<bool(double doneShare)>;

// Paints `crLfText` onto `device`, page after page. Gives false when `goOn` stopped it, with the
// pages painted so far left on the device.
bool PaintReportPages(QPagedPaintDevice& device, const QString& crLfText, const GoOn& goOn);

}  // namespace mindwell
