// mindwell: opens the window; the program ends when it is closed.
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>

#include "classic_fonts.h"
#include "form1.h"
#include "program_random_source.h"
#include "report_printing.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    mindwell::InstallFontStandIns();

    // Starts from an unpredictable state, so that two starts never roll the same first world.
    mindwell::ProgramRandomSource source;
    mindwell::SystemDialogs dialogs;
    mindwell::Form1 window(source, dialogs);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();

    // The package test's start check: the program ends once the window is up, with status 0
    // if the printing module is found and loads too.
    if (qEnvironmentVariableIsSet("MINDWELL_START_CHECK")) {
        QTimer::singleShot(0, &application, [] {
            const auto whyNot = mindwell::LoadPrintingModule();
            if (whyNot) qWarning().noquote() << "mindwell: printing module:" << *whyNot;
            QCoreApplication::exit(whyNot ? 1 : 0);
        });
    }
    return QApplication::exec();
}
