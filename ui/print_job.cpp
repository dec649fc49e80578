// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_job.h"

#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>

#include "print_command_answers.h"
#include "report_pages.h"

namespace mindwell {
namespace {

constexpr const char* kTitle = "Mindwell report";
// Finding the printer and its paper comes first, then the layout, which takes most of the time,
// then handing the pages over.
constexpr int kPaperFoundPermille = 50;
constexpr int kLaidOutPermille = 900;
constexpr int kSentPermille = 950;

Outcome NotPrinted(const QString& reason) {
    return Outcome::Failed(QString("The report was not printed: %1.").arg(reason));
}

// `what`, with `why` after it in brackets where there is one.
QString Because(const QString& what, const QString& why) {
    return why.isEmpty() ? what : QString("%1 (%2)").arg(what, why);
}

QString NotRun(const QString& program, const QString& why) {
    return Because(QString("the system's print command %1 could not be run").arg(program), why);
}

// Appends to `kept` what of `read` fits within kKeptOutputBytes.
void Keep(QByteArray& kept, const QByteArray& read) {
    const qsizetype room = std::max(kKeptOutputBytes - kept.size(), qsizetype{0});
    kept.append(read.first(std::min(read.size(), room)));
}

// Each print command answers in the C locale, whatever the user's language, for its answers are
// read as that words them; names and reasons come in UTF-8. They read nothing from the program.
void PrepareCommand(QProcess& command) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    command.setProcessEnvironment(environment);
    command.setStandardInputFile(QProcess::nullDevice());
}

}  // namespace

PrintJob::PrintJob(QString crLfText, std::chrono::milliseconds deadline, Finished finished)
    : text_(std::move(crLfText)), finished_(std::move(finished)) {
    deadline_.setSingleShot(true);
    // Never early: a coarse timer may fire some hundreds of milliseconds before its time.
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (withdrawing_) {
            EndCommand();
            Finish(NotWithdrawn("the print service does not answer"));
        } else if (command_) {
            Abandon(NotPrinted("the print service does not answer"));
        } else {
            Abandon(NotPrinted("its pages took longer to make than a print may take"));
        }
    });
    deadline_.start(deadline);
    Run("lpstat", {"-d"}, &PrintJob::FoundPrinter);
}

PrintJob::~PrintJob() {
    EndCommand();
    StopLayout();
}

void PrintJob::Cancel() {
    Abandon(NotPrinted("printing was cancelled"));
}

void PrintJob::Run(const QString& program, const QStringList& arguments, Step next) {
    command_ = std::make_unique<QProcess>();
    QProcess* command = command_.get();
    PrepareCommand(*command);
    output_.clear();
    errors_.clear();
    connect(command, &QProcess::readyReadStandardOutput, this,
            [this, command] { Keep(output_, command->readAllStandardOutput()); });
    connect(command, &QProcess::readyReadStandardError, this,
            [this, command] { Keep(errors_, command->readAllStandardError()); });
    connect(command, &QProcess::finished, this,
            [this, command, next](int exitCode, QProcess::ExitStatus status) {
                Keep(output_, command->readAllStandardOutput());
                Keep(errors_, command->readAllStandardError());
                const Answer answer{status == QProcess::NormalExit && exitCode == 0,
                                    QString::fromUtf8(output_), QString::fromUtf8(errors_)};
                // Deleted once its own signal has been handled.
                command_.release()->deleteLater();
                (this->*next)(answer);
            });
    // A command that crashed or was killed ends as well, which `finished` tells.
    connect(command, &QProcess::errorOccurred, this, [this, command, program](auto error) {
        if (error != QProcess::FailedToStart) return;
        const QString why = NotRun(program, command->errorString());
        command_.release()->deleteLater();
        Finish(withdrawing_ ? NotWithdrawn(why) : NotPrinted(why));
    });
    command->start(program, arguments);
}

void PrintJob::FoundPrinter(const Answer& answer) {
    printer_ = DefaultPrinter(answer.output);
    if (!answer.succeeded || printer_.isEmpty()) {
        Finish(NotPrinted("no printer is set up, or the print service cannot be reached"));
        return;
    }
    Run("lpoptions", {"-p", printer_}, &PrintJob::FoundPaper);
}

void PrintJob::FoundPaper(const Answer& answer) {
    paper_ = PrinterPaper(answer.succeeded ? answer.output : QString(), QLocale());
    permille_ = kPaperFoundPermille;
    if (!pdf_.open()) {
        Finish(NotPrinted(Because("its pages could not be made", pdf_.errorString())));
        return;
    }
    layout_.reset(QThread::create([this] {
        QPdfWriter writer(&pdf_);
        writer.setTitle(kTitle);
        writer.setCreator("Mindwell");
        writer.setPageLayout(QPageLayout(paper_, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        laidOut_ = PaintReportPages(writer, text_, [this](double doneShare) {
            permille_ = kPaperFoundPermille +
                        static_cast<int>(doneShare * (kLaidOutPermille - kPaperFoundPermille));
            return !layoutCancelled_;
        });
    }));
    connect(layout_.get(), &QThread::finished, this, &PrintJob::LaidOut);
    layout_->start();
}

void PrintJob::LaidOut() {
    // The layout's end may be queued behind the job's own end.
    if (done_ || !laidOut_) return;
    layout_.reset();
    if (!pdf_.flush()) {
        Finish(NotPrinted(Because("its pages could not be made", pdf_.errorString())));
        return;
    }
    permille_ = kLaidOutPermille;
    Run("lp", {"-d", printer_, "-t", kTitle, pdf_.fileName()}, &PrintJob::Sent);
}

void PrintJob::Sent(const Answer& answer) {
    if (!answer.succeeded) {
        Finish(NotPrinted(Because(QString("\"%1\" did not take the job").arg(printer_),
                                  CommandError(answer.errors))));
        return;
    }
    // lp and lpstat name a printer without the instance that lp may be given after a slash.
    const QString queue = printer_.section('/', 0, 0);
    jobId_ = RequestId(answer.output, queue);
    if (jobId_.isEmpty()) {
        // A job may have been made, but there is none to follow or withdraw.
        Finish(Outcome::Failed(
            QString("The report may not have been printed: \"%1\" named no job for it.")
                .arg(printer_)));
        return;
    }
    permille_ = kSentPermille;
    Run("lpstat", {"-p", queue}, &PrintJob::FoundPrinterState);
}

void PrintJob::FoundPrinterState(const Answer& answer) {
    const std::optional<QString> stopped =
        answer.succeeded ? StoppedReason(answer.output) : std::nullopt;
    if (!stopped) {
        Finish(Outcome::Done());
        return;
    }
    Finish(Outcome::DoneWithWarning(
        QString("The report was sent to \"%1\", but %2: it prints once the printer is started "
                "again.")
            .arg(printer_, Because("the printer is stopped", *stopped))));
}

void PrintJob::Abandon(const Outcome& outcome) {
    if (done_ || withdrawing_) return;
    EndCommand();
    StopLayout();
    if (jobId_.isEmpty()) {
        Finish(outcome);
        return;
    }
    withdrawing_ = true;
    abandonedWith_ = outcome;
    deadline_.start(kWithdrawDeadline);
    Run("cancel", {jobId_}, &PrintJob::Withdrawn);
}

void PrintJob::Withdrawn(const Answer& answer) {
    Finish(answer.succeeded ? abandonedWith_ : NotWithdrawn(CommandError(answer.errors)));
}

Outcome PrintJob::EndAtQuit() {
    done_ = true;
    deadline_.stop();
    EndCommand();
    StopLayout();
    if (jobId_.isEmpty()) return NotPrinted("the program quit");
    // The program cannot wait on its event loop any more: the job is withdrawn here and now.
    QProcess cancel;
    PrepareCommand(cancel);
    cancel.setStandardOutputFile(QProcess::nullDevice());
    cancel.setStandardErrorFile(QProcess::nullDevice());
    cancel.start("cancel", {jobId_});
    if (!cancel.waitForFinished(static_cast<int>(kWithdrawDeadline.count()))) {
        const QString why = cancel.error() == QProcess::FailedToStart
                                ? NotRun("cancel", cancel.errorString())
                                : QString("the print service does not answer");
        cancel.kill();
        cancel.waitForFinished();
        return NotWithdrawn(why);
    }
    const bool withdrawn = cancel.exitStatus() == QProcess::NormalExit && cancel.exitCode() == 0;
    return withdrawn ? NotPrinted("the program quit") : NotWithdrawn("cancel failed");
}

Outcome PrintJob::NotWithdrawn(const QString& why) const {
    return Outcome::Failed(
        QString("The report may still print: printing was stopped, but \"%1\" already held the "
                "job %2, which could not be withdrawn%3.")
            .arg(printer_, jobId_, why.isEmpty() ? QString() : QString(" (%1)").arg(why)));
}

void PrintJob::Finish(const Outcome& outcome) {
    if (done_) return;
    done_ = true;
    deadline_.stop();
    EndCommand();
    StopLayout();
    permille_ = 1000;
    finished_(outcome);
}

void PrintJob::EndCommand() {
    if (!command_) return;
    command_->disconnect(this);
    command_->kill();
    command_->waitForFinished();
    command_.reset();
}

void PrintJob::StopLayout() {
    if (!layout_) return;
    layoutCancelled_ = true;
    // It stops at the next line.
    layout_->wait();
    layout_.reset();
}

}  // namespace mindwell
