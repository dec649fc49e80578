#include "report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace mindwell {
namespace {

Outcome NotSaved(const QString& fileName, const QString& reason) {
    return Outcome::Failed(QString("The report was not saved to \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(fileName), reason));
}

// Writes all of `bytes`. A short write is followed by another, so that the one that fails sets
// the file's error with the system's reason (a full disk, a size limit).
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

Outcome SaveReportFile(const QString& fileName, const QString& crLfText) {
    const QFileInfo target(fileName);
    // Replacing a FIFO or a device with a regular file would break whatever relies on it.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return NotSaved(fileName, "it is not a regular file");
    }
    QSaveFile file(fileName);
    // Unbuffered: a write that fails while QSaveFile flushes its buffer at commit() would go
    // unnoticed, and a cut-off file would replace the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return NotSaved(fileName, file.errorString());
    }
    if (!WriteAll(file, (crLfText + "\r\n").toUtf8())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return NotSaved(fileName, reason);
    }
    if (!file.commit()) return NotSaved(fileName, file.errorString());
    return Outcome::Done();
}

}  // namespace mindwell
