// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_driver.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <utility>

#include "run_report.h"
#include "text_box_line_ends.h"

namespace mindwell {

Form1Driver::Form1Driver() : Form1Driver(ScriptedDialogs(), nullptr) {}

Form1Driver::Form1Driver(Printing& printing) : Form1Driver(ScriptedDialogs(), &printing) {}

Form1Driver::Form1Driver(ScriptedDialogs atStart) : Form1Driver(std::move(atStart), nullptr) {}

// Members are built in their declared order, so source_, dialogs_ and printing_ all exist before
// the window is made with references to them; with no `printing` given, the window prints on
// printing_.
Form1Driver::Form1Driver(ScriptedDialogs atStart, Printing* printing)
    : dialogs_(std::move(atStart)),
      window_(
          std::make_unique<Form1>(source_, dialogs_, printing != nullptr ? *printing : printing_)) {
    window_->show();
    window_->activateWindow();
    // Key presses go to the focused widget, so a window that never becomes active aborts the run.
    if (!QTest::qWaitForWindowActive(window_.get())) qFatal("the window never became active");
    // What the window does first once it is up.
    QCoreApplication::processEvents();
}

// Steps are split on commas with empty parts skipped, so an empty `steps` does nothing. Only
// "repeat" and "law:" queue `rolls` first, because those clicks make a run. mid(4) drops the
// four-character prefix, so "law:A+" chooses "A+".
void Form1Driver::Run(const QString& steps, const std::vector<Roll>& rolls) {
    for (const QString& step : steps.split(',', Qt::SkipEmptyParts)) {
        if (step == "input") {
            Click("Command1");
        } else if (step == "repeat") {
            Play(rolls);
            Click("Command2");
        } else if (step.startsWith("pop:")) {
            Choose("List1", step.mid(4));
        } else if (step.startsWith("law:")) {
            Play(rolls);
            Choose("List2", step.mid(4));
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

void Form1Driver::Play(const std::vector<Roll>& rolls) {
    // The rolls are also kept, so that LastReport can compose the report of this run.
    source_.Play(rolls);
    lastRolls_ = rolls;
}

void Form1Driver::Click(const QString& name) {
    QTest::mouseClick(Control<QWidget>(name), Qt::LeftButton);
}

void Form1Driver::Choose(const QString& list, const QString& item) {
    auto* box = Control<QListWidget>(list);
    const QList<QListWidgetItem*> found = box->findItems(item, Qt::MatchExactly);
    // The item must match exactly once, or the test aborts.
    if (found.size() != 1) qFatal("%s holds no item %s", qPrintable(list), qPrintable(item));
    // A user scrolls to an item out of view before clicking it.
    box->scrollToItem(found.first());
    // The click lands at the centre of the item's rectangle in the viewport, as a user's would.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(found.first()).center());
}

void Form1Driver::PressKeys(std::initializer_list<Qt::Key> keys) {
    // Each key goes to whatever has focus at that moment, so a Tab can move where the next key
    // lands.
    for (const Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
}

void Form1Driver::FocusOn(const QString& name) {
    QTest::mouseClick(Control<QWidget>(name), Qt::LeftButton);
    if (FocusName() != name) qFatal("a click did not focus %s", qPrintable(name));
}

void Form1Driver::Type(const QString& text) {
    for (const QChar character : text) {
        // A newline is sent as Return. Every other character is sent as text with Key_unknown, so
        // characters that have no key code can be typed too.
        if (character == '\n') {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
    }
}

QString Form1Driver::FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    // Gives an empty name when nothing has focus.
    return focus ? focus->objectName() : QString();
}

QString Form1Driver::Caption(const QString& name) const {
    const QWidget* control = Control<QWidget>(name);
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        return text->toPlainText();
    }
    // Lists, the banner and any other kind of control have no caption here.
    return {};
}

QStringList Form1Driver::Items(const QString& list) const {
    const auto* box = Control<QListWidget>(list);
    QStringList items;
    for (int row = 0; row < box->count(); ++row) items << box->item(row)->text();
    return items;
}

QString Form1Driver::Text1() const {
    return TextWithCrLf(*Control<QPlainTextEdit>("Text1"));
}

QString Form1Driver::LastReport() const {
    // value(0) gives an empty string when a list is empty. Otherwise the first items of the two
    // lists are taken as the population and law level that the report is composed from.
    const QString population = Items("List1").value(0);
    const QString law = Items("List2").value(0);
    return QString::fromStdString(
        testing::ReportFromRolls(population.toStdString(), law.toStdString(), lastRolls_));
}

}  // namespace mindwell
