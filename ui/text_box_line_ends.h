// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report travels with CR LF line ends, while Qt's text widgets keep paragraphs apart with
// their own separators; this is the one place that converts between the two.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace mindwell {

// A text document's raw text with every paragraph or line separator written as CR LF, and
// every other character, a no-break space included, kept as it is.
QString WithCrLfLineEnds(const QString& rawDocumentText);

// Shows CR LF text in the text box, each CR LF one line break, as one edit that the text box's
// Undo takes back; then cuts the Undo history back to its newest steps if it has grown past its
// limit (LimitUndoHistory), so that older steps may be gone.
void ShowText(QPlainTextEdit& textBox, const QString& crLfText);
// What the text box holds, with CR LF line ends: what saving and printing take.
QString TextWithCrLf(const QPlainTextEdit& textBox);

}  // namespace mindwell
