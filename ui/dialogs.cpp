// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace mindwell {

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

}  // namespace mindwell
