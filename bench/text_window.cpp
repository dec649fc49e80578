// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the launch benchmark: a minimal Qt widget window of the size of Mindwell's with the
// same kinds of text (a label, a monospace text box with a few lines, five buttons), started and
// shown as mindwell starts and shows its own. Unlike an empty window, it loads fonts and lays out
// text, as any window with words in it must.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(532, 219);

    auto* label = new QLabel("A label above the text", &window);
    label->setGeometry(96, 8, 425, 17);
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(96, 24, 425, 137);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setPlainText("A first line of text.\nA second line of text.\nA third line of text.");
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString("Button %1").arg(i + 1), &window);
        button->setGeometry(8 + 104 * i, 176, 97, 17);
    }

    window.show();
    return QApplication::exec();
}
