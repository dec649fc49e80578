#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "report_printing.h"

namespace mindwell {
namespace {

// Beside the program in the build folder; once installed, in Mindwell's own library folder,
// MINDWELL_INSTALLED_PRINTING_DIR from the program's folder.
QString PrintingModulePath() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString besideProgram = programFolder.filePath(MINDWELL_PRINTING_MODULE);
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    return programFolder.filePath(MINDWELL_INSTALLED_PRINTING_DIR "/" MINDWELL_PRINTING_MODULE);
}

// Loaded once, on first use, and kept until the program ends.
QPluginLoader& PrintingModule() {
    static auto* module = new QPluginLoader(PrintingModulePath(), QCoreApplication::instance());
    return *module;
}

ReportPrinting* Printing() {
    return qobject_cast<ReportPrinting*>(PrintingModule().instance());
}

}  // namespace

std::optional<QString> LoadPrintingModule() {
    if (Printing() != nullptr) return std::nullopt;
    return PrintingModule().errorString();
}

Outcome PrintReport(const QString& crLfText) {
    auto* printing = Printing();
    if (printing == nullptr) {
        return Outcome::Failed(
            QString("The report was not printed: printing support could not be loaded (%1).")
                .arg(PrintingModule().errorString()));
    }
    return printing->PrintOnDefaultPrinter(crLfText);
}

}  // namespace mindwell
