// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One print job of the report on the default printer, through the system's print commands (lp
// and its companions from CUPS) run as child processes on the calling thread's event loop, so
// that nothing in the program ever waits on the print service: a deadline or a cancel ends the
// job at once by ending the command.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPageSize>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "outcome.h"

class QThread;

namespace mindwell {

// How long withdrawing a job that the print service already holds may take: within a second, the
// time a cancelled print may take to end.
inline constexpr std::chrono::milliseconds kWithdrawDeadline = std::chrono::milliseconds(900);

// How much of each of a command's outputs is kept: the answers read are a line or two (lpoptions
// lists a printer's options on one line, a KB or two), and an error message is shown a few lines
// long; the rest is read and dropped as it comes, so that a command that writes without end costs
// neither memory nor time.
inline constexpr qsizetype kKeptOutputBytes = 8192;

class PrintJob final : public QObject {
    Q_OBJECT

public:
    using Finished = std::function<void(const Outcome& outcome)>;

    // Starts printing one empty line, then `crLfText`, on the default printer: finds the printer
    // and its paper, lays the pages out as a PDF document on a thread of their own and hands it to
    // lp. `finished` is called once, when the job is in the queue, failed, ran past `deadline` or
    // was cancelled.
    PrintJob(QString crLfText, std::chrono::milliseconds deadline, Finished finished);
    // Ends whatever still runs.
    ~PrintJob() override;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Ends the job as soon as it can: the command that runs is ended, and a job already made is
    // withdrawn.
    void Cancel();
    // The share of the work done, 0 to 1000.
    int Permille() const { return permille_; }
    // Ends the job at once, as the program quits, and tells how it ended: the command that runs
    // is ended, and a job already made is withdrawn, which may take up to kWithdrawDeadline. Not
    // to be called once the job has finished.
    Outcome EndAtQuit();

private:
    // What a command printed, and whether it succeeded.
    struct Answer {
        bool succeeded;
        QString output;
        QString errors;
    };
    using Step = void (PrintJob::*)(const Answer& answer);

    void Run(const QString& program, const QStringList& arguments, Step next);
    void FoundPrinter(const Answer& answer);
    void FoundPaper(const Answer& answer);
    void LaidOut();
    void Sent(const Answer& answer);
    void FoundPrinterState(const Answer& answer);
    // Ends the job with `outcome`, first withdrawing a job the print service holds.
    void Abandon(const Outcome& outcome);
    void Withdrawn(const Answer& answer);
    Outcome NotWithdrawn(const QString& why) const;
    void Finish(const Outcome& outcome);
    void EndCommand();
    void StopLayout();

    QString text_;
    Finished finished_;
    bool done_ = false;
    QTimer deadline_;
    std::unique_ptr<QProcess> command_;
    // What the command that runs printed so far, each cut at kKeptOutputBytes.
    QByteArray output_;
    QByteArray errors_;
    QString printer_;
    QPageSize paper_;
    QTemporaryFile pdf_;
    std::unique_ptr<QThread> layout_;
    std::atomic<bool> layoutCancelled_ = false;
    std::atomic<int> permille_ = 0;
    bool laidOut_ = false;
    // The print service's id for the job, once lp has made it.
    QString jobId_;
    bool withdrawing_ = false;
    // What the job ends with once its withdrawal has ended.
    Outcome abandonedWith_ = Outcome::Done();
};

}  // namespace mindwell
