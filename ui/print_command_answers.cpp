// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_command_answers.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <algorithm>

namespace mindwell {
namespace {

QPageSize LocalePaper(const QLocale& locale) {
    return {locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                    : QPageSize::A4};
}

// A paper by its self-describing name, such as "iso_a4_210x297mm" or "na_letter_8.5x11in", whose
// end gives its width and length.
std::optional<QPageSize> SelfDescribedPaper(const QString& name) {
    static const QRegularExpression size(R"(_(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)(mm|in)$)");
    const QRegularExpressionMatch match = size.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const QSizeF measured(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (measured.isEmpty()) return std::nullopt;
    // A standard size where it is one, so that the page carries its name.
    return QPageSize(measured, match.captured(3) == "mm" ? QPageSize::Millimeter : QPageSize::Inch,
                     QString(), QPageSize::FuzzyMatch);
}

// A paper by the short name a printer's driver gives it, such as "A4" or "Letter".
std::optional<QPageSize> NamedPaper(const QString& name) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(size).compare(name, Qt::CaseInsensitive) == 0) return QPageSize(size);
    }
    return std::nullopt;
}

}  // namespace

QString DefaultPrinter(const QString& lpstatOutput) {
    static const QRegularExpression named("^system default destination: (\\S+)",
                                          QRegularExpression::MultilineOption);
    return named.match(lpstatOutput).captured(1);
}

QPageSize PrinterPaper(const QString& lpoptionsOutput, const QLocale& locale) {
    static const QRegularExpression media("(?:^|\\s)media='?([^\\s',]+)");
    const QString name = media.match(lpoptionsOutput).captured(1);
    if (name.isEmpty()) return LocalePaper(locale);
    if (const auto paper = SelfDescribedPaper(name)) return *paper;
    if (const auto paper = NamedPaper(name)) return *paper;
    return LocalePaper(locale);
}

QString RequestId(const QString& lpOutput, const QString& queue) {
    static const QRegularExpression request("request id is (\\S+)");
    static const QRegularExpression jobNumber("^-[0-9]+$");
    const QString id = request.match(lpOutput).captured(1);
    const bool ours = !queue.isEmpty() && !queue.startsWith('-') && id.startsWith(queue) &&
                      jobNumber.match(id.mid(queue.size())).hasMatch();
    return ours ? id : QString();
}

std::optional<QString> StoppedReason(const QString& lpstatOutput) {
    QStringList lines = lpstatOutput.split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression stopped("^printer \\S+ disabled");
    if (lines.isEmpty() || !stopped.match(lines.constFirst()).hasMatch()) return std::nullopt;
    // The reason follows on lines of its own, each indented.
    lines.removeFirst();
    for (QString& line : lines) line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(' ');
}

QString CommandError(const QString& errorOutput) {
    constexpr qsizetype kShownLines = 3;
    constexpr qsizetype kShownLineLength = 160;
    const QString cut = "...";
    QStringList lines = errorOutput.split('\n');
    for (QString& line : lines) line = line.trimmed();
    lines.removeAll(QString());
    QStringList shown;
    for (QString line : lines.first(std::min(lines.size(), kShownLines))) {
        // The name is as the command was run, with its folder when given by path.
        static const QRegularExpression commandName("^(\\S*/)?[a-z]+: (Error - )?");
        line.remove(commandName);
        if (line.endsWith('.')) line.chop(1);
        if (line.size() > kShownLineLength) line = line.first(kShownLineLength) + cut;
        shown << line;
    }
    if (lines.size() > kShownLines) shown << cut;
    return shown.join("; ");
}

}  // namespace mindwell
