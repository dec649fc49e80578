// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "classic_fonts.h"

namespace mindwell {
namespace {

// Paints lines from the top of the page's printable area down, leaving the last line of each
// page for its number, and starts a new page when one is full.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter)
        : device_(device),
          painter_(painter),
          area_(device.pageLayout().paintRectPixels(device.logicalDpiX())),
          lineHeight_(QFontMetricsF(painter.font(), &device).lineSpacing()),
          linesPerPage_(qMax(1, static_cast<int>(area_.height() / lineHeight_) - 1)) {}

    qreal Width() const { return area_.width(); }

    // The top of the next line, on a new page if this one is full.
    qreal NextLineTop() {
        if (linesOnPage_ == linesPerPage_) {
            FinishPage();
            device_.newPage();
            ++page_;
            linesOnPage_ = 0;
        }
        return lineHeight_ * linesOnPage_++;
    }

    void FinishPage() {
        const QRectF foot(0, lineHeight_ * linesPerPage_, area_.width(), lineHeight_);
        painter_.drawText(foot, Qt::AlignRight | Qt::AlignTop, QString::number(page_));
    }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    // In the painter's coordinates, which start at the printable area's top left corner.
    QRect area_;
    qreal lineHeight_;
    int linesPerPage_;
    int linesOnPage_ = 0;
    int page_ = 1;
};

}  // namespace

bool PaintReportPages(QPagedPaintDevice& device, const QString& crLfText, const GoOn& goOn) {
    QPainter painter(&device);
    painter.setFont(QFont(PrintFont(), &device));
    PageWriter pages(device, painter);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The empty line that opens the printout.
    pages.NextLineTop();
    const QStringList paragraphs = crLfText.split("\r\n");
    // The text ends with its own line end, which starts no further line.
    const qsizetype count = crLfText.endsWith("\r\n") ? paragraphs.size() - 1 : paragraphs.size();
    for (qsizetype index = 0; index < count; ++index) {
        if (!goOn(static_cast<double>(index) / static_cast<double>(count))) return false;
        QTextLayout layout(paragraphs.at(index), painter.font(), &device);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        // An empty paragraph is one empty line.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pages.Width());
            line.draw(&painter, {0, pages.NextLineTop()});
            if (!goOn(static_cast<double>(index) / static_cast<double>(count))) return false;
        }
        layout.endLayout();
    }
    pages.FinishPage();
    return goOn(1.0);
}

}  // namespace mindwell
