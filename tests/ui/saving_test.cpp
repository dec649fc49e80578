#include "saving_test.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include "classic_fonts.h"
#include "dialogs.h"

namespace mindwell {
namespace {

const QByteArray kEarlier = "an earlier report, to be kept\r\n";

QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return "<cannot be read>";
    return file.readAll();
}

void Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

void SavingTest::init() {
    InstallFontStandIns();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    window = std::make_unique<Form1Driver>();
    window->Run("input,pop:6,law:1", kCommercialOnly);
}

void SavingTest::cleanup() {
    window.reset();
    folder.reset();
}

void SavingTest::SaveAs(const QString& fileName) {
    window->Modal().nextFileName = fileName;
    window->Click("Command3");
}

void SavingTest::savedReportIsTheReportAndOneMoreLineEnd() {
    SaveAs(Path("WORLD.TXT"));
    const std::string report = testing::ReportFromDice("6", "1", kCommercialOnly);
    QCOMPARE(ReadAll(Path("WORLD.TXT")), QByteArray::fromStdString(report + "\r\n"));
    QVERIFY(ReadAll(Path("WORLD.TXT")).endsWith("\r\n\r\n"));
    QCOMPARE(window->Modal().failures, QStringList());
    // The window stays as it was.
    QCOMPARE(window->Text1().toStdString(), report);
    QVERIFY(window->Control<QWidget>("Command3")->isEnabled());
}

void SavingTest::savesTypedTextAsUtf8() {
    window->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // A no-break space, Latin-1, Greek and an arrow: none is dropped or replaced.
    window->Type(
        QString::fromUtf8("Notes:\xc2\xa0"
                          "caf\xc3\xa9\n\xce\xa8 \xe2\x86\x92 x"));
    SaveAs(Path("notes.txt"));
    QCOMPARE(ReadAll(Path("notes.txt")), QByteArray("Notes:\xc2\xa0"
                                                    "caf\xc3\xa9\r\n\xce\xa8 \xe2\x86\x92 x\r\n"));
}

void SavingTest::replacesAnExistingFile() {
    Write(Path("world.txt"), QByteArray(5000, 'x'));
    SaveAs(Path("world.txt"));
    QCOMPARE(
        ReadAll(Path("world.txt")),
        QByteArray::fromStdString(testing::ReportFromDice("6", "1", kCommercialOnly) + "\r\n"));
}

void SavingTest::cancelWritesNothing() {
    SaveAs(Path("first.txt"));
    const QByteArray first = ReadAll(Path("first.txt"));
    window->FocusOn("Text1");
    window->Type("edited");

    SaveAs(QString());
    QCOMPARE(window->Modal().saveDialogsShown, 2);
    // The earlier name is not used again, and nothing else was written.
    QCOMPARE(ReadAll(Path("first.txt")), first);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"first.txt"});
    QCOMPARE(window->Modal().failures, QStringList());
    QVERIFY(window->Text1().contains("edited"));
}

void SavingTest::addsNoExtension() {
    SaveAs(Path("report"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"report"});
}

void SavingTest::failures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << "missing/report.txt"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "folder"
                              << "directory";
    QTest::newRow("a FIFO") << "fifo"
                            << "it is not a regular file";
}

void SavingTest::failures() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(folder->path()).mkdir("folder"));
    QCOMPARE(mkfifo(Path("fifo").toLocal8Bit().constData(), 0600), 0);
    Write(Path("earlier.txt"), kEarlier);
    const QStringList before = QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString shown = window->Text1();

    SaveAs(Path(name));

    QCOMPARE(window->Modal().failures.size(), 1);
    const QString failure = window->Modal().failures.constFirst();
    QVERIFY2(failure.startsWith("Save Details: "), qPrintable(failure));
    QVERIFY2(failure.contains(Path(name)), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    // Nothing was left behind or replaced; the FIFO is still a FIFO.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(ReadAll(Path("earlier.txt")), kEarlier);
    struct stat fifo {};
    QCOMPARE(stat(Path("fifo").toLocal8Bit().constData(), &fifo), 0);
    QVERIFY(S_ISFIFO(fifo.st_mode));
    // The window and its report stay, so the user can save elsewhere.
    QCOMPARE(window->Text1(), shown);
    QVERIFY(window->Control<QWidget>("Command3")->isEnabled());
    SaveAs(Path("elsewhere.txt"));
    QCOMPARE(ReadAll(Path("elsewhere.txt")), (shown + "\r\n").toUtf8());
}

// A child process whose files may not grow past 1 KiB saves a longer report over an earlier
// file, as on a full disk.
void SavingTest::fullDiskLeavesTheEarlierFile() {
    Write(Path("earlier.txt"), kEarlier);
    QProcess child;
    child.setProgram(QCoreApplication::applicationDirPath() + "/save_under_file_size_limit");
    child.setArguments({Path("earlier.txt"), "4096"});
    child.setChildProcessModifier([] {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        // A write past the limit then fails with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
    });
    child.start();
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));
    QVERIFY2(output.contains(Path("earlier.txt")), qPrintable(output));
    QVERIFY2(output.contains("File too large"), qPrintable(output));
    QCOMPARE(ReadAll(Path("earlier.txt")), kEarlier);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"earlier.txt"});
}

void SavingTest::dialogShowsTextFilesOfEitherCase() {
    for (const char* name : {"NOTES.TXT", "notes.txt", "Mixed.Txt", "notes.md", "txt"}) {
        Write(Path(name), "x");
    }
    QFileDialog dialog(&window->Window());
    SetUpSaveDialog(dialog);
    QCOMPARE(dialog.nameFilters(), QStringList{"Text files (*.TXT)"});
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog.defaultSuffix().isEmpty());
    dialog.setDirectory(folder->path());
    dialog.show();

    const auto* view = dialog.findChild<QListView*>("listView");
    QVERIFY(view);
    const auto shownFiles = [view] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            names << view->model()->index(row, 0, root).data().toString();
        }
        names.sort();
        return names;
    };
    QTRY_COMPARE(shownFiles(), QStringList({"Mixed.Txt", "NOTES.TXT", "notes.txt"}));
}

}  // namespace mindwell

QTEST_MAIN(mindwell::SavingTest)
