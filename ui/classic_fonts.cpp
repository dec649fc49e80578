// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic_fonts.h"

namespace mindwell {
namespace {

QFont CourierFont() {
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

void InstallFontStandIns() {
    // Without these, fontconfig answers "MS Sans Serif" with DejaVu Sans, whose wider letters
    // clip captions measured for the original font, and "Courier" with Nimbus Mono PS, whose
    // tall lines show a third fewer of them in the text box.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier", "Liberation Mono");
}

QFont ControlFont() {
    QFont font("MS Sans Serif");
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
