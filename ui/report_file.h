// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the report: the text box's contents to a file the user named.
#pragma once

#include <QByteArray>
#include <QString>

#include "outcome.h"
#include "progress.h"

namespace mindwell {

// Writes `crLfText` and one more CR LF to the file, as UTF-8, replacing it atomically: on any
// failure the file is left as it was. The new file is on disk before it replaces the earlier
// one, and its folder entry after, so that a power cut leaves one or the other whole. A file it
// replaces keeps its owner, group and permissions wherever the system allows; where it does not,
// the save still succeeds, with a warning that says what changed. A name that exists but is no
// regular file (a FIFO, a device) is refused.
// Where replacing would lose something (the file has other names, belongs to another user, or
// lies in a folder the user may not write) and the user may read and write the file, the text is
// written into the file itself instead: its earlier text is kept until the new one is on disk,
// and put back if writing fails. It is kept in a copy hidden beside the file, or in the user's
// state folder where its folder takes none (kept_earlier_text.h), on disk with a record of the
// save before the file changes, so that a save cut short is offered at the next start, and removed
// once the file holds a whole text again; the copy stops at the length the file had when the save
// began, and never holds more than a megabyte of it in memory. Such a save tells `progress` how
// far it has come, and stops with the file as it was if told to.
Outcome SaveReportFile(const QString& fileName, const QString& crLfText, Progress& progress);

// Writes `bytes` to the file as SaveReportFile() writes the report, with nothing added; `what`
// names them in the messages ("The earlier text").
Outcome SaveFileBytes(const QString& what, const QString& fileName, const QByteArray& bytes,
                      Progress& progress);

}  // namespace mindwell
