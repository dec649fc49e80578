// Thousands of "Input UWP", list choices and "Repeat UWP" in the real window, with the heap
// measured after a warm-up and at the end: a run must not leave anything behind.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstdlib>

#include "form1.h"
#include "heap_in_use.h"
#include "scripted_dialogs.h"
#include "seeded_random_source.h"

namespace mindwell {
namespace {

int CyclesFromEnvironment() {
    const char* cycles = std::getenv("MINDWELL_SOAK_CYCLES");
    return cycles != nullptr ? std::atoi(cycles) : 10'000;
}

class WindowSoak : public QObject {
    Q_OBJECT

private slots:
    void heapStaysFlatAcrossRuns() {
        SeededRandomSource source(2026);
        ScriptedDialogs dialogs;
        Form1 window(source, dialogs);
        window.show();
        window_ = &window;

        const int cycles = CyclesFromEnvironment();
        const int warmUp = std::min(200, cycles / 5);
        for (int cycle = 0; cycle < warmUp; ++cycle) Cycle(cycle);
        const std::size_t before = HeapInUse();
        for (int cycle = warmUp; cycle < cycles; ++cycle) Cycle(cycle);
        const std::size_t after = HeapInUse();

        qInfo("%d cycles: heap in use %zu bytes after the warm-up, %zu at the end", cycles, before,
              after);
        // Qt's caches settle within some 16 KiB over 10,000 cycles; a run that leaked even one
        // small string would leave more than the 32 KiB allowed after a thousand.
        QVERIFY2(after <= before + 32 * 1024, "the heap grew across the runs");
    }

private:
    // "Input UWP", a population digit, a law level, then "Repeat UWP": two whole runs.
    void Cycle(int cycle) {
        static constexpr std::array<const char*, 10> kDigits{"1", "2", "3", "4", "5",
                                                             "6", "7", "8", "9", "A"};
        static constexpr std::array<const char*, 10> kLaws{"1", "2", "3", "4", "5",
                                                           "6", "7", "8", "9", "A+"};
        Click("Command1");
        Choose("List1", kDigits[static_cast<std::size_t>(cycle) % kDigits.size()]);
        Choose("List2", kLaws[static_cast<std::size_t>(cycle / 10) % kLaws.size()]);
        Click("Command2");
        // What the event loop would do between a user's clicks: deliver the posted events.
        QCoreApplication::processEvents();
    }

    void Click(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    void Choose(const char* name, const char* item) {
        auto* list = window_->findChild<QListWidget*>(name);
        QListWidgetItem* found = list->findItems(item, Qt::MatchExactly).value(0);
        QVERIFY(found != nullptr);
        list->scrollToItem(found);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found).center());
    }

    Form1* window_ = nullptr;
};

}  // namespace
}  // namespace mindwell

QTEST_MAIN(mindwell::WindowSoak)
#include "window_soak.moc"
