// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's answer to clicks, in this process, on the platform that QT_QPA_PLATFORM names: a
// law-level click until the report is painted, and 10,000 "Repeat UWP" clicks, each until its
// report is painted, with the resident memory after the first thousand and after the last.
//
// window_click_bench PLATFORM_LABEL [REPEATS]
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "dialogs.h"
#include "form1.h"
#include "printing.h"
#include "program_random_source.h"
#include "result_table.h"

namespace mindwell::bench {
namespace {

// Counts the paint events of one widget: a report is shown once Text1's viewport has painted it.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*object*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct ClickTime {
    double wall = 0;  // milliseconds
    double cpu = 0;   // milliseconds
};

class ClickTimer {
public:
    explicit ClickTimer(Form1& window)
        : window_(window),
          text1_(window.findChild<QPlainTextEdit*>("Text1")),
          painted_(text1_->viewport()) {}

    // From the click to the end of the paint that shows its result: the wall time, and the CPU
    // time of this thread, which leaves out the time the machine's other work took the core away.
    template <typename Click>
    ClickTime Time(Click click) {
        const int paintsBefore = painted_.Paints();
        const auto started = std::chrono::steady_clock::now();
        const double cpuStarted = ThreadCpuMilliseconds();
        click();
        // The event filter counts the paints that processEvents() delivers.
        // cppcheck-suppress knownConditionTrueFalse
        while (painted_.Paints() == paintsBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - started;
        return {elapsed.count(), ThreadCpuMilliseconds() - cpuStarted};
    }

    void ClickButton(const char* name) {
        QTest::mouseClick(window_.findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void Choose(const char* listName, const QString& item) {
        auto* list = window_.findChild<QListWidget*>(listName);
        QListWidgetItem* found = list->findItems(item, Qt::MatchExactly).value(0);
        list->scrollToItem(found);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found).center());
    }

private:
    Form1& window_;
    QPlainTextEdit* text1_;
    PaintCounter painted_;
};

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::string Slowest(const std::vector<double>& milliseconds) {
    const auto over = std::count_if(milliseconds.begin(), milliseconds.end(),
                                    [](double value) { return value >= 2; });
    return "max " + Fixed(*std::max_element(milliseconds.begin(), milliseconds.end()), 2) +
           " ms, " + std::to_string(over) + " at 2 ms or more";
}

// Two rows: wall time, which the target is about, and CPU time, which shows whether a slow click
// was the program's work or the machine's other load.
void PrintClicks(const std::string& what, const std::vector<double>& wall,
                 const std::vector<double>& cpu) {
    const bool wallMet = *std::max_element(wall.begin(), wall.end()) < 2;
    const bool cpuMet = *std::max_element(cpu.begin(), cpu.end()) < 2;
    PrintRow(
        what + ", wall time",
        Fixed(Median(wall), 2) + " ms; 99th percentile " + Fixed(Percentile(wall, 0.99), 2) + " ms",
        Slowest(wall), "-", "< 2 ms each", wallMet ? "met" : "missed by the slowest");
    PrintRow(
        what + ", CPU time",
        Fixed(Median(cpu), 2) + " ms; 99th percentile " + Fixed(Percentile(cpu, 0.99), 2) + " ms",
        Slowest(cpu), "-", "< 2 ms each", cpuMet ? "met" : "missed by the slowest");
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell;
    using namespace mindwell::bench;
    QApplication application(argc, argv);
    const std::string platform = argc > 1 ? argv[1] : "offscreen";
    const int repeats = argc > 2 ? std::stoi(argv[2]) : 10'000;

    ProgramRandomSource source;
    SystemDialogs dialogs;
    SystemPrinting printing;
    Form1 window(source, dialogs, printing);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "window_click_bench: the window was never shown\n");
        return 1;
    }
    ClickTimer timer(window);

    // A law-level click: "Input UWP", population A, then the timed click on law level 5.
    std::vector<double> lawWall, lawCpu;
    for (int run = 0; run < 101; ++run) {
        timer.Time([&] { timer.ClickButton("Command1"); });
        timer.Time([&] { timer.Choose("List1", "A"); });
        const ClickTime law = timer.Time([&] { timer.Choose("List2", "5"); });
        lawWall.push_back(law.wall);
        lawCpu.push_back(law.cpu);
    }

    // Written before the clicks, so that this program's own record of them does not show as the
    // window's memory growing: 16 bytes a click.
    std::vector<double> repeatWall(static_cast<std::size_t>(repeats));
    std::vector<double> repeatCpu(static_cast<std::size_t>(repeats));
    long kilobytesAfterThousand = 0;
    for (int click = 1; click <= repeats; ++click) {
        const ClickTime repeat = timer.Time([&] { timer.ClickButton("Command2"); });
        repeatWall[static_cast<std::size_t>(click - 1)] = repeat.wall;
        repeatCpu[static_cast<std::size_t>(click - 1)] = repeat.cpu;
        if (click == 1'000) kilobytesAfterThousand = ResidentKilobytes();
    }
    const long kilobytesAtEnd = ResidentKilobytes();

    PrintClicks("law-level click to report shown, " + platform + ", 101 clicks", lawWall, lawCpu);
    PrintClicks("Repeat UWP click to report shown, " + platform + ", " + std::to_string(repeats) +
                    " clicks",
                repeatWall, repeatCpu);
    const double growth =
        static_cast<double>(kilobytesAtEnd) / static_cast<double>(kilobytesAfterThousand);
    PrintRow("Repeat UWP resident memory, " + platform,
             Fixed(static_cast<double>(kilobytesAtEnd) / 1024, 1) + " MB after the last click",
             Fixed(static_cast<double>(kilobytesAfterThousand) / 1024, 1) + " MB after click 1,000",
             Fixed(growth, 3) + "x", "flat", growth <= 1.01 ? "met" : "missed");
    return 0;
}
