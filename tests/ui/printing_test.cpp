// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Details" through the real window and the system's printing: against the CUPS scheduler
// that the test fixture starts with a queue "PDF" as the default printer, whose jobs are read back
// as PDF files; against a print service that never answers; and the pages themselves, drawn into
// a PDF file of the test's own.
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "classic_fonts.h"
#include "form1_driver.h"
#include "printing.h"
#include "report_pages.h"

namespace mindwell {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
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
    // Each with no scheduler to reach, or none that answers.
    void reportsNoPrintService();
    void givesUpOnAServiceThatDoesNotAnswer();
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
    InstallFontStandIns();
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
    QFile::remove(pdf);

    // Every line of the report, in order, on one page, with the page's number under it.
    QCOMPARE(printed, NonBlankLines(window_->Text1()) + QStringList{"1"});
    // In the installed stand-in for "Courier", embedded.
    QVERIFY2(fonts.contains("LiberationMono"), qPrintable(fonts));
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

void PrintingTest::reportsNoPrintService() {
    window_->Click("Command4");
    QCOMPARE(window_->Modal().failures,
             QStringList{"Print Details: The report was not printed: no printer is set up, or "
                         "the print service cannot be reached."});
    QCOMPARE(window_->Text1(), window_->LastReport());
    QVERIFY(window_->Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::givesUpOnAServiceThatDoesNotAnswer() {
    // A service that takes the connection and then says nothing.
    const QTemporaryDir folder;
    QLocalServer silent;
    QVERIFY(silent.listen(folder.filePath("cups.sock")));
    const QByteArray service = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(silent.fullServerName()));

    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(10);
    QElapsedTimer took;
    took.start();
    window_->Click("Command4");
    const qint64 seconds = took.elapsed() / 1000;
    qputenv("CUPS_SERVER", service);

    QCOMPARE(window_->Modal().failures,
             QStringList{"Print Details: The report was not printed: the print service does not "
                         "answer."});
    // Far less than libcups' own minutes; the window's events went on meanwhile.
    QVERIFY2(seconds < 60, qPrintable(QString("gave up after %1 s").arg(seconds)));
    QVERIFY(ticks > 10);
    QCOMPARE(window_->Text1(), window_->LastReport());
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
