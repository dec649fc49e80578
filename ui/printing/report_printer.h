// The printing module: the report on the default printer, through Qt's printing support.
#pragma once

#include <QObject>

#include "report_printing.h"

namespace mindwell {

class ReportPrinter final : public QObject, public ReportPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MindwellReportPrinting_iid)
    Q_INTERFACES(mindwell::ReportPrinting)

public:
    Outcome PrintOnDefaultPrinter(const QString& crLfText) override;
};

}  // namespace mindwell
