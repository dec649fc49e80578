// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows the program opens. The window asks through this interface, so that tests
// give the answers instead of a person and never block on a modal window.
#pragma once

#include <QString>

#include <memory>

#include "progress.h"

class QFileDialog;
class QWidget;

namespace mindwell {

// What the user does with the earlier text of a save that was cut short.
enum class InterruptedSaveChoice {
    Restore,  // put it back into the file
    KeepAs,   // save it under a name the user gives
    Discard,  // delete it
    Later,    // leave it, to be offered again at the next start
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The file name chosen in a save dialog for text files, or "" when the user cancels.
    virtual QString AskSaveFileName(QWidget* parent) = 0;
    // Tells the user that something failed, and returns once the user has read it. The message is
    // shown as plain text, whatever it holds.
    virtual void ShowFailure(QWidget* parent, const QString& title, const QString& message) = 0;
    // A progress window over `parent` for a task that may take long, with Cancel: the window
    // takes no click while it is up, and it comes up only once the task looks set to take more
    // than a second. It closes when the returned object goes.
    virtual std::unique_ptr<Progress> OpenProgress(QWidget* parent, const QString& title,
                                                   const QString& label) = 0;
    // Tells the user, in plain text, that a save was cut short and its file's earlier text kept,
    // and asks what to do with it; closing the question leaves it for later.
    virtual InterruptedSaveChoice AskAboutInterruptedSave(QWidget* parent,
                                                          const QString& message) = 0;
};

// The real dialogs, made when first needed.
class SystemDialogs final : public Dialogs {
public:
    QString AskSaveFileName(QWidget* parent) override;
    void ShowFailure(QWidget* parent, const QString& title, const QString& message) override;
    std::unique_ptr<Progress> OpenProgress(QWidget* parent, const QString& title,
                                           const QString& label) override;
    InterruptedSaveChoice AskAboutInterruptedSave(QWidget* parent, const QString& message) override;
};

// Sets up CommonDialog1, the save dialog: one filter for text files, matched without regard to
// case, and no extension added to the name the user gives.
void SetUpSaveDialog(QFileDialog& dialog);

}  // namespace mindwell
