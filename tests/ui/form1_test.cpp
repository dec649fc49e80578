// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window driven by clicks and key presses, with rolls the test chooses.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "classic_fonts.h"
#include "form1_driver.h"
#include "private_home.h"
#include "text_box_history.h"

namespace mindwell {

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { window_ = std::make_unique<Form1Driver>(); }
    void cleanup() { window_.reset(); }

    void layoutFontsAndCaptions_data();
    void layoutFontsAndCaptions();
    void familyOrStandIn_data();
    void familyOrStandIn();
    void windowFrame();
    void startShowsNothingUnderTheBanner();
    void inputListsShowThreeItems_data();
    void inputListsShowThreeItems();
    void tabOrder();

    void states_data();
    void states();
    void shownReportIsTheComposedReport();
    void typedTextStaysUntilReplaced_data();
    void typedTextStaysUntilReplaced();
    void undoTakesBackEachReplacement();
    void undoHistoryKeepsItsNewestSteps();
    void undoBringsBackALargePasteAfterNewRuns();

    void keyboardAlone();
    void accessibleNames();
    void choiceThroughAssistiveTechnology();
    void quitClosesTheWindow();

private:
    std::unique_ptr<Form1Driver> window_;
};

namespace {

const QStringList kDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
const QStringList kLawLevels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"};
// Stands in for the report of the last run in the tables below.
const QString kReport = "<report>";

}  // namespace

void Form1Test::initTestCase() {
    const QString outside = testing::OutsidePrivateHome();
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

void Form1Test::layoutFontsAndCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");  // pixels: the classic twips divided by 15
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");  // the classic family
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const QString sans = "MS Sans Serif";
    QTest::newRow("Picture1") << "Picture1" << QRect(8, 8, 513, 153) << "" << sans << 8.25 << false;
    QTest::newRow("Label1") << "Label1" << QRect(8, 8, 73, 33) << "UWP Population" << sans << 8.25
                            << true;
    QTest::newRow("List1") << "List1" << QRect(8, 40, 73, 41) << "" << sans << 8.25 << false;
    QTest::newRow("Label2") << "Label2" << QRect(8, 88, 73, 33) << "UWP Law Level" << sans << 8.25
                            << true;
    QTest::newRow("List2") << "List2" << QRect(8, 120, 73, 41) << "" << sans << 8.25 << false;
    QTest::newRow("Label3") << "Label3" << QRect(96, 8, 425, 17)
                            << "World Psionic Institutes Details" << sans << 8.25 << true;
    QTest::newRow("Text1") << "Text1" << QRect(96, 24, 425, 137) << "Text1"
                           << "Courier" << 9.75 << false;
    QTest::newRow("Command1") << "Command1" << QRect(8, 176, 97, 17) << "Input UWP" << sans << 8.25
                              << false;
    QTest::newRow("Command2") << "Command2" << QRect(112, 176, 97, 17) << "Repeat UWP" << sans
                              << 8.25 << false;
    QTest::newRow("Command3") << "Command3" << QRect(216, 176, 97, 17) << "Save Details" << sans
                              << 8.25 << false;
    QTest::newRow("Command4") << "Command4" << QRect(320, 176, 97, 17) << "Print Details" << sans
                              << 8.25 << false;
    QTest::newRow("Command5") << "Command5" << QRect(424, 176, 97, 17) << "Quit" << sans << 8.25
                              << false;
    // Wider than the classic 137 pixels, which would cut the credit in half.
    QTest::newRow("Label4") << "Label4" << QRect(8, 200, 180, 17)
                            << "Written By: the Mindwell developers" << sans << 8.25 << false;
    QTest::newRow("Label5") << "Label5" << QRect(368, 200, 153, 17)
                            << "E-mail: mindwell@example.org" << sans << 8.25 << false;
}

void Form1Test::layoutFontsAndCaptions() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QWidget* widget = window_->Control<QWidget>(control);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(window_->Caption(control), caption);
    // The classic family where this machine has it, else an installed family of close metrics,
    // asked for by name and drawn: never a family the machine lacks, for which Qt would search
    // all of fontconfig's fallbacks first.
    const QString standIn = family == "Courier" ? "Liberation Mono" : "Liberation Sans";
    const QString asked = QFontDatabase::families().contains(family) ? family : standIn;
    QCOMPARE(widget->font().family(), asked);
    QCOMPARE(QFontInfo(widget->font()).family(), asked);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);

    // No caption is cut off; the list captions wrap onto two lines as a classic label does.
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !caption.isEmpty()) {
        const int lines = control == "Label1" || control == "Label2" ? 2 : 1;
        const int oneLine = label->heightForWidth(QWIDGETSIZE_MAX);
        QCOMPARE(label->heightForWidth(geometry.width()), lines * oneLine);
        QVERIFY(label->heightForWidth(geometry.width()) <= geometry.height());
    }
    if (qobject_cast<const QPushButton*>(widget)) {
        QVERIFY(metrics.horizontalAdvance(caption) < geometry.width() - 8);
    }
}

void Form1Test::familyOrStandIn_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("asked");

    QTest::newRow("the classic family installed")
        << QStringList{"DejaVu Sans", "MS Sans Serif"} << "MS Sans Serif";
    QTest::newRow("only the stand-in installed")
        << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
    // With neither, the stand-in is asked for, and Qt falls back from it as from any family.
    QTest::newRow("neither installed") << QStringList{"DejaVu Sans"} << "Liberation Sans";
}

void Form1Test::familyOrStandIn() {
    QFETCH(QStringList, installed);
    QFETCH(QString, asked);
    QCOMPARE(FamilyOrStandIn("MS Sans Serif", "Liberation Sans", installed), asked);
}

void Form1Test::windowFrame() {
    const Form1& form = window_->Window();
    QCOMPARE(form.windowTitle(), "Mindwell (V1)");
    QCOMPARE(form.size(), QSize(532, 219));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // A window of its own, in the task bar, with a close box only.
    QCOMPARE(form.windowType(), Qt::Window);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The banner lies on top of the controls it covers.
    const QWidget* banner = window_->Control<QWidget>("Picture1");
    QCOMPARE(form.childAt(QPoint(150, 80)), banner);
    QCOMPARE(form.childAt(QPoint(40, 60)), banner);
}

void Form1Test::tabOrder() {
    const QStringList expected{"List1",    "Text1", "Command1", "Command2", "Command3",
                               "Command4", "List2", "Command5", "Picture1"};
    QStringList chain;
    const QWidget* first = window_->Control<QWidget>("List1");
    for (const QWidget* widget = first; chain.size() < expected.size();
         widget = widget->nextInFocusChain()) {
        if (expected.contains(widget->objectName())) chain << widget->objectName();
    }
    QCOMPARE(chain, expected);

    // Labels take no focus; at start the focus is in the text box under the banner.
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        QCOMPARE(window_->Control<QWidget>(label)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(window_->FocusName(), "Text1");
    // Disabled and hidden controls are skipped.
    window_->Run("input,pop:2,law:3");
    window_->FocusOn("Text1");
    QStringList visited;
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << window_->FocusName();
    }
    QCOMPARE(visited,
             QStringList({"Command1", "Command2", "Command3", "Command4", "Command5", "Text1"}));
}

void Form1Test::states_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("enabled");  // among the lists, their labels and Command2-4
    QTest::addColumn<QStringList>("list1");
    QTest::addColumn<QStringList>("list2");

    const QString details = "World Psionic Institutes Details";
    const QString askPopulation = "Input World Population Exponent.";
    const QString askLawLevel = "Input World Law Level.";
    const QStringList reportButtons{"Command2", "Command3", "Command4"};
    const QStringList population{"Label1", "List1"};
    const QStringList lawLevel{"Label2", "List2"};

    QTest::newRow("start") << "" << true << details << "Text1" << QStringList() << QStringList()
                           << QStringList();
    QTest::newRow("population") << "input" << false << "Instructions" << askPopulation << population
                                << kDigits << QStringList();
    QTest::newRow("law level") << "input,pop:3" << false << "Instructions" << askLawLevel
                               << lawLevel << QStringList{"3"} << kLawLevels;
    QTest::newRow("report") << "input,pop:3,law:5" << false << details << kReport << reportButtons
                            << QStringList{"3"} << QStringList{"5"};
    QTest::newRow("repeat") << "input,pop:3,law:5,repeat" << false << details << kReport
                            << reportButtons << QStringList{"3"} << QStringList{"5"};
    QTest::newRow("last items") << "input,pop:A,law:A+" << false << details << kReport
                                << reportButtons << QStringList{"A"} << QStringList{"A+"};
    // Input UWP in the law level state leaves the law level list enabled, and empty, until a
    // population digit refills it.
    QTest::newRow("input from law level")
        << "input,pop:3,input" << false << "Instructions" << askPopulation << population + lawLevel
        << kDigits << QStringList();
    QTest::newRow("choice after input from law level")
        << "input,pop:3,input,pop:7" << false << "Instructions" << askLawLevel << lawLevel
        << QStringList{"7"} << kLawLevels;
    QTest::newRow("input from report") << "input,pop:3,law:5,input" << false << "Instructions"
                                       << askPopulation << population << kDigits << QStringList();
    QTest::newRow("input twice") << "input,input" << false << "Instructions" << askPopulation
                                 << population << kDigits << QStringList();
}

void Form1Test::states() {
    QFETCH(QString, steps);
    QFETCH(bool, banner);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, list1);
    QFETCH(QStringList, list2);

    window_->Run(steps);

    QCOMPARE(window_->Control<QWidget>("Picture1")->isVisible(), banner);
    QCOMPARE(window_->Caption("Label3"), heading);
    QCOMPARE(window_->Text1(), text == kReport ? window_->LastReport() : text);
    QStringList nowEnabled;
    for (const char* name :
         {"Label1", "List1", "Label2", "List2", "Command2", "Command3", "Command4"}) {
        if (window_->Control<QWidget>(name)->isEnabled()) nowEnabled << name;
    }
    QCOMPARE(nowEnabled, enabled);
    QVERIFY(window_->Control<QWidget>("Command1")->isEnabled());
    QVERIFY(window_->Control<QWidget>("Command5")->isEnabled());
    QCOMPARE(window_->Items("List1"), list1);
    QCOMPARE(window_->Items("List2"), list2);
    QVERIFY(window_->Control<QListWidget>("List1")->selectedItems().isEmpty());
    QVERIFY(window_->Control<QListWidget>("List2")->selectedItems().isEmpty());
}

void Form1Test::shownReportIsTheComposedReport() {
    window_->Run("input,pop:6,law:1", kCommercialOnly);
    const std::string first = testing::ReportFromRolls("6", "1", kCommercialOnly);
    QVERIFY(first.find("COMMERCIAL INSTITUTION") != std::string::npos);
    QCOMPARE(window_->Text1().toStdString(), first);
    // The widget itself holds the same lines, with its own line breaks.
    QCOMPARE(window_->Control<QPlainTextEdit>("Text1")->toPlainText(),
             QString::fromStdString(first).replace("\r\n", "\n"));

    window_->Run("repeat", kNoInstitutes);
    const std::string second = testing::ReportFromRolls("6", "1", kNoInstitutes);
    QVERIFY(second.find("NO INSTITUTES") != std::string::npos);
    QCOMPARE(window_->Text1().toStdString(), second);
}

void Form1Test::typedTextStaysUntilReplaced_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("replaced");

    QTest::newRow("at start, by Input UWP") << ""
                                            << "input"
                                            << "Input World Population Exponent.";
    QTest::newRow("population, by a choice") << "input"
                                             << "pop:4"
                                             << "Input World Law Level.";
    QTest::newRow("law level, by the run") << "input,pop:4"
                                           << "law:2" << kReport;
    QTest::newRow("report, by Repeat UWP") << "input,pop:4,law:2"
                                           << "repeat" << kReport;
    QTest::newRow("report, by Input UWP") << "input,pop:4,law:2"
                                          << "input"
                                          << "Input World Population Exponent.";
}

void Form1Test::typedTextStaysUntilReplaced() {
    QFETCH(QString, steps);
    QFETCH(QString, replacement);
    QFETCH(QString, replaced);

    window_->Run(steps);
    const QString before = window_->Text1();
    window_->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "note");
    const QString typed = before + "typed\r\nnote";
    QCOMPARE(window_->Text1(), typed);
    // Clicking elsewhere in the window leaves it.
    window_->Click("Label3");
    QCOMPARE(window_->Text1(), typed);

    window_->Run(replacement);
    QCOMPARE(window_->Text1(), replaced == kReport ? window_->LastReport() : replaced);
}

// Each text a run, a choice or "Input UWP" put in place of another comes back with the text
// box's Undo, byte for byte, among the user's own edits, and goes again with Redo.
// At start-up only the banner, the buttons and the credits are seen: between the banner and the
// buttons, the window's background from edge to edge, with nothing that the banner should cover.
void Form1Test::startShowsNothingUnderTheBanner() {
    const QImage window = window_->Window().grab().toImage();
    const QColor background = window_->Window().palette().color(QPalette::Window);
    const int below = window_->Control<QWidget>("Picture1")->geometry().bottom() + 1;
    const int buttons = window_->Control<QWidget>("Command1")->geometry().top();
    QVERIFY(below < buttons);
    for (int y = below; y < buttons; ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (window.pixelColor(x, y) != background) {
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not the background %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(window.pixelColor(x, y).name(), background.name())));
            }
        }
    }
}

void Form1Test::inputListsShowThreeItems_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("steps");

    QTest::newRow("List1") << "List1"
                           << "input";
    QTest::newRow("List2") << "List2"
                           << "input,pop:6";
}

// Each input list shows three of its items at a time, none of them cut.
void Form1Test::inputListsShowThreeItems() {
    QFETCH(QString, list);
    QFETCH(QString, steps);
    window_->Run(steps);
    const auto* box = window_->Control<QListWidget>(list);
    QCOMPARE(box->count(), 10);
    QVERIFY2(box->viewport()->height() >= 3 * box->sizeHintForRow(0),
             qPrintable(QString("%1 pixels for items of %2")
                            .arg(box->viewport()->height())
                            .arg(box->sizeHintForRow(0))));
}

void Form1Test::undoTakesBackEachReplacement() {
    QStringList shown{window_->Text1()};
    const auto type = [this, &shown](const QString& text) {
        window_->FocusOn("Text1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        shown << window_->Text1();
    };
    type(" typed");
    for (const QString step : {"input", "pop:4", "law:2"}) {
        window_->Run(step, kCommercialOnly);
        shown << window_->Text1();
    }
    type("a note");
    window_->Run("repeat");
    shown << window_->Text1();
    QCOMPARE(shown.constFirst(), "Text1");
    QCOMPARE(shown.constLast(), window_->LastReport());

    auto* textBox = window_->Control<QPlainTextEdit>("Text1");
    textBox->setFocus();
    for (qsizetype step = shown.size() - 2; step >= 0; --step) {
        QTest::keyClick(textBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Text1(), shown.at(step));
    }
    // The text the window opens with is where the history begins.
    QVERIFY(!textBox->document()->isUndoAvailable());
    for (qsizetype step = 1; step < shown.size(); ++step) {
        QTest::keySequence(textBox, QKeySequence::Redo);
        QCOMPARE(window_->Text1(), shown.at(step));
    }
    // The context menu's Undo is the same.
    const std::unique_ptr<QMenu> menu(textBox->createStandardContextMenu());
    auto* undo = menu->findChild<QAction*>("edit-undo");
    QVERIFY(undo != nullptr && undo->isEnabled());
    undo->trigger();
    QCOMPARE(window_->Text1(), shown.at(shown.size() - 2));
    // What is saved and printed is what the text box shows after the Undo.
    window_->Click("Command4");
    QCOMPARE(window_->Printer().printed, QStringList{shown.at(shown.size() - 2)});
}

// A long session keeps only so much history, always the newest steps, each byte for byte.
void Form1Test::undoHistoryKeepsItsNewestSteps() {
    window_->Run("input,pop:A,law:A+");
    auto* textBox = window_->Control<QPlainTextEdit>("Text1");
    QTextDocument& document = *textBox->document();
    QStringList shown;
    int cuts = 0;
    for (int run = 0;; ++run) {
        const int before = document.availableUndoSteps();
        window_->Run("repeat", run % 2 == 0 ? kCommercialOnly : kNoInstitutes);
        shown << window_->Text1();
        QVERIFY(document.availableUndoSteps() <= kMostUndoCommands);
        if (document.availableUndoSteps() < before) ++cuts;
        // Straight after the second cut, with no step added after it.
        if (cuts == 2) break;
        // A note typed on each report tells the steps apart.
        window_->FocusOn("Text1");
        QTest::keyClicks(QApplication::focusWidget(), QString("note %1 ").arg(run));
        shown << window_->Text1();
    }
    textBox->setFocus();
    for (int step = 1; step <= kUndoStepsKept; ++step) {
        QTest::keyClick(textBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Text1(), shown.at(shown.size() - 1 - step));
    }
    // Exactly so many: the cut kept no older step either.
    QVERIFY(!document.isUndoAvailable());
}

// A paste far larger than the history's limit, then two new runs: Undo brings back each report,
// the paste, and the report it replaced.
void Form1Test::undoBringsBackALargePasteAfterNewRuns() {
    window_->Run("input,pop:6,law:1", kCommercialOnly);
    QStringList shown{window_->Text1()};
    QStringList lines;
    for (int line = 1; line <= 10'000; ++line) lines << QString("pasted line %1").arg(line);
    QGuiApplication::clipboard()->setText(lines.join('\n'));
    window_->FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    shown << window_->Text1();
    QVERIFY(shown.constLast().startsWith("pasted line 1\r\n"));
    for (const std::vector<Roll>& rolls : {kNoInstitutes, kCommercialOnly}) {
        window_->Run("repeat", rolls);
        shown << window_->Text1();
    }

    auto* textBox = window_->Control<QPlainTextEdit>("Text1");
    textBox->setFocus();
    for (qsizetype step = shown.size() - 2; step >= 0; --step) {
        QTest::keyClick(textBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Text1(), shown.at(step));
    }
}

void Form1Test::keyboardAlone() {
    window_->Play(kNoInstitutes);
    // Tab from the text box to "Input UWP", Space to press it.
    window_->PressKeys({Qt::Key_Tab, Qt::Key_Space});
    QCOMPARE(window_->Items("List1"), kDigits);
    // On to List1, past the disabled buttons and list; an arrow key chooses a digit.
    window_->PressKeys({Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(window_->FocusName(), "List1");
    window_->PressKeys({Qt::Key_Down});
    QCOMPARE(window_->Items("List1").size(), 1);
    QCOMPARE(window_->Text1(), "Input World Law Level.");

    for (int press = 0; press < 8 && window_->FocusName() != "List2"; ++press) {
        window_->PressKeys({Qt::Key_Tab});
    }
    window_->PressKeys({Qt::Key_Down});
    const QString population = window_->Items("List1").constFirst();
    const QString law = window_->Items("List2").constFirst();
    QCOMPARE(window_->Text1().toStdString(),
             testing::ReportFromRolls(population.toStdString(), law.toStdString(), kNoInstitutes));
}

void Form1Test::accessibleNames() {
    const auto name = [this](const char* control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(window_->Control<QWidget>(control));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name("Picture1"), "PSIONIC INSTITUTES, MINDWELL, by the Mindwell developers");
    QCOMPARE(name("List1"), "UWP Population");
    QCOMPARE(name("List2"), "UWP Law Level");
    QCOMPARE(name("Command1"), "Input UWP");
    QCOMPARE(name("Command2"), "Repeat UWP");
    QCOMPARE(name("Command3"), "Save Details");
    QCOMPARE(name("Command4"), "Print Details");
    QCOMPARE(name("Command5"), "Quit");
    // The text box is named by its heading, which changes with the state.
    QCOMPARE(name("Text1"), "World Psionic Institutes Details");
    window_->Run("input");
    QCOMPARE(name("Text1"), "Instructions");
    window_->Run("pop:1,law:1");
    QCOMPARE(name("Text1"), "World Psionic Institutes Details");
}

void Form1Test::choiceThroughAssistiveTechnology() {
    window_->Run("input");
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(window_->Control<QWidget>("List1"));
    QVERIFY(list);
    // The fifth row, "5", toggled as a screen reader selects it.
    QAccessibleActionInterface* row = nullptr;
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->text(QAccessible::Name) == "5") row = list->child(i)->actionInterface();
    }
    if (row == nullptr) QFAIL("no row 5 that assistive technology can select");
    row->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(window_->Items("List1"), QStringList{"5"});
    QCOMPARE(window_->Text1(), "Input World Law Level.");
}

void Form1Test::quitClosesTheWindow() {
    window_->Run("input,pop:2");
    window_->Click("Command5");
    QVERIFY(!window_->Window().isVisible());
}

}  // namespace mindwell

QTEST_MAIN(mindwell::Form1Test)
#include "form1_test.moc"
