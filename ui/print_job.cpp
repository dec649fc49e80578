// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_job.h"

#include <cups/cups.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <memory>

#include "report_pages.h"

namespace mindwell {
namespace {

constexpr const char* kTitle = "Mindwell report";
// Layout takes most of the time; sending the document the rest.
constexpr int kLaidOutPermille = 900;

Outcome NotPrinted(const QString& reason) {
    return Outcome::Failed(QString("The report was not printed: %1.").arg(reason));
}

Outcome Cancelled() {
    return NotPrinted("printing was cancelled");
}

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection to the print service on which a request gives up once an answer is late; null
// when the service cannot be reached.
Connection Connect() {
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 kPrintServiceAnswerSeconds * 1000, nullptr));
    // Without a callback to ask, libcups gives up at the first late answer.
    if (http) httpSetTimeout(http.get(), kPrintServiceAnswerSeconds, nullptr, nullptr);
    return http;
}

bool TimedOut(http_t* http) {
    return httpError(http) == ETIMEDOUT;
}

Outcome NotAnswering() {
    return NotPrinted("the print service does not answer");
}

Outcome Unreachable() {
    return NotPrinted("no printer is set up, or the print service cannot be reached");
}

// Why the last request on `http` failed, in the user's words.
Outcome ServiceFailure(http_t* http, const QString& what) {
    if (TimedOut(http)) return NotAnswering();
    return NotPrinted(QString("%1 (%2)").arg(what, QString::fromLocal8Bit(cupsLastErrorString())));
}

// The printer's default paper, or A4 when it names none.
QPageSize DefaultPaper(http_t* http, cups_dest_t* printer) {
    const std::unique_ptr<cups_dinfo_t, DestInfoFree> info(cupsCopyDestInfo(http, printer));
    cups_size_t size{};
    if (info && cupsGetDestMediaDefault(http, printer, info.get(), 0, &size) != 0 &&
        size.width > 0 && size.length > 0) {
        // CUPS measures paper in hundredths of a millimetre.
        return QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
    }
    return {QPageSize::A4};
}

// Lays the report out into `pdf`; false when the user cancelled.
bool WritePdf(QTemporaryFile& pdf, const QString& crLfText, const QPageSize& paper,
              PrintProgress& progress) {
    QPdfWriter writer(&pdf);
    writer.setTitle(kTitle);
    writer.setCreator("Mindwell");
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    return PaintReportPages(writer, crLfText, [&progress](double doneShare) {
        progress.SetPermille(static_cast<int>(doneShare * kLaidOutPermille));
        return !progress.Cancelled();
    });
}

// Sends `pdf` to `printer` as one job.
Outcome SendJob(http_t* http, const char* printer, QTemporaryFile& pdf, PrintProgress& progress) {
    const QString name = QString::fromLocal8Bit(printer);
    const int job = cupsCreateJob(http, printer, kTitle, 0, nullptr);
    if (job == 0) return ServiceFailure(http, QString("\"%1\" did not take the job").arg(name));
    // On a connection of its own: this one may be in the middle of a request.
    const auto abandon = [&](Outcome why) {
        if (const Connection other = Connect()) cupsCancelJob2(other.get(), printer, job, 0);
        return why;
    };
    if (cupsStartDocument(http, printer, job, kTitle, CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        return abandon(ServiceFailure(http, QString("\"%1\" did not take the job").arg(name)));
    }
    pdf.seek(0);
    const qint64 size = qMax<qint64>(1, pdf.size());
    std::array<char, 65536> chunk{};
    for (qint64 read = pdf.read(chunk.data(), chunk.size()); read > 0;
         read = pdf.read(chunk.data(), chunk.size())) {
        if (progress.Cancelled()) return abandon(Cancelled());
        if (cupsWriteRequestData(http, chunk.data(), static_cast<size_t>(read)) !=
            HTTP_STATUS_CONTINUE) {
            return abandon(
                ServiceFailure(http, QString("the job could not be sent to \"%1\"").arg(name)));
        }
        progress.SetPermille(kLaidOutPermille +
                             static_cast<int>((1000 - kLaidOutPermille) * pdf.pos() / size));
    }
    if (cupsFinishDocument(http, printer) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return ServiceFailure(http, QString("\"%1\" did not take the job").arg(name));
    }
    return Outcome::Done();
}

}  // namespace

Outcome PrintReportJob(const QString& crLfText, PrintProgress& progress) {
    const Connection http = Connect();
    if (!http) return Unreachable();
    const std::unique_ptr<cups_dest_t, DestFree> printer(
        cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!printer) return TimedOut(http.get()) ? NotAnswering() : Unreachable();
    if (progress.Cancelled()) return Cancelled();

    QTemporaryFile pdf;
    if (!pdf.open()) {
        return NotPrinted(QString("its pages could not be made (%1)").arg(pdf.errorString()));
    }
    if (!WritePdf(pdf, crLfText, DefaultPaper(http.get(), printer.get()), progress)) {
        return Cancelled();
    }
    return SendJob(http.get(), printer->name, pdf, progress);
}

}  // namespace mindwell
