// "Save Details" through the real window: what lands on disk, and what a failure leaves.
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

#include "form1_driver.h"

namespace mindwell {

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedReportIsTheReportAndOneMoreLineEnd();
    void savesTypedTextAsUtf8();
    void replacesAnExistingFile();
    void cancelWritesNothing();
    void addsNoExtension();
    void failures_data();
    void failures();
    void fullDiskLeavesTheEarlierFile();
    void dialogShowsTextFilesOfEitherCase();

private:
    QString Path(const QString& name) const { return folder->filePath(name); }
    // Clicks "Save Details" with the dialog answering `fileName`.
    void SaveAs(const QString& fileName);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<Form1Driver> window;
};

}  // namespace mindwell
