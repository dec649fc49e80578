// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>

#include "print_job.h"

namespace mindwell {

Outcome SystemPrinting::Print(QWidget* parent, const QString& crLfText) {
    PrintProgress progress;
    std::optional<Outcome> printed;
    const std::unique_ptr<QThread> job(
        QThread::create([&] { printed = PrintReportJob(crLfText, progress); }));

    // Window-modal, so that the window takes no other click while it prints.
    QProgressDialog dialog("Printing the report...", "Cancel", 0, 1000, parent);
    dialog.setWindowTitle("Print Details");
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog,
                     [&] { dialog.setValue(progress.Permille()); });
    // The dialog hides itself on Cancel; it stays up until the job has stopped.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        progress.Cancel();
        poll.stop();
        dialog.setLabelText("Cancelling...");
        dialog.show();
    });
    QEventLoop waiting;
    // Queued, as the signal comes from the job's thread: it reaches the loop once it runs.
    QObject::connect(job.get(), &QThread::finished, &waiting, &QEventLoop::quit);

    job->start();
    dialog.show();
    poll.start(100);
    waiting.exec();
    // The loop also ends when the program is quitting: the job is cancelled and waited for,
    // which its time limits bound.
    if (!job->isFinished()) progress.Cancel();
    job->wait();
    return *printed;
}

}  // namespace mindwell
