// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window's controls, named as their classic toolkit names them where this
// machine has those families, and otherwise their stand-ins of close metrics.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace mindwell {

// `classic` where `installed` holds it, else `standIn`. Qt, asked for a family it lacks, searches
// all of fontconfig's fallbacks for it before it tries a substitute: a tenth of the window's start.
QString FamilyOrStandIn(const QString& classic, const QString& standIn,
                        const QStringList& installed);

// "MS Sans Serif" 8.25 point (or Liberation Sans), the font of every control without one of its
// own. The fonts need the application made first.
QFont ControlFont();
// The same, bold: the captions of the lists and of the text box.
QFont BoldControlFont();
// "Courier" 9.75 point (or Liberation Mono), the text box's font.
QFont TextBoxFont();
// "Courier" 8 point (or Liberation Mono), the printed report's font.
QFont PrintFont();

}  // namespace mindwell
