// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that answer as the test says and remember what they were asked, so that tests never
// block on a modal window.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "dialogs.h"

namespace mindwell {

class ScriptedDialogs final : public Dialogs {
public:
    // The name the next save dialog returns; once used, the next one is cancelled ("").
    QString nextFileName;
    int saveDialogsShown = 0;
    // Every failure shown, as "title: message".
    QStringList failures;
    // The steps told to progress windows so far, and the step whose Cancel the user clicks (0:
    // none).
    int progressSteps = 0;
    int cancelAtStep = 0;
    // The answers to the questions about interrupted saves, in order: once they run out, each is
    // left for later. The messages of the questions asked so far.
    std::vector<InterruptedSaveChoice> interruptedSaveAnswers;
    QStringList interruptedSavesAsked;

    QString AskSaveFileName(QWidget* /*parent*/) override {
        ++saveDialogsShown;
        QString answer;
        answer.swap(nextFileName);
        return answer;
    }
    void ShowFailure(QWidget* /*parent*/, const QString& title, const QString& message) override {
        failures << title + ": " + message;
    }
    std::unique_ptr<Progress> OpenProgress(QWidget* /*parent*/, const QString& /*title*/,
                                           const QString& /*label*/) override {
        return std::make_unique<Steps>(*this);
    }
    InterruptedSaveChoice AskAboutInterruptedSave(QWidget* /*parent*/,
                                                  const QString& message) override {
        interruptedSavesAsked << message;
        if (interruptedSaveAnswers.empty()) return InterruptedSaveChoice::Later;
        const InterruptedSaveChoice answer = interruptedSaveAnswers.front();
        interruptedSaveAnswers.erase(interruptedSaveAnswers.begin());
        return answer;
    }

private:
    class Steps final : public Progress {
    public:
        explicit Steps(ScriptedDialogs& dialogs) : dialogs_(dialogs) {}
        bool Advance(qint64 /*done*/, qint64 /*total*/) override {
            return ++dialogs_.progressSteps != dialogs_.cancelAtStep;
        }

    private:
        ScriptedDialogs& dialogs_;
    };
};

}  // namespace mindwell
