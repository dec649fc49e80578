// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text box's Undo history, which Qt keeps without limit, together with every text it
// replaced: each new report adds one to the history, so a long session needs a limit.
#pragma once

class QString;
class QTextDocument;

namespace mindwell {

// How large the history may grow, in Qt's undo commands (an edit makes about two for each line it
// changes): past it, the history is cut back to its newest steps, at most kUndoStepsKept of them
// and at most half as many commands, so that the next cut is far off whatever the steps hold.
inline constexpr int kMostUndoCommands = 20'000;
// The newest steps that Undo reaches after a cut, when they are of a report's size.
inline constexpr int kUndoStepsKept = 50;
// The newest steps a cut keeps whatever their size: the new report, and the step before it, the
// user's own last edit (a paste of any length) or the report before. Where they alone hold more
// than half the limit, the next cut waits until half the limit more has been added after them.
inline constexpr int kNewestStepsAlwaysKept = 2;

// Replaces all the document holds with `text` as one edit, which Undo takes back in one step.
void ReplaceAsOneEdit(QTextDocument& document, const QString& text);

// Cuts the document's history back when it has grown past kMostUndoCommands, or past half as
// many more than the last cut left. Called after an edit, when there is nothing to redo; the text
// and the newest steps stay exactly as they were.
void LimitUndoHistory(QTextDocument& document);

}  // namespace mindwell
