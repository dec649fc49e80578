#include "printing_test.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "classic_fonts.h"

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

// The numbers of the jobs the PDF queue has completed.
QList<int> CompletedJobs() {
    QList<int> jobs;
    static const QRegularExpression id("^PDF-(\\d+)\\s", QRegularExpression::MultilineOption);
    for (const auto& match : id.globalMatch(Run("lpstat", {"-W", "completed", "-o", "PDF"}))) {
        jobs << match.captured(1).toInt();
    }
    return jobs;
}

// The queue writes each job to PDF/ in the home folder of the user who printed it.
QDir OutputFolder() {
    const passwd* user = getpwuid(getuid());
    return {QString::fromLocal8Bit(user->pw_dir) + "/PDF"};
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

}  // namespace

void PrintingTest::init() {
    InstallFontStandIns();
    window = std::make_unique<Form1Driver>();
    window->Run("input,pop:6,law:1", kCommercialOnly);
}

void PrintingTest::cleanup() {
    window.reset();
}

QString PrintingTest::PrintAndFetchPdf() {
    const QList<int> before = CompletedJobs();
    window->Click("Command4");
    if (!window->Modal().failures.isEmpty()) return {};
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
    const QStringList found =
        OutputFolder().entryList({QString("*-job_%1.pdf").arg(job)}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QString() : OutputFolder().filePath(found.first());
}

void PrintingTest::printsTheReport() {
    const QString pdf = PrintAndFetchPdf();
    QCOMPARE(window->Modal().failures, QStringList());
    QVERIFY(!pdf.isEmpty());
    const QStringList printed = TextLines(pdf);
    const QString fonts = Run("pdffonts", {pdf});
    QFile::remove(pdf);

    // Every line of the report, in order, on one page, with the page's number under it.
    QCOMPARE(printed, NonBlankLines(window->Text1()) + QStringList{"1"});
    // In the installed stand-in for "Courier", embedded.
    QVERIFY2(fonts.contains("LiberationMono"), qPrintable(fonts));
    // The window is as it was.
    QCOMPARE(window->Text1(), window->LastReport());
    QVERIFY(window->Control<QWidget>("Command4")->isEnabled());
}

void PrintingTest::printsALongTextOnFurtherPages() {
    window->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QString typed;
    for (int line = 1; line <= 100; ++line) typed += QString("line %1 of the notes\n").arg(line);
    // One line far wider than the page, with no space to break at.
    const QString wide = QString("wide:") + QString(300, 'w');
    window->Type(typed + wide);

    const QString pdf = PrintAndFetchPdf();
    QCOMPARE(window->Modal().failures, QStringList());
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
    Run("cupsreject", {"PDF"});
    const QList<int> before = CompletedJobs();
    window->Click("Command4");
    Run("cupsaccept", {"PDF"});

    QCOMPARE(window->Modal().failures.size(), 1);
    const QString failure = window->Modal().failures.constFirst();
    QVERIFY2(failure.startsWith("Print Details: The report was not printed: \"PDF\" did not take"),
             qPrintable(failure));
    QCOMPARE(CompletedJobs(), before);
    QCOMPARE(window->Text1(), window->LastReport());
}

void PrintingTest::reportsNoPrintService() {
    window->Click("Command4");
    QCOMPARE(window->Modal().failures,
             QStringList{"Print Details: The report was not printed: no printer is set up, or "
                         "the print service cannot be reached."});
    QCOMPARE(window->Text1(), window->LastReport());
    QVERIFY(window->Control<QWidget>("Command4")->isEnabled());
}

}  // namespace mindwell

QTEST_MAIN(mindwell::PrintingTest)
