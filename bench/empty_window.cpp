// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the launch benchmark: an empty Qt widget window of the size of Mindwell's, started
// and shown as mindwell starts and shows its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(532, 219);
    window.show();
    return QApplication::exec();
}
