// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_box_line_ends.h"

#include <QTextCursor>
#include <QTextDocument>

#include "text_box_history.h"

namespace mindwell {
namespace {

constexpr char16_t kBeginningOfFrame = 0xfdd0;
constexpr char16_t kEndOfFrame = 0xfdd1;

bool IsLineBreak(QChar character) {
    switch (character.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case kBeginningOfFrame:
        case kEndOfFrame:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString WithCrLfLineEnds(const QString& rawDocumentText) {
    QString text;
    text.reserve(rawDocumentText.size() + rawDocumentText.size() / 16);
    for (const QChar character : rawDocumentText) {
        if (IsLineBreak(character)) {
            text += QLatin1String("\r\n");
        } else {
            text += character;
        }
    }
    return text;
}

void ShowText(QPlainTextEdit& textBox, const QString& crLfText) {
    // One edit that the text box's Undo takes back, where setPlainText would clear its history.
    ReplaceAsOneEdit(*textBox.document(), crLfText);
    LimitUndoHistory(*textBox.document());
    // Where setPlainText leaves them: the cursor at the start, the text scrolled to its top.
    textBox.moveCursor(QTextCursor::Start);
}

QString TextWithCrLf(const QPlainTextEdit& textBox) {
    // Not toPlainText(): that turns a typed no-break space into a plain one.
    return WithCrLfLineEnds(textBox.document()->toRawText());
}

}  // namespace mindwell
