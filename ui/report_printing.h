// Printing the report. Printing lives in the module mindwell-printing, which the window loads on
// the first "Print Details", so that Qt's printing support is not loaded at start-up.
#pragma once

#include <QString>
#include <QtPlugin>

#include "outcome.h"

namespace mindwell {

class ReportPrinting {
public:
    virtual ~ReportPrinting() = default;
    // Prints `crLfText` on the default printer after one empty line, in "Courier" 8 point.
    virtual Outcome PrintOnDefaultPrinter(const QString& crLfText) = 0;
};

// Loads the printing module on first use, then prints through it.
Outcome PrintReport(const QString& crLfText);

// Loads the printing module if it is not loaded yet; returns why it cannot be, if so.
std::optional<QString> LoadPrintingModule();

}  // namespace mindwell

#define MindwellReportPrinting_iid "org.mindwell.ReportPrinting/1"
Q_DECLARE_INTERFACE(mindwell::ReportPrinting, MindwellReportPrinting_iid)
