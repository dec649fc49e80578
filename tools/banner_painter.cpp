// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "banner_picture.h"

namespace mindwell {
namespace {

QFont LetteringFont(int pixelSize, qreal letterSpacing, QFont::Weight weight) {
    QFont font("URW Gothic");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The text's outline, centred across the banner with its top at `top`.
QPainterPath CentredLine(const QString& text, const QFont& font, qreal top) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    return path.translated((kBannerWidth - bounds.width()) / 2 - bounds.left(), top - bounds.top());
}

// Polished steel: bright above, a dark horizon across the middle, a lighter band below it.
QLinearGradient Steel(const QRectF& bounds) {
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.00, QColor(0xfb, 0xfd, 0xff));
    gradient.setColorAt(0.40, QColor(0xa9, 0xb4, 0xc2));
    gradient.setColorAt(0.52, QColor(0x3c, 0x44, 0x52));
    gradient.setColorAt(0.60, QColor(0x8f, 0x9c, 0xae));
    gradient.setColorAt(0.82, QColor(0xe2, 0xe8, 0xf0));
    gradient.setColorAt(1.00, QColor(0x74, 0x7e, 0x8c));
    return gradient;
}

void PaintMetal(QPainter& painter, const QPainterPath& lettering) {
    // A faint glow behind the letters, widest first.
    for (const int width : {9, 6, 3}) {
        painter.strokePath(lettering, QPen(QColor(70, 130, 255, 34), width, Qt::SolidLine,
                                           Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(lettering, Steel(lettering.boundingRect()));
    // A light edge above and a dark one below give the letters their bevel.
    painter.strokePath(lettering.translated(0, -0.6), QPen(QColor(255, 255, 255, 90), 0.8));
    painter.strokePath(lettering.translated(0, 0.6), QPen(QColor(10, 14, 24, 140), 0.8));
}

}  // namespace

QImage PaintBanner(qreal ratio) {
    QImage banner(BannerPixelSize(ratio), QImage::Format_RGB32);
    // The painter then works in logical pixels, so that the layout is the same at every ratio.
    banner.setDevicePixelRatio(ratio);
    banner.fill(Qt::black);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);

    PaintMetal(painter,
               CentredLine("PSIONIC INSTITUTES", LetteringFont(30, 4, QFont::DemiBold), 14));
    PaintMetal(painter, CentredLine("MINDWELL", LetteringFont(56, 10, QFont::DemiBold), 55));

    QFont credit("Nimbus Sans");
    credit.setPixelSize(12);
    credit.setItalic(true);
    credit.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.fillPath(CentredLine("by the Mindwell developers", credit, 125),
                     QColor(0xb8, 0xc2, 0xd0));
    return banner;
}

}  // namespace mindwell
