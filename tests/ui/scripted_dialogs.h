// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that answer as the test says and remember what they were asked, so that tests never
// block on a modal window.
#pragma once

#include <QString>
#include <QStringList>

#include "dialogs.h"

namespace mindwell {

class ScriptedDialogs final : public Dialogs {
public:
    // The name the next save dialog returns; once used, the next one is cancelled ("").
    QString nextFileName;
    int saveDialogsShown = 0;
    // Every failure shown, as "title: message".
    QStringList failures;

    QString AskSaveFileName(QWidget* /*parent*/) override {
        ++saveDialogsShown;
        QString answer;
        answer.swap(nextFileName);
        return answer;
    }
    void ShowFailure(QWidget* /*parent*/, const QString& title, const QString& message) override {
        failures << title + ": " + message;
    }
};

}  // namespace mindwell
