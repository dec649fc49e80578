// save_under_file_size_limit FILE SIZE: saves a report of SIZE characters to FILE and prints the
// failure message; exits 0 when the save failed, 1 when it succeeded. The saving test runs it
// with a small file-size limit, as a full disk.
#include <QCoreApplication>
#include <QTextStream>

#include "report_file.h"

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;
    const QString report(arguments.at(2).toInt(), QChar('x'));
    const mindwell::Outcome saved = mindwell::SaveReportFile(arguments.at(1), report);
    QTextStream(stdout) << (saved.succeeded() ? QString("saved") : saved.errorString()) << "\n";
    return saved.succeeded() ? 1 : 0;
}
