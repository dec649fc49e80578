#include <QCoreApplication>
#include <QPluginLoader>

#include "report_printing.h"

namespace mindwell {

std::optional<QString> PrintReport(const QString& crLfText) {
    // Loaded once, on the first print, and kept until the program ends.
    static auto* module =
        new QPluginLoader(QCoreApplication::applicationDirPath() + "/mindwell-printing",
                          QCoreApplication::instance());
    auto* printing = qobject_cast<ReportPrinting*>(module->instance());
    if (printing == nullptr) {
        return QString("The report was not printed: printing support could not be loaded (%1).")
            .arg(module->errorString());
    }
    return printing->PrintOnDefaultPrinter(crLfText);
}

}  // namespace mindwell
