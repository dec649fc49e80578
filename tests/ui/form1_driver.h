// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window as a user does, clicking and typing, with rolls the test chooses, and
// reads back what the window shows.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "run_report.h"
#include "scripted_dialogs.h"
#include "scripted_printing.h"
#include "scripted_random_source.h"

namespace mindwell {

// A world with no institution, whatever the law level: every presence roll is a 13.
inline const std::vector<Roll> kNoInstitutes{{12, 2}, {12, 11}, {12, 11}, {12, 11}, {12, 11}};
// At law level "1": attitude 8, so targets 11 / 11 / 3 / 1, and only the commercial roll of 2
// succeeds; then one institute with two departments.
inline const std::vector<Roll> kCommercialOnly{
    {12, 8}, {12, 0}, {12, 11}, {12, 11}, {12, 11},  // attitude and presence
    {12, 6}, {12, 4}, {12, 9},  {12, 5},  {5, 4},    // SP, IR, AM, QI, ND
    {5, 1},  {5, 1},  {9, 2},   {9, 7},              // departments and their qualities
};

class Form1Driver {
public:
    // The window prints on a scripted printer, or on `printing` when one is given; its dialogs
    // answer as `atStart` says from its start, where it offers the saves an earlier run could not
    // finish.
    Form1Driver();
    explicit Form1Driver(Printing& printing);
    explicit Form1Driver(ScriptedDialogs atStart);

    Form1& Window() { return *window_; }
    ScriptedDialogs& Modal() { return dialogs_; }
    ScriptedPrinting& Printer() { return printing_; }
    template <typename Widget>
    Widget* Control(const QString& name) const {
        auto* control = window_->findChild<Widget*>(name);
        Q_ASSERT_X(control, "Form1Driver", qPrintable(name));
        return control;
    }

    // Steps separated by commas: "input" and "repeat" click those buttons, "pop:3" and
    // "law:A+" click that item of a list. Each run plays `rolls`.
    void Run(const QString& steps, const std::vector<Roll>& rolls = kNoInstitutes);
    void Play(const std::vector<Roll>& rolls);
    void Click(const QString& name);
    void Choose(const QString& list, const QString& item);
    void PressKeys(std::initializer_list<Qt::Key> keys);
    void FocusOn(const QString& name);
    // Types into the focused control, one key press for each character, any character at all.
    void Type(const QString& text);

    QString FocusName() const;
    QString Caption(const QString& name) const;
    QStringList Items(const QString& list) const;
    // What Text1 holds, with CR LF line ends.
    QString Text1() const;
    // The report of the last run the driver made.
    QString LastReport() const;

private:
    Form1Driver(ScriptedDialogs atStart, Printing* printing);

    ScriptedRandomSource source_;
    ScriptedDialogs dialogs_;
    ScriptedPrinting printing_;
    std::unique_ptr<Form1> window_;
    std::vector<Roll> lastRolls_;
};

}  // namespace mindwell
