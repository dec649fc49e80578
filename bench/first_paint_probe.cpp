// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt widget program with LD_PRELOAD, so that the program itself needs no hook:
// once the first window has been painted and its frame handed to the screen, the probe writes
// the time (CLOCK_MONOTONIC, in nanoseconds) to the file named by MINDWELL_BENCH_PAINT_FILE and
// ends the program.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void ReportAndQuit() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (const char* path = std::getenv("MINDWELL_BENCH_PAINT_FILE")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fclose(file);
        }
    }
    QCoreApplication::exit(0);
}

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType()) {
            seen_ = true;
            // The whole window is painted and flushed while this event is handled; a zero timer
            // fires once that is done.
            QTimer::singleShot(0, ReportAndQuit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
