// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Details" through the real window: what lands on disk, and what a failure leaves.
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "file_call_shim.h"
#include "form1_driver.h"
#include "kept_earlier_text.h"
#include "private_home.h"
#include "text_box_line_ends.h"

Q_DECLARE_METATYPE(mindwell::InterruptedSaveChoice)

namespace mindwell {

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedReportIsTheReportAndOneMoreLineEnd();
    void savesTypedTextAsUtf8();
    void lineSeparatorIsSavedAndPrintedAsCrLf();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void replacesAnExistingFile();
    void cancelWritesNothing();
    void addsNoExtension();
    void failures_data();
    void failures();
    void bidirectionalControlsInAMessageAreShownAsEscapes();
    void failedCommitLeavesTheEarlierFile_data();
    void failedCommitLeavesTheEarlierFile();
    void fileIsOnDiskBeforeItReplacesTheEarlierOne();
    void unsyncedFolderIsAWarning();
    void keepsOwnerGroupAndMode_data();
    void keepsOwnerGroupAndMode();
    void writesIntoTheFileWhereReplacingLosesSomething_data();
    void writesIntoTheFileWhereReplacingLosesSomething();
    void cancelLeavesTheEarlierFile_data();
    void cancelLeavesTheEarlierFile();
    void fullDiskLeavesTheEarlierFile_data();
    void fullDiskLeavesTheEarlierFile();
    void earlierTextStaysWhereTheMessageSaysWhenItCannotBePutBack();
    void killedSaveIsOfferedAtTheNextStart_data();
    void killedSaveIsOfferedAtTheNextStart();
    void progressWindowComesUpPastASecondAndCancels();
    void interruptedSaveQuestionAnswers_data();
    void interruptedSaveQuestionAnswers();
    void dialogShowsTextFilesOfEitherCase();

private:
    QString Path(const QString& name) const { return folder_->filePath(name); }
    // Clicks "Save Details" with the dialog answering `fileName`.
    void SaveAs(const QString& fileName);
    // Checks that the save failed with a message naming the file and `reason`, and that the
    // earlier file, the folder and the window are as they were.
    void ExpectNotSaved(const QString& name, const QString& reason, const QStringList& before,
                        const QString& shown);

    void RunAsUnprivilegedUser(const QString& row);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<Form1Driver> window_;
};

namespace {

const QByteArray kEarlier = "an earlier report, to be kept\r\n";
constexpr qint64 kLargeFile = qint64{64} << 20;

// The most memory the process has held since PeakMemoryFromNow() was last called, in bytes; 0
// when the system does not say.
qint64 PeakMemory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    const auto peak = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.startsWith("VmHWM:");
    });
    return peak == lines.end() ? 0 : peak->mid(6).trimmed().split(' ').first().toLongLong() << 10;
}

// Starts measuring the process's peak memory afresh, and gives what it holds now.
qint64 PeakMemoryFromNow() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    return PeakMemory();
}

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

std::string Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath().toStdString();
}

// A group the user is in besides the one its new files get, or -1.
gid_t OtherGroupOfTheUser() {
    std::vector<gid_t> groups(static_cast<std::size_t>(getgroups(0, nullptr)));
    const int count = getgroups(static_cast<int>(groups.size()), groups.data());
    for (int index = 0; index < count; ++index) {
        if (groups[static_cast<std::size_t>(index)] != getegid()) {
            return groups[static_cast<std::size_t>(index)];
        }
    }
    return static_cast<gid_t>(-1);
}

}  // namespace

void SavingTest::initTestCase() {
    const QString outside = testing::OutsidePrivateHome();
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

void SavingTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    window_ = std::make_unique<Form1Driver>();
    window_->Run("input,pop:6,law:1", kCommercialOnly);
}

void SavingTest::cleanup() {
    testing::StopWatchingFileCalls();
    window_.reset();
    folder_.reset();
    // Records and copies of saves a test left unfinished, which the next start would offer.
    QDir(StateFolder()).removeRecursively();
}

void SavingTest::SaveAs(const QString& fileName) {
    window_->Modal().nextFileName = fileName;
    window_->Click("Command3");
}

void SavingTest::savedReportIsTheReportAndOneMoreLineEnd() {
    SaveAs(Path("WORLD.TXT"));
    const std::string report = testing::ReportFromRolls("6", "1", kCommercialOnly);
    QCOMPARE(ReadAll(Path("WORLD.TXT")), QByteArray::fromStdString(report + "\r\n"));
    QVERIFY(ReadAll(Path("WORLD.TXT")).endsWith("\r\n\r\n"));
    QCOMPARE(window_->Modal().failures, QStringList());
    // The window stays as it was.
    QCOMPARE(window_->Text1().toStdString(), report);
    QVERIFY(window_->Control<QWidget>("Command3")->isEnabled());
}

void SavingTest::savesTypedTextAsUtf8() {
    window_->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // A no-break space, Latin-1, Greek and an arrow: none is dropped or replaced.
    window_->Type(
        QString::fromUtf8("Notes:\xc2\xa0"
                          "caf\xc3\xa9\n\xce\xa8 \xe2\x86\x92 x"));
    SaveAs(Path("notes.txt"));
    QCOMPARE(ReadAll(Path("notes.txt")), QByteArray("Notes:\xc2\xa0"
                                                    "caf\xc3\xa9\r\n\xce\xa8 \xe2\x86\x92 x\r\n"));
}

// Shift+Enter types a line separator, not a new paragraph: it is a line end like any other in
// what is saved and printed.
void SavingTest::lineSeparatorIsSavedAndPrintedAsCrLf() {
    window_->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    window_->Type("first");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    window_->Type("second");
    const auto* textBox = window_->Control<QPlainTextEdit>("Text1");
    QVERIFY(textBox->document()->toRawText().contains(QChar::LineSeparator));

    SaveAs(Path("lines.txt"));
    QCOMPARE(ReadAll(Path("lines.txt")), QByteArray("first\r\nsecond\r\n"));
    window_->Click("Command4");
    QCOMPARE(window_->Printer().printed, QStringList{"first\r\nsecond"});
}

void SavingTest::lineBreaksBecomeCrLf_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("crLf");

    QTest::newRow("paragraph separator") << "a\u2029b"
                                         << "a\r\nb";
    QTest::newRow("line separator") << "a\u2028b"
                                    << "a\r\nb";
    QTest::newRow("frame markers") << "\ufdd0a\ufdd1"
                                   << "\r\na\r\n";
    QTest::newRow("one of each, in a row") << "\u2028\u2029"
                                           << "\r\n\r\n";
    QTest::newRow("no-break space kept") << "a\u00a0b"
                                         << "a\u00a0b";
    QTest::newRow("empty") << ""
                           << "";
}

// The conversion that both saving and printing take the text box's contents through.
void SavingTest::lineBreaksBecomeCrLf() {
    QFETCH(QString, raw);
    QFETCH(QString, crLf);
    QCOMPARE(WithCrLfLineEnds(raw), crLf);
}

void SavingTest::replacesAnExistingFile() {
    Write(Path("world.txt"), QByteArray(5000, 'x'));
    SaveAs(Path("world.txt"));
    QCOMPARE(
        ReadAll(Path("world.txt")),
        QByteArray::fromStdString(testing::ReportFromRolls("6", "1", kCommercialOnly) + "\r\n"));
}

void SavingTest::cancelWritesNothing() {
    SaveAs(Path("first.txt"));
    const QByteArray first = ReadAll(Path("first.txt"));
    window_->FocusOn("Text1");
    window_->Type("edited");

    SaveAs(QString());
    QCOMPARE(window_->Modal().saveDialogsShown, 2);
    // The earlier name is not used again, and nothing else was written.
    QCOMPARE(ReadAll(Path("first.txt")), first);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"first.txt"});
    QCOMPARE(window_->Modal().failures, QStringList());
    QVERIFY(window_->Text1().contains("edited"));
}

void SavingTest::addsNoExtension() {
    SaveAs(Path("report"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"report"});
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
    QVERIFY(QDir(folder_->path()).mkdir("folder"));
    QCOMPARE(mkfifo(Path("fifo").toLocal8Bit().constData(), 0600), 0);
    Write(Path("earlier.txt"), kEarlier);
    const QStringList before = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString shown = window_->Text1();

    SaveAs(Path(name));

    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    QVERIFY2(failure.startsWith("Save Details: "), qPrintable(failure));
    QVERIFY2(failure.contains(Path(name)), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    // Nothing was left behind or replaced; the FIFO is still a FIFO.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(ReadAll(Path("earlier.txt")), kEarlier);
    struct stat fifo {};
    QCOMPARE(stat(Path("fifo").toLocal8Bit().constData(), &fifo), 0);
    QVERIFY(S_ISFIFO(fifo.st_mode));
    // The window and its report stay, so the user can save elsewhere.
    QCOMPARE(window_->Text1(), shown);
    QVERIFY(window_->Control<QWidget>("Command3")->isEnabled());
    SaveAs(Path("elsewhere.txt"));
    QCOMPARE(ReadAll(Path("elsewhere.txt")), (shown + "\r\n").toUtf8());
}

// A file name holding every bidirectional control, in a folder that does not exist: the message
// names it with each control as an escape, so that none reorders the message.
void SavingTest::bidirectionalControlsInAMessageAreShownAsEscapes() {
    const QString controls = QString::fromUtf16(
        u"\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069");
    SaveAs(Path("missing/report" + controls + ".txt"));

    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    const QString escaped =
        "\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D\\u202E"
        "\\u2066\\u2067\\u2068\\u2069";
    QVERIFY2(failure.contains(Path("missing/report") + escaped + ".txt\""), qPrintable(failure));
    for (const QChar control : controls) QVERIFY(!failure.contains(control));
}

void SavingTest::ExpectNotSaved(const QString& name, const QString& reason,
                                const QStringList& before, const QString& shown) {
    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    QVERIFY2(failure.startsWith("Save Details: The report was not saved"), qPrintable(failure));
    QVERIFY2(failure.contains(Path(name)), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(ReadAll(Path("earlier.txt")), kEarlier);
    QCOMPARE(window_->Text1(), shown);
    QVERIFY(window_->Control<QWidget>("Command3")->isEnabled());
}

void SavingTest::failedCommitLeavesTheEarlierFile_data() {
    QTest::addColumn<QString>("call");

    QTest::newRow("flushing the new file") << "fsync file";
    QTest::newRow("closing it") << "close";
    QTest::newRow("putting it in place") << "rename";
}

// The last step of a save fails as on a failing disk: the user is told, and nothing changed.
void SavingTest::failedCommitLeavesTheEarlierFile() {
    QFETCH(QString, call);
    Write(Path("earlier.txt"), kEarlier);
    const QStringList before = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString shown = window_->Text1();
    testing::WatchFileCalls(Canonical(folder_->path()));
    testing::FailFileCalls(call.toStdString(), EIO);

    SaveAs(Path("earlier.txt"));

    const std::vector<std::string> calls = testing::WatchedFileCalls();
    QVERIFY2(std::find(calls.begin(), calls.end(), call.toStdString()) != calls.end(),
             "the save never made the call that was to fail");
    ExpectNotSaved("earlier.txt", "Input/output error", before, shown);
}

// The new file's text is on disk before it replaces the earlier file, and the folder's entry
// for it after: a power cut leaves one file or the other, whole.
void SavingTest::fileIsOnDiskBeforeItReplacesTheEarlierOne() {
    Write(Path("earlier.txt"), kEarlier);
    testing::WatchFileCalls(Canonical(folder_->path()));
    SaveAs(Path("earlier.txt"));
    QCOMPARE(window_->Modal().failures, QStringList());

    std::vector<std::string> order;
    for (const std::string& call : testing::WatchedFileCalls()) {
        if (call == "fsync file" || call == "rename" || call == "fsync folder") {
            if (order.empty() || order.back() != call) order.push_back(call);
        }
    }
    QCOMPARE(order, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
}

// Once the new file is in place, a folder that cannot be flushed loses nothing yet: the save
// stands, and the user is warned.
void SavingTest::unsyncedFolderIsAWarning() {
    Write(Path("earlier.txt"), kEarlier);
    testing::WatchFileCalls(Canonical(folder_->path()));
    testing::FailFileCalls("fsync folder", EIO);

    SaveAs(Path("earlier.txt"));

    QCOMPARE(ReadAll(Path("earlier.txt")), (window_->Text1() + "\r\n").toUtf8());
    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString warning = window_->Modal().failures.constFirst();
    QVERIFY2(warning.startsWith("Save Details: The report was saved to"), qPrintable(warning));
    QVERIFY2(warning.contains(Path("earlier.txt")), qPrintable(warning));
    QVERIFY2(warning.contains("Input/output error"), qPrintable(warning));
}

void SavingTest::keepsOwnerGroupAndMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("otherGroup");
    QTest::addColumn<bool>("chownFails");
    // What the user is told was lost; "" when everything was kept.
    QTest::addColumn<QString>("lost");

    QTest::newRow("private, another user's") << 0600 << true << true << false << "";
    QTest::newRow("read-only") << 0444 << false << false << false << "";
    QTest::newRow("set-group-ID, another group") << 02750 << false << true << false << "";
    QTest::newRow("shared with another group") << 0664 << false << true << false << "";
    // Another user's file is written into instead (writesIntoTheFileWhereReplacingLosesSomething).
    QTest::newRow("group refused")
        << 0640 << false << true << true << "its group could not be kept (Operation not permitted)";
}

void SavingTest::keepsOwnerGroupAndMode() {
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, otherGroup);
    QFETCH(bool, chownFails);
    QFETCH(QString, lost);
    const bool root = geteuid() == 0;
    if ((otherOwner || mode == 0444) && !root) {
        QSKIP("only root can save over another user's or a read-only file");
    }
    // Root gives the file to any user or group; an ordinary user to a group of its own.
    constexpr uid_t kSomeoneElse = 4321;
    const gid_t group = root ? kSomeoneElse : OtherGroupOfTheUser();
    if (otherGroup && group == static_cast<gid_t>(-1)) {
        QSKIP("the user is in no group besides its own");
    }
    Write(Path("earlier.txt"), kEarlier);
    const QByteArray name = QFile::encodeName(Path("earlier.txt"));
    struct stat set {};
    QCOMPARE(stat(name.constData(), &set), 0);
    const uid_t owner = otherOwner ? kSomeoneElse : set.st_uid;
    const gid_t wantedGroup = otherGroup ? group : set.st_gid;
    QCOMPARE(chown(name.constData(), owner, wantedGroup), 0);
    QCOMPARE(chmod(name.constData(), static_cast<mode_t>(mode)), 0);
    QCOMPARE(stat(name.constData(), &set), 0);
    QCOMPARE(set.st_mode & 07777, static_cast<mode_t>(mode));
    if (chownFails) {
        testing::WatchFileCalls(Canonical(folder_->path()));
        testing::FailFileCalls("fchown", EPERM);
    }

    SaveAs(Path("earlier.txt"));

    QCOMPARE(ReadAll(Path("earlier.txt")), (window_->Text1() + "\r\n").toUtf8());
    struct stat saved {};
    QCOMPARE(stat(name.constData(), &saved), 0);
    if (lost.isEmpty()) {
        QCOMPARE(window_->Modal().failures, QStringList());
        QCOMPARE(saved.st_uid, owner);
        QCOMPARE(saved.st_gid, wantedGroup);
        QCOMPARE(saved.st_mode & 07777, static_cast<mode_t>(mode));
    } else {
        QCOMPARE(window_->Modal().failures.size(), 1);
        const QString warning = window_->Modal().failures.constFirst();
        QVERIFY2(
            warning.startsWith("Save Details: The report was saved to \"" + Path("earlier.txt")),
            qPrintable(warning));
        QVERIFY2(warning.contains(lost), qPrintable(warning));
    }
}

void SavingTest::writesIntoTheFileWhereReplacingLosesSomething_data() {
    QTest::addColumn<QString>("loses");
    // The earlier file's length: a large one is made sparse, at once.
    QTest::addColumn<qint64>("earlierSize");
    QTest::addColumn<bool>("growing");

    const qint64 small = kEarlier.size();
    QTest::newRow("other names") << "links" << small << false;
    QTest::newRow("other names, 64 MB") << "links" << kLargeFile << false;
    QTest::newRow("other names, growing as it is saved") << "links" << (qint64{4} << 20) << true;
    QTest::newRow("a folder the user may not write") << "folder" << small << false;
    QTest::newRow("another user's file, which the user may write") << "owner" << small << false;
}

// Where replacing the file would lose something, the text goes into the file itself: its other
// names show it, and the file keeps its owner and permissions, without a word to the user. Its
// earlier text is copied aside in steps, never whole in memory, and only as far as it reached when
// the save began; the copy is gone afterwards.
void SavingTest::writesIntoTheFileWhereReplacingLosesSomething() {
    QFETCH(QString, loses);
    QFETCH(qint64, earlierSize);
    QFETCH(bool, growing);
    const bool root = geteuid() == 0;
    // Root may write into any folder: the row runs as a user who may not.
    if (loses == "folder" && root) {
        RunAsUnprivilegedUser(QString("writesIntoTheFileWhereReplacingLosesSomething:") +
                              QTest::currentDataTag());
        return;
    }
    if (loses == "owner" && !root) QSKIP("only root can give a file to another user");
    const QByteArray name = QFile::encodeName(Path("earlier.txt"));
    if (earlierSize == kEarlier.size()) {
        Write(Path("earlier.txt"), kEarlier);
    } else {
        Write(Path("earlier.txt"), {});
        QCOMPARE(truncate(name.constData(), earlierSize), 0);
    }
    const QByteArray folder = QFile::encodeName(folder_->path());
    if (loses == "links")
        QCOMPARE(link(name.constData(), QFile::encodeName(Path("other.txt")).constData()), 0);
    if (loses == "owner") {
        constexpr uid_t kSomeoneElse = 4321;
        QCOMPARE(chown(name.constData(), kSomeoneElse, kSomeoneElse), 0);
        QCOMPARE(chmod(name.constData(), 0666), 0);
    }
    QCOMPARE(chmod(folder.constData(), loses == "folder" ? 0500 : 0700), 0);
    const auto writableAgain = qScopeGuard([&folder] { chmod(folder.constData(), 0700); });
    struct stat before {};
    QCOMPARE(stat(name.constData(), &before), 0);
    const QStringList entries = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    testing::WatchFileCalls(Canonical(folder_->path()));
    // Each read of the file makes it longer by a step of the copy, up to 64 MB in all.
    if (growing) testing::GrowFilesAsTheyAreRead(std::size_t{1} << 20, kLargeFile);
    const qint64 memoryBefore = PeakMemoryFromNow();
    QVERIFY(memoryBefore > 0);

    SaveAs(Path("earlier.txt"));

    if (growing) {
        QVERIFY2(testing::GrownBy() < std::size_t{kLargeFile},
                 qPrintable(QString("the save read on while the file grew by %1 MB")
                                .arg(testing::GrownBy() >> 20)));
    }
    QVERIFY2(PeakMemory() - memoryBefore < 16 << 20,
             qPrintable(QString("%1 MB more memory").arg((PeakMemory() - memoryBefore) >> 20)));
    QCOMPARE(window_->Modal().failures, QStringList());
    const QByteArray saved = (window_->Text1() + "\r\n").toUtf8();
    QCOMPARE(ReadAll(Path("earlier.txt")), saved);
    if (loses == "links") QCOMPARE(ReadAll(Path("other.txt")), saved);
    struct stat after {};
    QCOMPARE(stat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    // On disk before the save is done, as a replacing save's new file is.
    const std::vector<std::string> calls = testing::WatchedFileCalls();
    QVERIFY(std::find(calls.begin(), calls.end(), "fsync file") != calls.end());
}

// Runs this program's test `row` ("function:row") as the user nobody, in a home of its own in
// the test's folder that is also its temporary folder, and checks that it passed.
void SavingTest::RunAsUnprivilegedUser(const QString& row) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) QSKIP("there is no user nobody to run the row as");
    const QString home = Path("home");
    for (const QString& inHome :
         {QString(), QString("/runtime"), QString("/.config"), QString("/.cache"),
          QString("/.local"), QString("/.local/share"), QString("/.local/state")}) {
        const QByteArray made = QFile::encodeName(home + inHome);
        QCOMPARE(mkdir(made.constData(), 0700), 0);
        QCOMPARE(chown(made.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    QCOMPARE(chmod(QFile::encodeName(folder_->path()).constData(), 0711), 0);
    // A copy of the program, and of the one it runs, in the home, as the build folder may be
    // closed to other users.
    const QString program = home + "/saving_tests";
    for (const QString& name : {QString("saving_tests"), QString("save_killed_at_step")}) {
        QVERIFY(
            QFile::copy(QCoreApplication::applicationDirPath() + "/" + name, home + "/" + name));
        QCOMPARE(chmod(QFile::encodeName(home + "/" + name).constData(), 0755), 0);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("TMPDIR", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_STATE_HOME", home + "/.local/state");
    environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("setpriv", {"--reuid", QString::number(nobody->pw_uid), "--regid",
                            QString::number(nobody->pw_gid), "--clear-groups", "--", program, row});
    QVERIFY2(child.waitForFinished(60000), "the row did not end as the user nobody");
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains("PASS   : mindwell::SavingTest::" + row.section(':', 0, 0)),
             qPrintable(output));
}

void SavingTest::cancelLeavesTheEarlierFile_data() {
    QTest::addColumn<int>("cancelAtStep");
    // Whether another program makes the file a megabyte longer at each step of the copy.
    QTest::addColumn<bool>("growing");

    // The earlier text is copied aside in two steps of a megabyte, then the report written in one.
    QTest::newRow("while its earlier text is copied aside") << 1 << false;
    QTest::newRow("while the report is written into it") << 3 << false;
    // What grew while the save ran is no earlier text: what is put back is the text the file
    // held when the save began, to the byte.
    QTest::newRow("while the report is written into it, the file growing") << 3 << true;
}

// Cancel in the progress window of a save into a file with another name: the file and its other
// name hold their earlier text, and no copy of it is left.
void SavingTest::cancelLeavesTheEarlierFile() {
    QFETCH(int, cancelAtStep);
    QFETCH(bool, growing);
    const QByteArray earlier(2 << 20, 'e');
    Write(Path("earlier.txt"), earlier);
    QCOMPARE(link(QFile::encodeName(Path("earlier.txt")).constData(),
                  QFile::encodeName(Path("other.txt")).constData()),
             0);
    const QStringList entries = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    window_->Modal().cancelAtStep = cancelAtStep;
    if (growing) {
        testing::WatchFileCalls(Canonical(folder_->path()));
        testing::GrowFilesAsTheyAreRead(std::size_t{1} << 20, std::size_t{8} << 20);
    }

    SaveAs(Path("earlier.txt"));

    QCOMPARE(window_->Modal().progressSteps, cancelAtStep);
    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    QVERIFY2(
        failure.startsWith("Save Details: The report was not saved to \"" + Path("earlier.txt")),
        qPrintable(failure));
    QVERIFY2(failure.contains("cancelled"), qPrintable(failure));
    if (growing) QVERIFY(testing::GrownBy() > 0);
    QCOMPARE(ReadAll(Path("earlier.txt")).size(), earlier.size());
    QVERIFY(ReadAll(Path("earlier.txt")) == earlier);
    QVERIFY(ReadAll(Path("other.txt")) == earlier);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
}

void SavingTest::fullDiskLeavesTheEarlierFile_data() {
    QTest::addColumn<bool>("otherName");

    QTest::newRow("replacing the file") << false;
    QTest::newRow("writing into it, as it has another name") << true;
}

// The program, set up as its main() does, under a limit on the size of its files: a longer
// report pasted into the window and saved over an earlier file fails as on a full disk, and the
// window and its report stay; a file written into holds its earlier text again. The test leaves
// the signal that the limit raises as it is.
void SavingTest::fullDiskLeavesTheEarlierFile() {
    QFETCH(bool, otherName);
    Write(Path("earlier.txt"), kEarlier);
    QStringList names{"earlier.txt"};
    if (otherName) {
        QCOMPARE(link(QFile::encodeName(Path("earlier.txt")).constData(),
                      QFile::encodeName(Path("other.txt")).constData()),
                 0);
        names << "other.txt";
    }
    QProcess child;
    child.setProgram(QCoreApplication::applicationDirPath() + "/save_under_file_size_limit");
    child.setArguments({Path("earlier.txt"), "4096"});
    child.setChildProcessModifier([] {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start();
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program was killed while saving");
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));
    QVERIFY2(output.contains(Path("earlier.txt")), qPrintable(output));
    QVERIFY2(output.contains("File too large"), qPrintable(output));
    for (const QString& name : names) QCOMPARE(ReadAll(Path(name)), kEarlier);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), names);
}

// The file that holds what a message names in quotes after `before`, such as a copy's name.
QString NamedAfter(const QString& message, const QString& before) {
    const qsizetype start = message.indexOf(before + " \"");
    if (start < 0) return {};
    const qsizetype from = start + before.size() + 2;
    return message.mid(from, message.indexOf('"', from) - from);
}

// Writing into a file fails, and so does putting its earlier text back: the message names the
// copy that holds that text, and the copy is there, whole.
void SavingTest::earlierTextStaysWhereTheMessageSaysWhenItCannotBePutBack() {
    Write(Path("earlier.txt"), kEarlier);
    QCOMPARE(link(QFile::encodeName(Path("earlier.txt")).constData(),
                  QFile::encodeName(Path("other.txt")).constData()),
             0);
    testing::WatchFileCalls(Canonical(folder_->path()));
    // The copy goes on disk; the file after the report is written, and after its earlier text is
    // put back, does not.
    testing::FailFileCalls("fsync file", EIO, 1);

    SaveAs(Path("earlier.txt"));

    QCOMPARE(window_->Modal().failures.size(), 1);
    const QString failure = window_->Modal().failures.constFirst();
    QVERIFY2(failure.contains("could not be put back"), qPrintable(failure));
    const QString copy = NamedAfter(failure, "its earlier text is kept in");
    QVERIFY2(!copy.isEmpty(), qPrintable(failure));
    QVERIFY2(QFile::exists(copy), qPrintable(failure));
    QCOMPARE(ReadAll(copy), kEarlier);
}

void SavingTest::killedSaveIsOfferedAtTheNextStart_data() {
    QTest::addColumn<int>("killAtStep");
    // What the user answers once the earlier text has been offered: "restore", "keep as" or
    // "discard".
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("offered");
    // Whether the file's folder takes the copy; if not, it is in the state folder.
    QTest::addColumn<bool>("copyBeside");

    // The earlier text of 2.5 MB is copied aside in three steps (1, 1 and 0.5 MB), then the new
    // text written in three: the fourth step ends with its first megabyte written.
    QTest::newRow("killed while its earlier text is copied") << 2 << "restore" << false << true;
    QTest::newRow("killed as the writing begins") << 4 << "restore" << true << true;
    QTest::newRow("killed in the middle of the writing") << 5 << "restore" << true << true;
    QTest::newRow("killed in the middle, kept as another file") << 5 << "keep as" << true << true;
    QTest::newRow("killed in the middle, discarded") << 5 << "discard" << true << true;
    QTest::newRow("killed in the middle, its copy in the state folder")
        << 5 << "restore" << true << false;
}

// A save into a file with another name, killed at once by SIGKILL at a step: the next start
// offers the earlier text byte for byte, and again if the user leaves it for later; then Restore
// puts it back, Keep as saves it elsewhere and Discard deletes it, and nothing of the save is
// left. Killed before the file changed, the start says nothing and leaves no copy.
void SavingTest::killedSaveIsOfferedAtTheNextStart() {
    QFETCH(int, killAtStep);
    QFETCH(QString, answer);
    QFETCH(bool, offered);
    QFETCH(bool, copyBeside);
    // Root may write into any folder: the row runs as a user who may not.
    if (!copyBeside && geteuid() == 0) {
        RunAsUnprivilegedUser(QString("killedSaveIsOfferedAtTheNextStart:") +
                              QTest::currentDataTag());
        return;
    }
    QByteArray earlier(5 << 19, '\0');
    for (qsizetype at = 0; at < earlier.size(); ++at) earlier[at] = static_cast<char>(at % 251);
    Write(Path("earlier.txt"), earlier);
    QCOMPARE(link(QFile::encodeName(Path("earlier.txt")).constData(),
                  QFile::encodeName(Path("other.txt")).constData()),
             0);
    const QByteArray folder = QFile::encodeName(folder_->path());
    QCOMPARE(chmod(folder.constData(), copyBeside ? 0700 : 0500), 0);
    const auto writableAgain = qScopeGuard([&folder] { chmod(folder.constData(), 0700); });
    const QStringList entries = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);

    QProcess save;
    save.setProgram(QCoreApplication::applicationDirPath() + "/save_killed_at_step");
    save.setArguments({Path("earlier.txt"), QString::number(5 << 19), QString::number(killAtStep)});
    save.setProcessChannelMode(QProcess::ForwardedChannels);
    save.start();
    QVERIFY(save.waitForFinished(60000));
    QCOMPARE(save.exitStatus(), QProcess::CrashExit);
    const QByteArray cut = ReadAll(Path("earlier.txt"));
    QCOMPARE(cut == earlier, killAtStep < 4);

    // The first start: the question left for later.
    const QStringList asked = Form1Driver().Modal().interruptedSavesAsked;
    QCOMPARE(asked.size(), offered ? 1 : 0);
    if (!offered) {
        QVERIFY(ReadAll(Path("earlier.txt")) == earlier);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
        QCOMPARE(QDir(StateFolder()).entryList(QDir::Files), QStringList());
        return;
    }
    const QString copy = NamedAfter(asked.constFirst(), "Its earlier text is kept in");
    QVERIFY2(copy.startsWith(copyBeside ? Canonical(folder_->path()).c_str() : StateFolder()),
             qPrintable(copy));
    QVERIFY(ReadAll(copy) == earlier);

    // The next start: asked again, with the answer.
    ScriptedDialogs atStart;
    atStart.interruptedSaveAnswers = {answer == "restore"   ? InterruptedSaveChoice::Restore
                                      : answer == "keep as" ? InterruptedSaveChoice::KeepAs
                                                            : InterruptedSaveChoice::Discard};
    atStart.nextFileName = Path("kept.txt");
    Form1Driver start(std::move(atStart));
    QCOMPARE(start.Modal().interruptedSavesAsked.size(), 1);
    QVERIFY2(start.Modal().interruptedSavesAsked.constFirst().contains(
                 QString("A save of \"%1\"").arg(Canonical(Path("earlier.txt")).c_str())),
             qPrintable(start.Modal().interruptedSavesAsked.constFirst()));
    QCOMPARE(start.Modal().failures, QStringList());
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(QDir(StateFolder()).entryList(QDir::Files), QStringList());
    const QByteArray inTheFile = answer == "restore" ? earlier : cut;
    QVERIFY(ReadAll(Path("earlier.txt")) == inTheFile);
    QVERIFY(ReadAll(Path("other.txt")) == inTheFile);
    QStringList left = entries;
    if (answer == "keep as") {
        QVERIFY(ReadAll(Path("kept.txt")) == earlier);
        left << "kept.txt";
        left.sort();
    }
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), left);
}

// The progress window that each save opens, as the program shows it: hidden while the save
// looks set to end within a second, up once a second has passed, and its Cancel stops the save.
void SavingTest::progressWindowComesUpPastASecondAndCancels() {
    const auto shownProgress = []() -> QProgressDialog* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress != nullptr && progress->isVisible()) return progress;
        }
        return nullptr;
    };
    SystemDialogs dialogs;
    std::unique_ptr<Progress> progress =
        dialogs.OpenProgress(&window_->Window(), "Save Details", "Saving the report...");
    // Nearly done at once: nothing flashes up for a save that ends in a moment.
    QVERIFY(progress->Advance(999, 1000));
    QVERIFY(shownProgress() == nullptr);

    // The save stalls: past a second the window comes up, and goes on.
    QTRY_VERIFY_WITH_TIMEOUT(shownProgress() != nullptr, 30000);
    QProgressDialog* shown = shownProgress();
    QCOMPARE(shown->windowTitle(), QString("Save Details"));
    QCOMPARE(shown->labelText(), QString("Saving the report..."));
    QVERIFY(progress->Advance(999, 1000));
    auto* cancel = shown->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), QString("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!progress->Advance(999, 1000));

    progress.reset();
    QVERIFY(shownProgress() == nullptr);
}

void SavingTest::interruptedSaveQuestionAnswers_data() {
    // The button clicked, or "" where the user presses Escape.
    QTest::addColumn<QString>("button");
    QTest::addColumn<InterruptedSaveChoice>("choice");

    QTest::newRow("Restore") << "Restore" << InterruptedSaveChoice::Restore;
    QTest::newRow("Keep as") << "Keep as..." << InterruptedSaveChoice::KeepAs;
    QTest::newRow("Discard") << "Discard" << InterruptedSaveChoice::Discard;
    QTest::newRow("Later") << "Later" << InterruptedSaveChoice::Later;
    // Closing the question deletes nothing.
    QTest::newRow("Escape") << "" << InterruptedSaveChoice::Later;
}

// The question the program asks at start about a save cut short, as it shows it: each button's
// answer, the message as plain text.
void SavingTest::interruptedSaveQuestionAnswers() {
    QFETCH(QString, button);
    QFETCH(InterruptedSaveChoice, choice);
    const QString message = "A save of \"<b>report.txt\" was interrupted.";
    // What the box showed; the box is answered whatever it showed, so that it never blocks.
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, &window_->Window(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        text = box->text();
        format = box->textFormat();
        if (button.isEmpty()) QTest::keyClick(box, Qt::Key_Escape);
        for (QAbstractButton* shown : box->buttons()) {
            if (!button.isEmpty() && shown->text() == button) {
                QTest::mouseClick(shown, Qt::LeftButton);
            }
        }
    });
    QCOMPARE(SystemDialogs().AskAboutInterruptedSave(&window_->Window(), message), choice);
    QCOMPARE(text, message);
    QCOMPARE(format, Qt::PlainText);
}

void SavingTest::dialogShowsTextFilesOfEitherCase() {
    for (const char* name : {"NOTES.TXT", "notes.txt", "Mixed.Txt", "notes.md", "txt"}) {
        Write(Path(name), "x");
    }
    QFileDialog dialog(&window_->Window());
    SetUpSaveDialog(dialog);
    QCOMPARE(dialog.nameFilters(), QStringList{"Text files (*.TXT)"});
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog.defaultSuffix().isEmpty());
    dialog.setDirectory(folder_->path());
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
#include "saving_test.moc"
