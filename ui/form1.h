// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the program's only window: it leads the user through the two inputs, runs the
// generator it owns and shows the report, which the user can roll again, save and print.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "dialogs.h"
#include "generator.h"
#include "printing.h"
#include "random_source.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mindwell {

class Form1 final : public QWidget {
    Q_OBJECT

public:
    // The window draws its rolls from `source`, opens its modal windows through `dialogs` and
    // prints through `printing`; all three belong to the caller and must outlive the window.
    Form1(RandomSource& source, Dialogs& dialogs, Printing& printing, QWidget* parent = nullptr);

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();

    void Command1_Click();
    void List1_Click();
    void List2_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // At start: offers the earlier text of each save into a file in place that was cut short.
    void OfferInterruptedSaves();
    // The last step of every run: shows the report of the profile the run returned, heading
    // first, then the composed text, then the buttons.
    void DisplayDetails(const WorldProfile& world);

    std::string TakeChoice(QListWidget& list, QLabel& caption);
    void SetHeading(const QString& caption);
    void SetReportButtonsEnabled(bool enabled);

    Generator generator_;
    Dialogs& dialogs_;
    Printing& printing_;
    // The population digit chosen in List1, for the run that the law-level choice starts.
    std::string populationDigit_;

    QLabel* Picture1 = nullptr;       // the title banner, on top of everything until "Input UWP"
    QLabel* Label1 = nullptr;         // "UWP Population", the caption of List1
    QListWidget* List1 = nullptr;     // population digits
    QLabel* Label2 = nullptr;         // "UWP Law Level", the caption of List2
    QListWidget* List2 = nullptr;     // law levels
    QLabel* Label3 = nullptr;         // heading over Text1: instructions or the report's title
    QPlainTextEdit* Text1 = nullptr;  // instructions, then the report; the user may edit it
    QPushButton* Command1 = nullptr;  // "Input UWP"
    QPushButton* Command2 = nullptr;  // "Repeat UWP"
    QPushButton* Command3 = nullptr;  // "Save Details"
    QPushButton* Command4 = nullptr;  // "Print Details"
    QPushButton* Command5 = nullptr;  // "Quit"
    QLabel* Label4 = nullptr;         // the author credit
    QLabel* Label5 = nullptr;         // the contact address
};

}  // namespace mindwell
