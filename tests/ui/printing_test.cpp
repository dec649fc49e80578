// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Details" through the real window and the system's print commands: against the CUPS
// scheduler that the test fixture starts with a queue "PDF" as the default printer, whose jobs
// are read back as PDF files; against fake print services that hang, drip or fail the job; with
// scripted print commands in their place, that write without end, make no job or cannot withdraw
// one; the answers of the print commands, read; and the pages themselves, drawn into a PDF file
// of the test's own.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>

#include "dialogs.h"
#include "fake_print_service.h"
#include "form1_driver.h"
#include "print_command_answers.h"
#include "print_job.h"
#include "printing.h"
#include "report_pages.h"

namespace mindwell {
namespace {

// Runs a command in `language`, the C locale's unless given, and returns what it printed.
QString Run(const QString& program, const QStringList& arguments,
            const QString& language = "C.UTF-8") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", language);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The numbers of the jobs the queue has completed, cancelled or aborted.
QList<int> CompletedJobs() {
    QList<int> jobs;
    static const QRegularExpression id("^PDF-(\\d+)\\s", QRegularExpression::MultilineOption);
    for (const auto& match : id.globalMatch(Run("lpstat", {"-W", "completed", "-o", "PDF"}))) {
        jobs << match.captured(1).toInt();
    }
    return jobs;
}

// Where the queue writes each job's PDF: the fixture names the folder in a file beside the
// scheduler's socket.
QDir OutputFolder() {
    QFile named(QFileInfo(qEnvironmentVariable("CUPS_SERVER")).dir().filePath("jobs-folder"));
    if (!named.open(QIODevice::ReadOnly)) qFatal("the CUPS fixture names no folder for its jobs");
    return {QString::fromLocal8Bit(named.readAll()).trimmed()};
}

// The lines of text in a PDF that are not blank.
QStringList TextLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : Run("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

QStringList NonBlankLines(const QString& crLfText) {
    QStringList lines;
    for (const QString& line : crLfText.split("\r\n")) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

int Pages(const QString& pdf) {
    static const QRegularExpression pages("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    return pages.match(Run("pdfinfo", {pdf})).captured(1).toInt();
}

// The top edge, in points from the top of the page, of each word of the PDF's first page, in the
// order pdftotext reads them.
QList<double> WordTops(const QString& pdf) {
    QList<double> tops;
    static const QRegularExpression word("<word [^>]*yMin=\"([0-9.]+)\"");
    for (const auto& match : word.globalMatch(Run("pdftotext", {"-bbox", "-l", "1", pdf, "-"}))) {
        tops << match.captured(1).toDouble();
    }
    return tops;
}

// Each word of the PDF's first page with its width, in points.
QList<std::pair<QString, double>> WordWidths(const QString& pdf) {
    QList<std::pair<QString, double>> words;
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<&]*)</word>");
    for (const auto& match : word.globalMatch(Run("pdftotext", {"-bbox", "-l", "1", pdf, "-"}))) {
        words.append(
            {match.captured(3), match.captured(2).toDouble() - match.captured(1).toDouble()});
    }
    return words;
}

// The size of the PDF's first page in points, rounded.
QSize PageSize(const QString& pdf) {
    static const QRegularExpression size("^Page size:\\s+([0-9.]+) x ([0-9.]+)",
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(Run("pdfinfo", {pdf}));
    return {qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble())};
}

// An environment variable of the program's, and so of the print commands', set while it lives.
class Environment {
public:
    Environment(const char* name, const QString& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~Environment() {
        if (wasSet_) {
            qputenv(name_, before_);
        } else {
            qunsetenv(name_);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray before_;
};

// The print commands lpstat, lpoptions, lp and cancel as the test scripts them, in a folder of
// their own that is the program's whole PATH while they live. Each script runs with the folder
// as $folder; an empty script leaves that command out.
class FakePrintCommands {
public:
    FakePrintCommands(const QString& lpstat, const QString& lp, const QString& cancel)
        : path_("PATH", folder_.path()) {
        Write("lpstat", lpstat);
        Write("lpoptions", "echo media=iso_a4_210x297mm");
        Write("lp", lp);
        Write("cancel", cancel);
    }
    // The path of a file in the commands' folder.
    QString File(const QString& name) const { return folder_.filePath(name); }

private:
    void Write(const QString& command, const QString& script) const {
        if (script.isEmpty()) return;
        QFile file(folder_.filePath(command));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(("#!/bin/sh\nPATH=/usr/bin:/bin\nfolder=$(dirname \"$0\")\n" + script + "\n")
                           .toUtf8()) < 0 ||
            !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            qFatal("the fake print commands cannot be written");
        }
    }

    QTemporaryDir folder_;
    Environment path_;
};

// The memory the program holds, in kB.
qint64 ResidentMemoryKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) qFatal("/proc/self/status cannot be read");
    static const QRegularExpression resident("^VmRSS:\\s+(\\d+) kB",
                                             QRegularExpression::MultilineOption);
    return resident.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// IPP's numbers of the operations that the tests look for among a fake service's.
constexpr int kSendDocumentOperation = 0x0006;
constexpr int kCancelJobOperation = 0x0008;

// The progress window that printing shows over the window, once it is on the screen.
QProgressDialog* ShownProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<QProgressDialog*>(widget);
        if (progress != nullptr && progress->isVisible()) return progress;
    }
    return nullptr;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Against the fixture's scheduler.
    void printsTheReport();
    void printsALongTextOnFurtherPages();
    void reportsARefusedJob();
    void showsProgressAndCancels();
    void printsOnThePrintersPaper_data();
    void printsOnThePrintersPaper();
    void namesAStoppedPrinter();
    void showsNamesAsTheyAre();
    // Each with no scheduler to reach, or a fake one.
    void reportsNoPrintService();
    void givesUpAtTheDeadline_data();
    void givesUpAtTheDeadline();
    void cancelEndsThePrintAtOnce_data();
    void cancelEndsThePrintAtOnce();
    void reportsAFailedDocument();
    void saysWhatTheCommandsDid_data();
    void saysWhatTheCommandsDid();
    // The print commands' answers, read.
    void readsThePrintersPaper_data();
    void readsThePrintersPaper();
    void readsTheCommandsAnswers();
    // The window's side, on a scripted printer.
    void printsTheTextBoxAsItStands();
    void showsWhyPrintingFailed();
    // The pages alone.
    void opensWithOneEmptyLine();
    void stopsWhenToldTo();

private:
    // Clicks "Print Details", waits for the job to complete and returns the PDF the queue made.
    QString PrintAndFetchPdf();

    SystemPrinting printing_;
    std::unique_ptr<Form1Driver> window_;
};

void PrintingTest::init() {
    window_ = std::make_unique<Form1Driver>(printing_);
    window_->Run("input,pop:6,law:1", kCommercialOnly);
}

void PrintingTest::cleanup() {
    window_.reset();
}

QString PrintingTest::PrintAndFetchPdf() {
    const QList<int> before = CompletedJobs();
    window_->Click("Command4");
    if (!window_->Modal().failures.isEmpty()) return {};
    int job = 0;
    // The job is printed by the scheduler's filters in their own time.
    const bool completed = QTest::qWaitFor(
        [&] {
            for (const int done : CompletedJobs()) {
                if (!before.contains(done)) job = done;
            }
            return job != 0;
        },
        60000);
    if (!completed) return {};
    // Newest first: job numbers start again with each scheduler.
    const QDir output = OutputFolder();
    const QStringList found =
        output.entryList({QString("*-job_%1.pdf").arg(job)}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QString() : output.filePath(found.first());
}

void PrintingTest::printsTheReport() {
    const QString pdf = PrintAndFetchPdf();
    QCOMPARE(window_->Modal().failures, QStringList());
    QVERIFY(!pdf.isEmpty());
    const QStringList printed = TextLines(pdf);
    const QString fonts = Run("pdffonts", {pdf});
    const QList<std::pair<QString, double>> words = WordWidths(pdf);
    QFile::remove(pdf);

    // Every line of the report, in order, on one page, with the page's number under it.
    QCOMPARE(printed, NonBlankLines(window_->Text1()) + QStringList{"1"});
    // In the installed stand-in for "Courier", embedded.
    QVERIFY2(fonts.contains("LiberationMono"), qPrintable(fonts));
    // At 8 point: each character of that font is 0.6 em wide, 4.8 points (6 at 10 point).
    QVERIFY(words.size() > 20);
    for (const auto& [word, width] : words) {
        QVERIFY2(qAbs(width / word.size() - 4.8) < 0.05,
                 qPrintable(QString("%1 is %2 points wide").arg(word).arg(width)));
    }
    // The window is as it was.
    QCOMPARE(window_->Text1(), window_->LastReport());
    QVERIFY(window_->Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::printsALongTextOnFurtherPages() {
    window_->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QString typed;
    for (int line = 1; line <= 100; ++line) typed += QString("line %1 of the notes\n").arg(line);
    // One line far wider than the page, with no space to break at.
    const QString wide = QString("wide:") + QString(300, 'w');
    window_->Type(typed + wide);

    const QString pdf = PrintAndFetchPdf();
    QCOMPARE(window_->Modal().failures, QStringList());
    QVERIFY(!pdf.isEmpty());
    const int pages = Pages(pdf);
    const QString printed = TextLines(pdf).join('\n');
    QFile::remove(pdf);

    QCOMPARE(pages, 2);
    QVERIFY(printed.startsWith("line 1 of the notes\n"));
    QVERIFY(printed.contains("line 100 of the notes\n"));
    // The wide line wraps onto several lines within the page, none of it lost.
    QString wideLines = printed.mid(printed.indexOf("wide:"));
    QVERIFY(wideLines.count('\n') >= 2);
    QVERIFY(wideLines.remove(QRegularExpression("\\n\\d+$")).remove('\n') == wide);
}

void PrintingTest::reportsARefusedJob() {
    // By full path: an ordinary user's PATH has no /usr/sbin.
    Run("/usr/sbin/cupsreject", {"PDF"});
    const QList<int> before = CompletedJobs();
    window_->Click("Command4");
    Run("/usr/sbin/cupsaccept", {"PDF"});

    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    QVERIFY2(failure.startsWith("Print Details: The report was not printed: \"PDF\" did not take"),
             qPrintable(failure));
    QCOMPARE(CompletedJobs(), before);
    QCOMPARE(window_->Text1(), window_->LastReport());
}

void PrintingTest::showsProgressAndCancels() {
    // Some megabytes of notes: seconds of work.
    QString notes;
    for (int line = 1; line <= 100000; ++line) {
        notes += QString("note %1: the quick brown fox jumps over the lazy dog\n").arg(line);
    }
    window_->Control<QPlainTextEdit>("Text1")->setPlainText(notes);
    const QList<int> before = CompletedJobs();

    int progressSeen = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QProgressDialog* progress = ShownProgress();
        if (progress == nullptr || progress->value() <= progress->minimum()) return;
        progressSeen = progress->value();
        user.stop();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    user.start(50);
    window_->Click("Command4");

    QVERIFY(progressSeen > 0);
    QCOMPARE(window_->Modal().failures,
             QStringList{"Print Details: The report was not printed: printing was cancelled."});
    QVERIFY(ShownProgress() == nullptr);
    // No job was made, or it was cancelled before it printed.
    const QList<int> after = CompletedJobs();
    for (const int job : after) {
        if (before.contains(job)) continue;
        QCOMPARE(OutputFolder().entryList({QString("*-job_%1.pdf").arg(job)}), QStringList());
    }
    QVERIFY(window_->Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::printsOnThePrintersPaper_data() {
    QTest::addColumn<QString>("media");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("points");
    // The user's language, LANG and LC_ALL, in which the print commands would answer.
    QTest::addColumn<QString>("language");
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("the printer's A5")
        << "iso_a5_148x210mm" << american << QSize(420, 595) << "C.UTF-8";
    QTest::newRow("the printer's Letter")
        << "na_letter_8.5x11in" << german << QSize(612, 792) << "C.UTF-8";
    QTest::newRow("none: the locale's Letter") << "" << american << QSize(612, 792) << "C.UTF-8";
    QTest::newRow("none: the locale's A4") << "" << german << QSize(595, 842) << "C.UTF-8";
    // Installed for the tests by Debian's locales-all.
    QTest::newRow("a user who reads German") << "" << german << QSize(595, 842) << "de_DE.UTF-8";
}

void PrintingTest::printsOnThePrintersPaper() {
    QFETCH(QString, media);
    QFETCH(QLocale, locale);
    QFETCH(QSize, points);
    QFETCH(QString, language);
    // The print commands do answer in that language here, not as the program reads them.
    if (language != "C.UTF-8") QCOMPARE(DefaultPrinter(Run("lpstat", {"-d"}, language)), "");
    const Environment lang("LANG", language);
    const Environment all("LC_ALL", language);
    if (!media.isEmpty()) Run("/usr/sbin/lpadmin", {"-p", "PDF", "-o", "media-default=" + media});
    QLocale::setDefault(locale);
    const QString pdf = PrintAndFetchPdf();
    QLocale::setDefault(QLocale::c());
    if (!media.isEmpty()) Run("/usr/sbin/lpadmin", {"-p", "PDF", "-R", "media-default"});

    QCOMPARE(window_->Modal().failures, QStringList());
    QVERIFY(!pdf.isEmpty());
    const QSize printed = PageSize(pdf);
    QFile::remove(pdf);
    QCOMPARE(printed, points);
}

void PrintingTest::namesAStoppedPrinter() {
    Run("/usr/sbin/cupsdisable", {"-r", "paper jam in tray 2", "PDF"});
    window_->Click("Command4");
    const QString held = Run("lpstat", {"-o", "PDF"});
    Run("cancel", {"-a", "PDF"});
    Run("/usr/sbin/cupsenable", {"PDF"});

    QCOMPARE(
        window_->Modal().failures,
        QStringList{"Print Details: The report was sent to \"PDF\", but the printer is stopped "
                    "(paper jam in tray 2): it prints once the printer is started again."});
    // The job waits in the queue.
    QVERIFY2(held.startsWith("PDF-"), qPrintable(held));
}

void PrintingTest::showsNamesAsTheyAre() {
    // A printer that takes no job, named as markup would be, the default for a while.
    const QString name = "<h1>HUGE";
    Run("/usr/sbin/lpadmin", {"-p", name, "-v", "keep:/", "-m", "raw"});
    Run("/usr/sbin/lpadmin", {"-d", name});
    window_->Click("Command4");
    Run("/usr/sbin/lpadmin", {"-d", "PDF"});
    Run("/usr/sbin/lpadmin", {"-x", name});
    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString refused = window_->Modal().failures.constFirst().section(": ", 1);
    QVERIFY2(refused.startsWith("The report was not printed: \"<h1>HUGE\" did not take the job"),
             qPrintable(refused));

    // The real message box shows each message as it is, as would saving's with such file names.
    const QStringList messages{
        refused,
        "The report was not saved to /tmp/<font color=red size=7>notes.txt: the disk is full.",
        "The report was not saved to /tmp/<img src=/usr/share/pixmaps/debian-logo.png>.txt.",
    };
    for (const QString& message : messages) {
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown = label->text();
            format = label->textFormat();
            box->accept();
        });
        reader.start(20);
        SystemDialogs().ShowFailure(&window_->Window(), "Print Details", message);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, message);
    }
}

void PrintingTest::reportsNoPrintService() {
    window_->Click("Command4");
    QCOMPARE(window_->Modal().failures,
             QStringList{"Print Details: The report was not printed: no printer is set up, or "
                         "the print service cannot be reached."});
    QCOMPARE(window_->Text1(), window_->LastReport());
    QVERIFY(window_->Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::givesUpAtTheDeadline_data() {
    QTest::addColumn<FakePrintService::Behaviour>("behaviour");
    // Whether the service held a job that had to be withdrawn.
    QTest::addColumn<bool>("withdrawn");
    // Never a byte for the first question, about the default printer.
    QTest::newRow("silent") << FakePrintService::Behaviour::Silent << false;
    // A byte a second, for the job itself.
    QTest::newRow("dripping") << FakePrintService::Behaviour::Drip << false;
    // The job taken, then no answer about the printer's state.
    QTest::newRow("silent after the job") << FakePrintService::Behaviour::SilentAfterTheJob << true;
}

void PrintingTest::givesUpAtTheDeadline() {
    QFETCH(FakePrintService::Behaviour, behaviour);
    QFETCH(bool, withdrawn);
    FakePrintService service(behaviour);
    const Environment address("CUPS_SERVER", service.Address());
    // Long enough for lp to hand a job to a service on this machine, which takes milliseconds.
    constexpr std::chrono::milliseconds deadline = std::chrono::seconds(3);
    SystemPrinting printing(deadline);
    Form1Driver window(printing);
    window.Run("input,pop:6,law:1", kCommercialOnly);

    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(10);
    QElapsedTimer took;
    took.start();
    window.Click("Command4");
    const auto elapsed = std::chrono::milliseconds(took.elapsed());

    QCOMPARE(window.Modal().failures,
             QStringList{"Print Details: The report was not printed: the print service does not "
                         "answer."});
    // Given up at the deadline, after withdrawing a job made, with a second to spare for a
    // machine under load.
    qInfo("the print was given up after %lld ms", static_cast<long long>(elapsed.count()));
    QVERIFY(elapsed >= deadline);
    QVERIFY(elapsed < deadline + kWithdrawDeadline + std::chrono::seconds(1));
    // It was the service that held the print up, and the window's events went on meanwhile.
    QVERIFY(service.Stalling());
    QCOMPARE(service.Operations().contains(kCancelJobOperation), withdrawn);
    QVERIFY(ticks > 10);
    QVERIFY(ShownProgress() == nullptr);
    QCOMPARE(window.Text1(), window.LastReport());
}

void PrintingTest::cancelEndsThePrintAtOnce_data() {
    givesUpAtTheDeadline_data();
}

void PrintingTest::cancelEndsThePrintAtOnce() {
    QFETCH(FakePrintService::Behaviour, behaviour);
    QFETCH(bool, withdrawn);
    FakePrintService service(behaviour);
    const Environment address("CUPS_SERVER", service.Address());
    // A deadline far beyond the test's own time limit: only Cancel can end the print.
    SystemPrinting printing(std::chrono::hours(1));
    Form1Driver window(printing);
    window.Run("input,pop:6,law:1", kCommercialOnly);

    QElapsedTimer sinceCancel;
    Qt::WindowModality modality = Qt::NonModal;
    const QWidget* over = nullptr;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QProgressDialog* progress = ShownProgress();
        if (progress == nullptr || !service.Stalling()) return;
        user.stop();
        modality = progress->windowModality();
        over = progress->parentWidget();
        sinceCancel.start();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    user.start(20);
    window.Click("Command4");
    // For the record: a cancelled print ends within milliseconds.
    qInfo("the print ended %lld ms after Cancel", sinceCancel.elapsed());

    QVERIFY(sinceCancel.isValid());
    // The window takes no click while it prints; other windows of the desktop do.
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(over, &window.Window());
    QCOMPARE(window.Modal().failures,
             QStringList{"Print Details: The report was not printed: printing was cancelled."});
    QCOMPARE(service.Operations().contains(kCancelJobOperation), withdrawn);
    QVERIFY(ShownProgress() == nullptr);
    QVERIFY(window.Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::reportsAFailedDocument() {
    FakePrintService service(FakePrintService::Behaviour::FailsTheDocument);
    const Environment address("CUPS_SERVER", service.Address());
    SystemPrinting printing;
    Form1Driver window(printing);
    window.Run("input,pop:6,law:1", kCommercialOnly);
    window.Click("Command4");

    QCOMPARE(window.Modal().failures,
             QStringList{"Print Details: The report was not printed: \"Remote\" did not take the "
                         "job (the fuser is broken)."});
    // The job was made, and its document sent, before the service failed it.
    QVERIFY(service.Operations().contains(kSendDocumentOperation));
}

void PrintingTest::saysWhatTheCommandsDid_data() {
    // The scripts of the print commands: lpstat (asked -d, then -p PRINTER), lp and cancel.
    QTest::addColumn<QString>("lpstat");
    QTest::addColumn<QString>("lp");
    QTest::addColumn<QString>("cancel");
    // Whether the program quits while lpstat -p runs.
    QTest::addColumn<bool>("quits");
    // The start of the one message shown, which is all of it where it ends with a full stop.
    QTest::addColumn<QString>("message");
    // The arguments cancel was given, or "" when it did not run.
    QTest::addColumn<QString>("cancelled");

    const QString idle =
        R"(case $1 in -d) echo "system default destination: Fake" ;;
-p) echo "printer $2 is idle.  enabled since Sun Dec 13 06:00:31 2026" ;; esac)";
    const QString hangs = R"(case $1 in -d) echo "system default destination: Fake" ;;
-p) touch "$folder/stalling"; exec sleep 600 ;; esac)";
    const QString takes = R"sh(echo "request id is Fake-7 (1 file(s))")sh";
    const QString withdraws = R"(echo "$@" >>"$folder/cancelled")";
    const QString notAnswered =
        "Print Details: The report was not printed: the print service does not answer.";
    const QString mayPrint =
        "Print Details: The report may still print: printing was stopped, but "
        "\"Fake\" already held the job Fake-7, which could not be withdrawn";
    const QString noCancel = mayPrint + " (the system's print command cancel could not be run";
    const QString noJob =
        "Print Details: The report may not have been printed: \"Fake\" named no job for it.";

    QTest::newRow("an endless answer") << R"(exec yes "system default destination: Fake")" << takes
                                       << withdraws << false << notAnswered << "";
    QTest::newRow("megabytes of errors")
        << idle << R"(yes "lp: the fuser is broken" | head -c 50000000 >&2; exit 1)" << withdraws
        << false
        << "Print Details: The report was not printed: \"Fake\" did not take the job (the fuser "
           "is broken; the fuser is broken; the fuser is broken; ...)."
        << "";
    QTest::newRow("withdrawn at the deadline")
        << hangs << takes << withdraws << false << notAnswered << "Fake-7";
    QTest::newRow("withdrawing refused")
        << hangs << takes
        << withdraws + R"(; echo "cancel: cancel-job failed: Job #7 is printing." >&2; exit 1)"
        << false << mayPrint + " (cancel-job failed: Job #7 is printing)."
        << "Fake-7";
    QTest::newRow("no cancel after the job") << hangs << takes << "" << false << noCancel << "";
    QTest::newRow("-a for a job") << hangs << R"sh(echo "request id is -a (1 file(s))")sh"
                                  << withdraws << false << noJob << "";
    QTest::newRow("no job") << idle << ":" << withdraws << false << noJob << "";
    QTest::newRow("stopped, through an instance")
        << R"(case $1 in -d) echo "system default destination: Fake/draft" ;;
-p) [ "$2" = Fake ] || { echo "lpstat: Invalid destination name in list \"$2\"." >&2; exit 1; }
printf 'printer Fake disabled since Sun Dec 13 06:00:38 2026 -\n\tpaper jam\n' ;; esac)"
        << takes << withdraws << false
        << "Print Details: The report was sent to \"Fake/draft\", but the printer is stopped "
           "(paper jam): it prints once the printer is started again."
        << "";
    QTest::newRow("quitting with the job queued")
        << hangs << takes << withdraws << true
        << "Print Details: The report was not printed: the program quit."
        << "Fake-7";
    QTest::newRow("quitting, no cancel") << hangs << takes << "" << true << noCancel << "";
    // The job may still print: the user is told so, not that it was not printed.
    QTest::newRow("quitting, withdrawing refused")
        << hangs << takes << withdraws + "; exit 1" << true << mayPrint + " (cancel failed)."
        << "Fake-7";
}

void PrintingTest::saysWhatTheCommandsDid() {
    QFETCH(QString, lpstat);
    QFETCH(QString, lp);
    QFETCH(QString, cancel);
    QFETCH(bool, quits);
    QFETCH(QString, message);
    QFETCH(QString, cancelled);
    const FakePrintCommands commands(lpstat, lp, cancel);
    // Long enough for the scripts, which answer within milliseconds.
    SystemPrinting printing(std::chrono::seconds(2));
    Form1Driver window(printing);
    window.Run("input,pop:6,law:1", kCommercialOnly);
    // The most memory held while it prints, seen every few milliseconds.
    const qint64 before = ResidentMemoryKb();
    qint64 most = before;
    QTimer memory;
    QObject::connect(&memory, &QTimer::timeout, [&] { most = std::max(most, ResidentMemoryKb()); });
    memory.start(20);

    // The program's own event loop, which quitting ends.
    QTimer quitter;
    QObject::connect(&quitter, &QTimer::timeout, [&] {
        if (!QFile::exists(commands.File("stalling"))) return;
        quitter.stop();
        QCoreApplication::exit(0);
    });
    if (quits) quitter.start(20);
    QTimer::singleShot(0, &window.Window(), [&] {
        window.Click("Command4");
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();

    QCOMPARE(window.Modal().failures.size(), 1);
    const QString shown = window.Modal().failures.constFirst();
    QVERIFY2(message.endsWith('.') ? shown == message : shown.startsWith(message),
             qPrintable(shown));
    QFile withdrawn(commands.File("cancelled"));
    QCOMPARE(withdrawn.open(QIODevice::ReadOnly) ? withdrawn.readAll().trimmed() : QByteArray(),
             cancelled.toUtf8());
    // What the commands wrote was dropped as it came.
    qInfo("the memory held grew by at most %lld kB", most - before);
    QVERIFY(most - before < 16 * 1024);
    QVERIFY(ShownProgress() == nullptr);
}

void PrintingTest::readsThePrintersPaper_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QString others = "copies=1 device-uri=keep:/ printer-make-and-model='Local Raw Printer'";
    QTest::newRow("self-described, mm")
        << others + " media=iso_a5_148x210mm" << american << QPageSize::A5;
    QTest::newRow("self-described, in")
        << "media=na_legal_8.5x14in " + others << french << QPageSize::Legal;
    QTest::newRow("quoted") << "media='iso_a4_210x297mm' " + others << american << QPageSize::A4;
    QTest::newRow("a driver's name") << others + " media=Letter" << french << QPageSize::Letter;
    QTest::newRow("none, metric") << others << french << QPageSize::A4;
    QTest::newRow("none, US") << others << american << QPageSize::Letter;
    QTest::newRow("unknown, US") << others + " media=roll_max_36x5000in_oops" << american
                                 << QPageSize::Letter;
    QTest::newRow("not media") << "media-col-default=iso_a5_148x210mm" << american
                               << QPageSize::Letter;
    QTest::newRow("nothing") << "" << french << QPageSize::A4;
}

void PrintingTest::readsThePrintersPaper() {
    QFETCH(QString, options);
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(PrinterPaper(options, locale).id(), paper);
}

void PrintingTest::readsTheCommandsAnswers() {
    QCOMPARE(DefaultPrinter("system default destination: PDF\n"), "PDF");
    QCOMPARE(DefaultPrinter("system default destination: <h1>HUGE\n"), "<h1>HUGE");
    QCOMPARE(DefaultPrinter("no system default destination\n"), "");
    QCOMPARE(DefaultPrinter(""), "");

    QCOMPARE(RequestId("request id is PDF-12 (1 file(s))\n", "PDF"), "PDF-12");
    QCOMPARE(RequestId("request id is my-printer-7 (1 file(s))\n", "my-printer"), "my-printer-7");
    QCOMPARE(RequestId("", "PDF"), "");
    // Never anything cancel would read as an option, or a job of another queue.
    QCOMPARE(RequestId("request id is -a (1 file(s))\n", "PDF"), "");
    QCOMPARE(RequestId("request id is -a-1 (1 file(s))\n", "-a"), "");
    QCOMPARE(RequestId("request id is Other-12 (1 file(s))\n", "PDF"), "");
    QCOMPARE(RequestId("request id is PDF-12x (1 file(s))\n", "PDF"), "");
    QCOMPARE(RequestId("request id is PDF- (1 file(s))\n", "PDF"), "");

    QCOMPARE(StoppedReason("printer PDF is idle.  enabled since Sun Dec 13 06:00:31 2026\n"),
             std::nullopt);
    QCOMPARE(StoppedReason("printer PDF disabled since Sun Dec 13 06:00:38 2026 -\n\tpaper jam\n"),
             "paper jam");
    QCOMPARE(StoppedReason("printer PDF disabled since Sun Dec 13 06:00:38 2026 -\n"), "");
    QCOMPARE(
        StoppedReason("printer PDF disabled since Sun Dec 13 06:00:38 2026 -\n\tout of\n\ttoner\n"),
        "out of toner");
    QCOMPARE(StoppedReason(""), std::nullopt);

    QCOMPARE(CommandError("lp: Destination \"PDF\" is not accepting jobs.\n"),
             "Destination \"PDF\" is not accepting jobs");
    QCOMPARE(CommandError("lp: Error - The printer or class does not exist.\n"),
             "The printer or class does not exist");
    QCOMPARE(CommandError("/usr/bin/lp: the fuser is broken\n"), "the fuser is broken");
    QCOMPARE(CommandError(""), "");
    // A few lines of a longer text, each cut short.
    QCOMPARE(CommandError("lp: one.\n\n  lp: two.\nthree\nfour\n"), "one; two; three; ...");
    QCOMPARE(CommandError("lp: " + QString(1000, 'x')), QString(160, 'x') + "...");
}

void PrintingTest::printsTheTextBoxAsItStands() {
    Form1Driver scripted;
    scripted.Run("input,pop:6,law:1", kCommercialOnly);
    scripted.FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    // Shift+Enter types a line separator, which prints as a line end like any other.
    scripted.Type("note");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    scripted.Type("more");
    scripted.Click("Command4");

    QCOMPARE(scripted.Printer().printed, QStringList{scripted.LastReport() + "note\r\nmore"});
    QCOMPARE(scripted.Modal().failures, QStringList());
    QVERIFY(scripted.Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::showsWhyPrintingFailed() {
    Form1Driver scripted;
    scripted.Run("input,pop:6,law:1", kCommercialOnly);
    scripted.Printer().nextFailure = "The report was not printed: the paper ran out.";
    scripted.Click("Command4");

    QCOMPARE(scripted.Modal().failures,
             QStringList{"Print Details: The report was not printed: the paper ran out."});
    QCOMPARE(scripted.Text1(), scripted.LastReport());
    QVERIFY(scripted.Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::opensWithOneEmptyLine() {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("pages.pdf");
    constexpr double kTopMarginPoints = 36;
    {
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(36, kTopMarginPoints, 36, 36),
                                         QPageLayout::Point));
        QVERIFY(PaintReportPages(writer, "first\r\nsecond\r\n", [](double) { return true; }));
    }
    const QList<double> tops = WordTops(pdf);
    // "first", "second" and the page's number.
    QCOMPARE(tops.size(), 3);
    const double lineHeight = tops.at(1) - tops.at(0);
    QVERIFY(lineHeight > 0);
    // The first line of text is the second line of the page.
    QCOMPARE(qRound((tops.at(0) - kTopMarginPoints) / lineHeight), 1);
}

void PrintingTest::stopsWhenToldTo() {
    const QTemporaryDir folder;
    QPdfWriter writer(folder.filePath("pages.pdf"));
    QList<double> asked;
    const bool finished =
        PaintReportPages(writer, "one\r\ntwo\r\nthree\r\nfour\r\n", [&asked](double doneShare) {
            asked << doneShare;
            return asked.size() < 3;
        });
    QVERIFY(!finished);
    QCOMPARE(asked.size(), 3);
    // The share only grows, and stays below all of it.
    QVERIFY(asked.at(0) <= asked.at(1) && asked.at(1) <= asked.at(2) && asked.at(2) < 1);
}

}  // namespace mindwell

QTEST_MAIN(mindwell::PrintingTest)
#include "printing_test.moc"
