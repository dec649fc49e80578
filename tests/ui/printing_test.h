// "Print Details" through the real window, against the CUPS scheduler that the test fixture
// starts with a PDF queue as the default printer; the PDF it writes is read back.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "form1_driver.h"

namespace mindwell {

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsTheReport();
    void printsALongTextOnFurtherPages();
    void reportsARefusedJob();
    // Run on its own, with no print service to reach.
    void reportsNoPrintService();

private:
    // Clicks "Print Details", waits for the job to complete and returns the PDF the queue made.
    QString PrintAndFetchPdf();

    std::unique_ptr<Form1Driver> window;
};

}  // namespace mindwell
