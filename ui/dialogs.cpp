// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace mindwell {
namespace {

class ProgressWindow final : public Progress {
public:
    ProgressWindow(QWidget* parent, const QString& title, const QString& label)
        : dialog_(label, "Cancel", 0, kSteps, parent) {
        dialog_.setWindowTitle(title);
        // Window-modal, so that the window takes no other click while the task runs.
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(1000);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }

    // Once the dialog is up, each step also handles the window's events: it repaints and
    // Cancel can be clicked.
    bool Advance(qint64 done, qint64 total) override {
        dialog_.setValue(total > 0 ? static_cast<int>(done * kSteps / total) : kSteps);
        return !dialog_.wasCanceled();
    }

private:
    static constexpr int kSteps = 100'000;
    QProgressDialog dialog_;
};

}  // namespace

void SetUpSaveDialog(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop: its filter ignores case, so "notes.txt" shows as well as
    // "NOTES.TXT", which a native dialog may not do.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter("Text files (*.TXT)");
    dialog.setDefaultSuffix(QString());
}

QString SystemDialogs::AskSaveFileName(QWidget* parent) {
    // A new dialog each time, so that a cancel never hands back an earlier name.
    QFileDialog dialog(parent);
    SetUpSaveDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void SystemDialogs::ShowFailure(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    // Messages hold file names, printer names and reasons from outside, shown as they are: a
    // name such as "<h1>HUGE" must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::unique_ptr<Progress> SystemDialogs::OpenProgress(QWidget* parent, const QString& title,
                                                      const QString& label) {
    return std::make_unique<ProgressWindow>(parent, title, label);
}

InterruptedSaveChoice SystemDialogs::AskAboutInterruptedSave(QWidget* parent,
                                                             const QString& message) {
    QMessageBox box(QMessageBox::Warning, "Interrupted save", message, QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    const QAbstractButton* restore = box.addButton("Restore", QMessageBox::AcceptRole);
    const QAbstractButton* keepAs = box.addButton("Keep as...", QMessageBox::ActionRole);
    const QAbstractButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
    // Escape and the window's close button keep the copy, to be offered again.
    box.setEscapeButton(box.addButton("Later", QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == restore) return InterruptedSaveChoice::Restore;
    if (box.clickedButton() == keepAs) return InterruptedSaveChoice::KeepAs;
    if (box.clickedButton() == discard) return InterruptedSaveChoice::Discard;
    return InterruptedSaveChoice::Later;
}

}  // namespace mindwell
