// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_earlier_text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "file_sync.h"

namespace mindwell {
namespace {

// A record is "<id>.save" in the state folder, a few lines of "key value": the file's path
// (percent-encoded, as a name may hold any byte but "/" and NUL), when the save began and the
// file's size then; "copied N" is added once the copy of N bytes is on disk. It is written as
// "<id>.part" and renamed, so that every record found is whole and was locked before it showed.
const QString kRecordSuffix = ".save";

// The two places a save's copy may be, first choice first: hidden beside the file, or in the
// state folder. Both follow from the file and the record's id, so that a start finds the copy
// of a save cut short before its record could name it.
std::array<QString, 2> CopyPlaces(const QString& fileName, const QString& id) {
    const QFileInfo file(fileName);
    return {file.absolutePath() + "/." + file.fileName() + "." + id + ".mindwell-backup",
            StateFolder() + "/" + id + ".mindwell-backup"};
}

QString NewId() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int letter = 0; letter < 10; ++letter) {
        id += QChar(kLetters[QRandomGenerator::system()->bounded(int{sizeof kLetters} - 1)]);
    }
    return id;
}

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// Writes all of `bytes` at the end of the open file; gives the reason it failed, or "".
QString Append(int file, const QByteArray& bytes) {
    const off_t end = lseek(file, 0, SEEK_END);
    if (end < 0) return qt_error_string(errno);
    return WriteAt(file, bytes.constData(), bytes.size(), end);
}

// A new record of the save into `fileName`, locked, whole and on disk; -1 on failure, and
// `whyNot` says why.
int WriteRecord(const QString& recordName, const QString& fileName, qint64 size, QString& whyNot) {
    const QString part = recordName.chopped(kRecordSuffix.size()) + ".part";
    const int record = open(Name(part).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (record < 0) {
        whyNot = qt_error_string(errno);
        return -1;
    }
    const QByteArray text = "file " + QUrl::toPercentEncoding(Name(fileName), "/") + "\nbegan " +
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() +
                            "\nsize " + QByteArray::number(size) + "\n";
    if (flock(record, LOCK_EX) != 0) whyNot = qt_error_string(errno);
    if (whyNot.isEmpty()) whyNot = Append(record, text);
    if (whyNot.isEmpty()) whyNot = PutOnDisk(record);
    if (whyNot.isEmpty() && rename(Name(part).constData(), Name(recordName).constData()) != 0) {
        whyNot = qt_error_string(errno);
    }
    if (whyNot.isEmpty()) whyNot = SyncFolder(StateFolder());
    if (whyNot.isEmpty()) return record;
    unlink(Name(part).constData());
    unlink(Name(recordName).constData());
    close(record);
    return -1;
}

// What a record says.
struct Record {
    QString fileName;
    QDateTime began;
    bool copied = false;
};

std::optional<Record> ReadRecord(int handle) {
    std::array<char, 16384> text{};
    const ssize_t length = pread(handle, text.data(), text.size(), 0);
    if (length <= 0) return std::nullopt;
    Record record;
    bool sized = false;
    // Only whole lines count: a line cut short by a power cut says nothing.
    const QByteArray whole = QByteArray(text.data(), length);
    const QList<QByteArray> lines =
        whole.first(std::max(qsizetype{0}, whole.lastIndexOf('\n'))).split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray key = line.left(line.indexOf(' '));
        const QByteArray value = line.mid(key.size() + 1);
        if (key == "file")
            record.fileName = QFile::decodeName(QByteArray::fromPercentEncoding(value));
        if (key == "began") record.began = QDateTime::fromString(value, Qt::ISODateWithMs);
        if (key == "size") sized = true;
        if (key == "copied") record.copied = true;
    }
    if (record.fileName.isEmpty() || !record.began.isValid() || !sized) return std::nullopt;
    return record;
}

}  // namespace

QString StateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is invalid there, and ignored, as the XDG base directories say.
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + "/.local/state";
    return base + "/mindwell";
}

std::unique_ptr<KeptEarlierText> KeptEarlierText::Open(const QString& fileName, qint64 size,
                                                       QString& whyNot) {
    if (!QDir().mkpath(StateFolder())) {
        whyNot =
            QString("the folder %1 cannot be made").arg(QDir::toNativeSeparators(StateFolder()));
        return nullptr;
    }
    const QString id = NewId();
    const QString recordName = StateFolder() + "/" + id + kRecordSuffix;
    const int record = WriteRecord(recordName, fileName, size, whyNot);
    if (record < 0) return nullptr;
    for (const QString& copyName : CopyPlaces(fileName, id)) {
        const int copy =
            open(Name(copyName).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (copy >= 0) {
            return std::unique_ptr<KeptEarlierText>(
                new KeptEarlierText(recordName, record, copyName, copy));
        }
        whyNot = qt_error_string(errno);
    }
    unlink(Name(recordName).constData());
    close(record);
    return nullptr;
}

KeptEarlierText::~KeptEarlierText() {
    if (goWithMe_) Discard();
    close(copy_);
    close(record_);
}

QString KeptEarlierText::Keep(qint64 kept) {
    QString failed = PutOnDisk(copy_);
    if (failed.isEmpty()) failed = SyncFolder(QFileInfo(copyName_).absolutePath());
    if (failed.isEmpty()) failed = Append(record_, "copied " + QByteArray::number(kept) + "\n");
    if (failed.isEmpty()) failed = PutOnDisk(record_);
    goWithMe_ = !failed.isEmpty();
    return failed;
}

void KeptEarlierText::Discard() {
    unlink(Name(copyName_).constData());
    unlink(Name(recordName_).constData());
    goWithMe_ = false;
}

InterruptedSave::InterruptedSave(InterruptedSave&& other) noexcept
    : recordName_(std::move(other.recordName_)),
      record_(std::exchange(other.record_, -1)),
      fileName_(std::move(other.fileName_)),
      copyName_(std::move(other.copyName_)),
      began_(std::move(other.began_)) {}

InterruptedSave& InterruptedSave::operator=(InterruptedSave&& other) noexcept {
    // The record this one held is closed by `other` as it goes.
    std::swap(recordName_, other.recordName_);
    std::swap(record_, other.record_);
    std::swap(fileName_, other.fileName_);
    std::swap(copyName_, other.copyName_);
    std::swap(began_, other.began_);
    return *this;
}

InterruptedSave::~InterruptedSave() {
    if (record_ >= 0) close(record_);
}

void InterruptedSave::Discard() {
    unlink(Name(copyName_).constData());
    unlink(Name(recordName_).constData());
}

std::vector<InterruptedSave> InterruptedSave::Find() {
    std::vector<InterruptedSave> found;
    const QDir folder(StateFolder());
    for (const QString& entry : folder.entryList({"*" + kRecordSuffix}, QDir::Files)) {
        const QString recordName = folder.filePath(entry);
        const int record = open(Name(recordName).constData(), O_RDWR | O_CLOEXEC);
        if (record < 0) continue;
        // Locked: a save still running, which its own program ends.
        const std::optional<Record> said =
            flock(record, LOCK_EX | LOCK_NB) == 0 ? ReadRecord(record) : std::nullopt;
        if (!said) {
            close(record);
            continue;
        }
        const std::array<QString, 2> places =
            CopyPlaces(said->fileName, entry.chopped(kRecordSuffix.size()));
        const auto copy = std::find_if(places.begin(), places.end(),
                                       [](const QString& place) { return QFile::exists(place); });
        if (!said->copied || copy == places.end()) {
            // The file never changed, or its copy was removed: nothing is left to offer.
            for (const QString& place : places) unlink(Name(place).constData());
            unlink(Name(recordName).constData());
            close(record);
            continue;
        }
        found.push_back(InterruptedSave(recordName, record, said->fileName, *copy, said->began));
    }
    std::sort(found.begin(), found.end(), [](const InterruptedSave& a, const InterruptedSave& b) {
        return a.began_ < b.began_;
    });
    return found;
}

}  // namespace mindwell
