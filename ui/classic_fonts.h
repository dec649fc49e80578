// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window's controls, named as their classic toolkit names them, with stand-ins
// of close metrics where those families are missing.
#pragma once

#include <QFont>

namespace mindwell {

// Maps "MS Sans Serif" and "Courier" onto installed families of close metrics; call once before
// the window is made.
void InstallFontStandIns();

// "MS Sans Serif" 8.25 point, the font of every control without one of its own.
QFont ControlFont();
// The same, bold: the captions of the lists and of the text box.
QFont BoldControlFont();
// "Courier" 9.75 point, the text box's font.
QFont TextBoxFont();
// "Courier" 8 point, the printed report's font.
QFont PrintFont();

}  // namespace mindwell
