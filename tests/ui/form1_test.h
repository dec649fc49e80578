// The window's tests: layout, states, the shown report, typing, keyboard and accessibility.
#pragma once

#include <QObject>

#include <memory>

#include "form1_driver.h"

namespace mindwell {

// Qt Test case for the window, whose private slots Qt Test runs as test functions; each slot
// ending in _data supplies rows, and Qt Test runs its same-named test once per row. Each test
// function gets a fresh Form1Driver from init, which cleanup destroys.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { window = std::make_unique<Form1Driver>(); }
    void cleanup() { window.reset(); }

    void layoutFontsAndCaptions_data();
    void layoutFontsAndCaptions();
    void windowFrame();
    void tabOrder();

    void states_data();
    void states();
    void shownReportIsTheComposedReport();
    void typedTextStaysUntilReplaced_data();
    void typedTextStaysUntilReplaced();

    void keyboardAlone();
    void accessibleNames();
    void choiceThroughAssistiveTechnology();
    void quitClosesTheWindow();

private:
    // Set by init and reset by cleanup, so no test function sees another's window.
    std::unique_ptr<Form1Driver> window;
};

}  // namespace mindwell
