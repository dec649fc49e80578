// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_box_history.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

namespace mindwell {
namespace {

void Replace(QTextDocument& document, const QString& rawText) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(rawText);
    cursor.endEditBlock();
}

}  // namespace

void LimitUndoHistory(QTextDocument& document) {
    if (document.availableUndoSteps() <= kMostUndoCommands) return;
    // Qt cannot drop the oldest steps alone: the newest ones are read back by undoing them, then
    // made again, each as one edit, on an empty history.
    const int commands = document.availableUndoSteps();
    QStringList texts{document.toRawText()};
    while (texts.size() <= kUndoStepsKept && document.isUndoAvailable()) {
        document.undo();
        if (commands - document.availableUndoSteps() > kMostUndoCommands / 2) break;
        texts.prepend(document.toRawText());
    }
    document.setPlainText(texts.takeFirst());
    for (const QString& text : texts) Replace(document, text);
}

}  // namespace mindwell
