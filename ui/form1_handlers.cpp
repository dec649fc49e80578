// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's event handlers: the input sequence, the runs and the report's buttons, each effect in
// the order the user sees it.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>
#include <utility>

#include "form1.h"
#include "kept_earlier_text.h"
#include "outside_text.h"
#include "report_file.h"
#include "report_text.h"
#include "text_box_line_ends.h"

namespace mindwell {
namespace {

const QStringList kPopulationDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
const QStringList kLawLevels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"};

// The text of the list's selected item, or "" when a change of selection left none selected.
QString ChosenText(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// What the user should hear of a save or a print: why it failed, or what a finished one could
// not do (a replaced file's owner kept, a stopped printer). It names files and printers and gives
// the system's reasons, so each of its lines is shown safely: no control in a name reorders the
// message around it or breaks it. Empty when there is nothing to say.
QString ToTell(const Outcome& outcome) {
    const QString message = outcome.Succeeded() ? outcome.WarningString() : outcome.ErrorString();
    QStringList lines = message.split(u'\n');
    for (QString& line : lines) line = QString::fromStdString(ShownSafely(line.toStdString()));
    return lines.join(u'\n');
}

// Empties a list and fills it with `items`, none selected, without firing its click handler.
void RefillList(QListWidget& list, const QStringList& items) {
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(items);
}

}  // namespace

// "Input UWP": starts a new input from whatever state the window is in.
void Form1::Command1_Click() {
    generator_.ClearWorld();
    Picture1->hide();
    RefillList(*List1, {});
    RefillList(*List2, {});
    SetReportButtonsEnabled(false);
    Label1->setEnabled(true);
    List1->setEnabled(true);
    SetHeading("Instructions");
    ShowText(*Text1, "Input World Population Exponent.");
    RefillList(*List1, kPopulationDigits);
}

// What both lists do first when an item is chosen: it stays alone in view, and the list and its
// caption are disabled. Gives the chosen text, or "" when no item is selected.
std::string Form1::TakeChoice(QListWidget& list, QLabel& caption) {
    const QString chosen = ChosenText(list);
    if (chosen.isEmpty()) return {};
    RefillList(list, {chosen});
    caption.setEnabled(false);
    list.setEnabled(false);
    return chosen.toStdString();
}

// A population digit is chosen.
void Form1::List1_Click() {
    std::string chosen = TakeChoice(*List1, *Label1);
    if (chosen.empty()) return;
    populationDigit_ = std::move(chosen);
    Label2->setEnabled(true);
    List2->setEnabled(true);
    ShowText(*Text1, "Input World Law Level.");
    RefillList(*List2, kLawLevels);
}

// A law level is chosen: the run starts, and ends by showing the report.
void Form1::List2_Click() {
    const std::string lawLevel = TakeChoice(*List2, *Label2);
    if (lawLevel.empty()) return;
    DisplayDetails(generator_.Run(populationDigit_, lawLevel));
}

// "Repeat UWP": a new run for the same two inputs.
void Form1::Command2_Click() {
    DisplayDetails(generator_.Repeat());
}

// "Save Details": the text box's contents, as the user may have edited them, to a file the user
// names. The window stays as it was, whatever happens.
void Form1::Command3_Click() {
    const QString fileName = dialogs_.AskSaveFileName(this);
    if (fileName.isEmpty()) return;
    // The progress window goes before any message comes up.
    const Outcome saved = [&] {
        const std::unique_ptr<Progress> progress =
            dialogs_.OpenProgress(this, "Save Details", "Saving the report...");
        return SaveReportFile(fileName, TextWithCrLf(*Text1), *progress);
    }();
    const QString toTell = ToTell(saved);
    if (!toTell.isEmpty()) dialogs_.ShowFailure(this, "Save Details", toTell);
}

// A save in place cut short leaves the file's earlier text in a copy: the user chooses to put it
// back, keep it under another name, delete it or decide later. Nothing is written without an
// answer, and the copy goes only once its text is safe elsewhere or the user deletes it.
void Form1::OfferInterruptedSaves() {
    for (InterruptedSave& save : InterruptedSave::Find()) {
        const QString message =
            QString(
                "A save of \"%1\" on %2 was interrupted, and the file may hold part of the "
                "new text.\nIts earlier text is kept in \"%3\".\nRestore puts it back into "
                "the file; Keep as saves it under another name; Discard deletes it.")
                .arg(QDir::toNativeSeparators(save.FileName()),
                     save.Began().toLocalTime().toString("yyyy-MM-dd 'at' HH:mm"),
                     QDir::toNativeSeparators(save.CopyName()));
        const InterruptedSaveChoice choice = dialogs_.AskAboutInterruptedSave(this, message);
        if (choice == InterruptedSaveChoice::Discard) save.Discard();
        if (choice == InterruptedSaveChoice::Discard || choice == InterruptedSaveChoice::Later) {
            continue;
        }
        const QString target = choice == InterruptedSaveChoice::Restore
                                   ? save.FileName()
                                   : dialogs_.AskSaveFileName(this);
        if (target.isEmpty()) continue;
        const Outcome saved = [&] {
            QFile copy(save.CopyName());
            const QByteArray earlier =
                copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
            if (copy.error() != QFileDevice::NoError) {
                return Outcome::Failed(
                    QString("The earlier text could not be read from \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(save.CopyName()), copy.errorString()));
            }
            const std::unique_ptr<Progress> progress =
                dialogs_.OpenProgress(this, "Interrupted save", "Saving the earlier text...");
            return SaveFileBytes("The earlier text", target, earlier, *progress);
        }();
        if (saved.Succeeded()) save.Discard();
        const QString toTell = ToTell(saved);
        if (!toTell.isEmpty()) dialogs_.ShowFailure(this, "Interrupted save", toTell);
    }
}

// "Print Details": the text box's contents to the default printer.
void Form1::Command4_Click() {
    const Outcome printed = printing_.Print(this, TextWithCrLf(*Text1));
    const QString toTell = ToTell(printed);
    if (!toTell.isEmpty()) dialogs_.ShowFailure(this, "Print Details", toTell);
}

// "Quit": ends the program at once; closing the only window ends it.
void Form1::Command5_Click() {
    close();
}

void Form1::DisplayDetails(const WorldProfile& world) {
    SetHeading("World Psionic Institutes Details");
    const std::string report = ComposeReportText(world);
    ShowText(*Text1, QString::fromStdString(report));
    SetReportButtonsEnabled(true);
}

void Form1::SetHeading(const QString& caption) {
    Label3->setText(caption);
    // The heading names the text box for a screen reader too.
    Text1->setAccessibleName(caption);
}

void Form1::SetReportButtonsEnabled(bool enabled) {
    Command2->setEnabled(enabled);
    Command3->setEnabled(enabled);
    Command4->setEnabled(enabled);
}

}  // namespace mindwell
