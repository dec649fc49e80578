// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// save_killed_at_step FILE SIZE STEP: saves a report of SIZE characters into FILE as "Save
// Details" does, and is killed by SIGKILL at step STEP of the save's progress, as a program is
// ended at once by the system or a power cut. Exits 1 if the save ends before that step.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>

#include "progress.h"
#include "report_file.h"

namespace {

class KilledAtStep final : public mindwell::Progress {
public:
    explicit KilledAtStep(int step) : step_(step) {}
    bool Advance(qint64 /*done*/, qint64 /*total*/) override {
        if (++steps_ == step_) kill(getpid(), SIGKILL);
        return true;
    }

private:
    int step_;
    int steps_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) return 2;
    KilledAtStep progress(arguments.at(3).toInt());
    mindwell::SaveReportFile(arguments.at(1), QString(arguments.at(2).toInt(), QChar('n')),
                             progress);
    return 1;
}
