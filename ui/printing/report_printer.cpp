#include "report_printer.h"

#include <cups/cups.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextOption>

#include "classic_fonts.h"

namespace mindwell {
namespace {

Outcome NotPrinted(const QString& reason) {
    return Outcome::Failed(QString("The report was not printed: %1.").arg(reason));
}

// One empty line, then the text; long lines wrap, at a space where there is one.
void Compose(QTextDocument& page, const QString& crLfText) {
    page.setDefaultFont(PrintFont());
    QTextOption wrapping = page.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    page.setDefaultTextOption(wrapping);
    page.setPlainText("\r\n" + crLfText);
}

}  // namespace

Outcome ReportPrinter::PrintOnDefaultPrinter(const QString& crLfText) {
    // Without a printer, QPrinter quietly becomes a PDF writer with no file: ask first.
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull()) {
        return NotPrinted("no printer is set up, or the print service cannot be reached");
    }
    QPrinter printer(destination, QPrinter::HighResolution);
    printer.setDocName("Mindwell report");
    QTextDocument page;
    Compose(page, crLfText);
    page.print(&printer);

    // Qt hands the finished job to CUPS last and ignores its answer; CUPS keeps it.
    if (printer.printerState() == QPrinter::Error) {
        return NotPrinted(
            QString("the job for \"%1\" could not be made").arg(destination.printerName()));
    }
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return NotPrinted(
            QString("\"%1\" did not take the job (%2)")
                .arg(destination.printerName(), QString::fromLocal8Bit(cupsLastErrorString())));
    }
    return Outcome::Done();
}

}  // namespace mindwell
