// mindwell-banner FILE: paints the title banner and writes it to FILE as a PNG.
#include <QGuiApplication>
#include <QTextStream>

#include "banner_painter.h"

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: mindwell-banner FILE.png\n";
        return 2;
    }
    if (!mindwell::PaintBanner().save(arguments.at(1), "PNG")) {
        QTextStream(stderr) << "mindwell-banner: cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    return 0;
}
