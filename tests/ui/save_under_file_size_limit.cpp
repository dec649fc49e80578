// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// save_under_file_size_limit FILE SIZE: the program's own process set-up, then its window with a
// report, SIZE characters pasted over it and "Save Details" to FILE. Prints what the user was
// told; exits 0 when the save failed with a message and the window kept the pasted text, 1
// otherwise. The saving test runs it under a small file-size limit, as on a full disk.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>

#include "form1_driver.h"
#include "process_setup.h"

int main(int argc, char* argv[]) {
    mindwell::SetUpProcess();
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;

    mindwell::Form1Driver window;
    window.Run("input,pop:6,law:1", mindwell::kCommercialOnly);
    const QString pasted(arguments.at(2).toInt(), QChar('x'));
    QGuiApplication::clipboard()->setText(pasted);
    window.FocusOn("Text1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    window.Modal().nextFileName = arguments.at(1);
    window.Click("Command3");

    const QStringList& told = window.Modal().failures;
    QTextStream(stdout) << told.join('\n') << "\n";
    const bool windowStays = window.Window().isVisible() && window.Text1() == pasted;
    return told.size() == 1 && windowStays ? 0 : 1;
}
