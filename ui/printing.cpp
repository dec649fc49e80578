// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "print_job.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <optional>

namespace mindwell {

Outcome SystemPrinting::Print(QWidget* parent, const QString& crLfText) {
    std::optional<Outcome> printed;
    QEventLoop waiting;
    PrintJob job(crLfText, deadline_, [&](const Outcome& outcome) {
        printed = outcome;
        waiting.quit();
    });

    // Window-modal, so that the window takes no other click while it prints.
    QProgressDialog dialog("Printing the report...", "Cancel", 0, 1000, parent);
    dialog.setWindowTitle("Print Details");
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] { dialog.setValue(job.Permille()); });
    // The dialog hides itself on Cancel; it stays up, and the window closed to clicks, until the
    // job has ended, which withdrawing a job already made may take up to a second.
    QObject::connect(&dialog, &QProgressDialog::canceled, &job, [&] {
        poll.stop();
        dialog.setLabelText("Cancelling...");
        dialog.show();
        job.Cancel();
    });

    // The job may have ended already, when the print commands cannot be run at all.
    if (!printed) {
        dialog.show();
        poll.start(100);
        waiting.exec();
    }
    // The loop also ends when the program is quitting: the job is ended with it.
    return printed ? *printed : job.EndAtQuit();
}

}  // namespace mindwell
