// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell: opens the window; the program ends when it is closed.
#include <QApplication>
#include <QRect>
#include <QScreen>

#include "form1.h"
#include "printing.h"
#include "process_setup.h"
#include "program_random_source.h"

int main(int argc, char* argv[]) {
    mindwell::SetUpProcess();
    QApplication application(argc, argv);

    // Starts from an unpredictable state, so that two starts never roll the same first world.
    mindwell::ProgramRandomSource source;
    mindwell::SystemDialogs dialogs;
    mindwell::SystemPrinting printing;
    mindwell::Form1 window(source, dialogs, printing);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
