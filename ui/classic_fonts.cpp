// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic_fonts.h"

#include <QFontDatabase>

namespace mindwell {
namespace {

// Without the stand-ins, fontconfig answers "MS Sans Serif" with DejaVu Sans, whose wider letters
// clip captions measured for the original font, and "Courier" with Nimbus Mono PS, whose tall
// lines show a third fewer of them in the text box.
QString Family(const QString& classic, const QString& standIn) {
    return FamilyOrStandIn(classic, standIn, QFontDatabase::families());
}

QFont CourierFont() {
    static const QString family = Family("Courier", "Liberation Mono");
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

QString FamilyOrStandIn(const QString& classic, const QString& standIn,
                        const QStringList& installed) {
    return installed.contains(classic) ? classic : standIn;
}

QFont ControlFont() {
    static const QString family = Family("MS Sans Serif", "Liberation Sans");
    QFont font(family);
    font.setPointSizeF(8.25);
    return font;
}

QFont BoldControlFont() {
    QFont font = ControlFont();
    font.setBold(true);
    return font;
}

QFont TextBoxFont() {
    QFont font = CourierFont();
    font.setPointSizeF(9.75);
    return font;
}

QFont PrintFont() {
    QFont font = CourierFont();
    font.setPointSizeF(8);
    return font;
}

}  // namespace mindwell
