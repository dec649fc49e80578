// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of "Input UWP", list choices and "Repeat UWP" in the real window, with the heap
// measured after a warm-up and at the end: a run must not leave anything behind.
#include <QApplication>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "form1.h"
#include "heap_in_use.h"
#include "private_home.h"
#include "scripted_dialogs.h"
#include "scripted_printing.h"
#include "seeded_random_source.h"
#include "text_box_history.h"

namespace mindwell {

class WindowSoak : public QObject {
    Q_OBJECT

private slots:
    void heapStaysFlatAcrossRuns();
};

namespace {

int CyclesFromEnvironment() {
    const char* cycles = std::getenv("MINDWELL_SOAK_CYCLES");
    return cycles != nullptr ? std::atoi(cycles) : 10'000;
}

void Click(Form1& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
}

void Choose(Form1& window, const char* name, const char* item) {
    auto* list = window.findChild<QListWidget*>(name);
    QListWidgetItem* found = list->findItems(item, Qt::MatchExactly).value(0);
    QVERIFY(found != nullptr);
    list->scrollToItem(found);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found).center());
}

// "Input UWP", a population digit, a law level, then "Repeat UWP": two whole runs.
void Cycle(Form1& window, int cycle) {
    static constexpr std::array<const char*, 10> kDigits{"1", "2", "3", "4", "5",
                                                         "6", "7", "8", "9", "A"};
    static constexpr std::array<const char*, 10> kLaws{"1", "2", "3", "4", "5",
                                                       "6", "7", "8", "9", "A+"};
    Click(window, "Command1");
    Choose(window, "List1", kDigits[static_cast<std::size_t>(cycle) % kDigits.size()]);
    Choose(window, "List2", kLaws[static_cast<std::size_t>(cycle / 10) % kLaws.size()]);
    Click(window, "Command2");
    // What the event loop would do between a user's clicks: deliver the posted events.
    QCoreApplication::processEvents();
}

// The heap without the text box's Undo history, which has a limit of its own (checked apart),
// and whose size depends on where a measurement falls between two cuts of it: the text box's
// document is made afresh with the same text, as if the window had just shown it.
std::size_t HeapWithoutUndoHistory(QTextDocument& text) {
    text.setPlainText(text.toRawText());
    return HeapInUse();
}

}  // namespace

void WindowSoak::heapStaysFlatAcrossRuns() {
    const QString outside = testing::OutsidePrivateHome();
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    SeededRandomSource source(2026);
    ScriptedDialogs dialogs;
    ScriptedPrinting printing;
    Form1 window(source, dialogs, printing);
    window.show();
    QTextDocument& text = *window.findChild<QPlainTextEdit*>("Text1")->document();

    const int cycles = CyclesFromEnvironment();
    // Long enough for the Undo history to reach its limit: Qt keeps the room of its largest
    // history, which grows a little each time a history longer than any before is cut back.
    const int warmUp = std::min(2000, cycles / 5);
    for (int cycle = 0; cycle < warmUp; ++cycle) Cycle(window, cycle);
    const std::size_t before = HeapWithoutUndoHistory(text);
    std::size_t mostWithHistory = 0;
    int longestHistory = 0;
    for (int cycle = warmUp; cycle < cycles; ++cycle) {
        Cycle(window, cycle);
        longestHistory = std::max(longestHistory, text.availableUndoSteps());
        if (cycle % 50 == 0) mostWithHistory = std::max(mostWithHistory, HeapInUse());
    }
    const std::size_t after = HeapWithoutUndoHistory(text);

    qInfo(
        "%d cycles: heap in use %zu bytes after the warm-up, %zu at the end, without the Undo "
        "history; with it at most %zu, and at most %d undo commands",
        cycles, before, after, mostWithHistory, longestHistory);
    QVERIFY2(longestHistory <= kMostUndoCommands, "the Undo history grew past its limit");
    // About half a megabyte at its limit, for reports of some forty lines.
    constexpr std::size_t kMostForUndoHistory = std::size_t{1024} * 1024;
    QVERIFY2(mostWithHistory <= after + kMostForUndoHistory, "the Undo history took too much");
    // Qt's caches settle within some 16 KiB over 10,000 cycles; a run that leaked even one
    // small string would leave more than the 32 KiB allowed after a thousand.
    constexpr std::size_t kAllowedGrowth = 32 * std::size_t{1024};
    QVERIFY2(after <= before + kAllowedGrowth, "the heap grew across the runs");
}

}  // namespace mindwell

QTEST_MAIN(mindwell::WindowSoak)
#include "window_soak.moc"
