// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the system's print commands (lpstat, lpoptions, lp) answer, read: each a pure function of
// a command's output as it prints it in the C locale, so that printing's decisions are tested
// without a print service.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include <optional>

namespace mindwell {

// The default printer that `lpstat -d` names, or "" when it names none.
QString DefaultPrinter(const QString& lpstatOutput);

// The default paper among the options that `lpoptions -p PRINTER` lists (its "media"), or the
// paper of `locale`'s measurement system where the printer names none that is known.
QPageSize PrinterPaper(const QString& lpoptionsOutput, const QLocale& locale);

// The job's id, such as "PDF-12", from lp's "request id is PDF-12 (1 file(s))" for the queue
// `queue`; "" when lp names no job, or one not of that shape: an id given to cancel must never
// read as one of its options, such as "-a" for every job.
QString RequestId(const QString& lpOutput, const QString& queue);

// Why `lpstat -p PRINTER` says the printer is stopped ("" when it gives no reason); nothing when
// it is not stopped.
std::optional<QString> StoppedReason(const QString& lpstatOutput);

// A command's error message without the command's name (or path) in front or the full stop at its
// end: "lp: Destination "PDF" is not accepting jobs." gives "Destination "PDF" is not accepting
// jobs". Of a longer text, only its first few lines, each cut short, joined with "; ", so that a
// message box shows it at once whatever the command wrote.
QString CommandError(const QString& errorOutput);

}  // namespace mindwell
