// Thousands of "Input UWP", list choices and "Repeat UWP" in the real window, with the heap
// measured after a warm-up and at the end: a run must not leave anything behind.
#include <QApplication>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "form1.h"
#include "heap_in_use.h"
#include "private_home.h"
#include "scripted_dialogs.h"
#include "scripted_printing.h"
#include "seeded_random_source.h"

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

}  // namespace

void WindowSoak::heapStaysFlatAcrossRuns() {
    const QString outside = testing::OutsidePrivateHome();
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    SeededRandomSource source(2026);
    ScriptedDialogs dialogs;
    ScriptedPrinting printing;
    Form1 window(source, dialogs, printing);
    window.show();

    const int cycles = CyclesFromEnvironment();
    const int warmUp = std::min(200, cycles / 5);
    for (int cycle = 0; cycle < warmUp; ++cycle) Cycle(window, cycle);
    const std::size_t before = HeapInUse();
    for (int cycle = warmUp; cycle < cycles; ++cycle) Cycle(window, cycle);
    const std::size_t after = HeapInUse();

    qInfo("%d cycles: heap in use %zu bytes after the warm-up, %zu at the end", cycles, before,
          after);
    // Qt's caches settle within some 16 KiB over 10,000 cycles; a run that leaked even one
    // small string would leave more than the 32 KiB allowed after a thousand.
    constexpr std::size_t kAllowedGrowth = 32 * std::size_t{1024};
    QVERIFY2(after <= before + kAllowedGrowth, "the heap grew across the runs");
}

}  // namespace mindwell

QTEST_MAIN(mindwell::WindowSoak)
#include "window_soak.moc"
