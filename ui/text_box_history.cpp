// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_box_history.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace mindwell {
namespace {

// The document's property that holds how many commands the last cut left.
constexpr const char* kCommandsAfterCut = "undoCommandsAfterCut";

}  // namespace

void ReplaceAsOneEdit(QTextDocument& document, const QString& text) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

void LimitUndoHistory(QTextDocument& document) {
    const int commands = document.availableUndoSteps();
    const int leftByLastCut = document.property(kCommandsAfterCut).toInt();
    if (commands <= std::max(kMostUndoCommands, leftByLastCut + kMostUndoCommands / 2)) return;
    // Qt cannot drop the oldest steps alone: the newest ones are read back by undoing them, then
    // made again, each as one edit, on an empty history.
    QStringList texts{document.toRawText()};
    while (texts.size() <= kUndoStepsKept && document.isUndoAvailable()) {
        document.undo();
        const bool alwaysKept = texts.size() <= kNewestStepsAlwaysKept;
        if (!alwaysKept && commands - document.availableUndoSteps() > kMostUndoCommands / 2) break;
        texts.prepend(document.toRawText());
    }
    document.setPlainText(texts.takeFirst());
    for (const QString& text : texts) ReplaceAsOneEdit(document, text);
    document.setProperty(kCommandsAfterCut, document.availableUndoSteps());
}

}  // namespace mindwell
