// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt test program whose scripts of rolls do not fit their runs, as after a change to a rule that
// reads one roll more or one fewer. Its test in tests/ui/CMakeLists.txt expects each such test
// function to fail with the script's message, and the program to run on to its last function.
#include <QObject>
#include <QtTest>

#include <vector>

#include "form1_driver.h"
#include "private_home.h"

namespace mindwell {

class ScriptedRollFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString outside = testing::OutsidePrivateHome();
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    // The window's run asks for a roll more than the script holds, inside its click handler.
    void windowRunsOutOfRolls() {
        Form1Driver window;
        window.Run("input,pop:6,law:1", {{12, 8}});
        QCOMPARE(window.Items("List2"), QStringList{"1"});
    }

    void diceLeftUnplayed() {
        std::vector<Roll> rolls = kCommercialOnly;
        rolls.push_back({12, 0});
        Form1Driver window;
        window.Run("input,pop:6,law:1", rolls);
        QCOMPARE(window.Text1(), window.LastReport());
    }

    void laterFunctionsRun() {
        Form1Driver window;
        window.Run("input,pop:6,law:1", kCommercialOnly);
        QCOMPARE(window.Text1(), window.LastReport());
    }
};

}  // namespace mindwell

QTEST_MAIN(mindwell::ScriptedRollFaults)
#include "scripted_roll_faults.moc"
