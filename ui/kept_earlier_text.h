// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The earlier text of a file that is being written into in place, kept in a copy until the new
// text is on disk, and the record of that save in the user's state folder, by which the next
// start finds a save cut short (the program killed, a power cut) and offers the copy. Careful
// editors keep swap files the same way: a named file, on disk before the file changes, locked
// while its save runs.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace mindwell {

// Where the program keeps what outlives a run: $XDG_STATE_HOME/mindwell, by default
// ~/.local/state/mindwell.
QString StateFolder();

// One save in place while it runs.
class KeptEarlierText {
public:
    // Records in the state folder that `fileName` (a canonical path), `size` bytes long, is being
    // saved into, and opens a new, empty copy for its earlier text, readable by the user alone:
    // hidden beside the file, or in the state folder where the file's folder takes none. Null
    // when either cannot be made, and `whyNot` says why.
    static std::unique_ptr<KeptEarlierText> Open(const QString& fileName, qint64 size,
                                                 QString& whyNot);
    // Until Keep() succeeds the file has not changed, and the copy and the record go with this
    // object; after it they stay until Discard(), and the next start offers them.
    ~KeptEarlierText();
    KeptEarlierText(const KeptEarlierText&) = delete;
    KeptEarlierText& operator=(const KeptEarlierText&) = delete;

    // The copy, open for reading and writing, and its name.
    int Handle() const { return copy_; }
    QString CopyName() const { return copyName_; }
    // Puts the copy and its folder's entry on disk, then records that it holds `kept` bytes: from
    // then on the file may change. Gives the reason it failed, or "".
    QString Keep(qint64 kept);
    // Removes the copy, then the record: the file holds a whole text again.
    void Discard();

private:
    KeptEarlierText(QString recordName, int record, QString copyName, int copy)
        : recordName_(std::move(recordName)),
          record_(record),
          copyName_(std::move(copyName)),
          copy_(copy) {}

    QString recordName_;
    int record_;
    QString copyName_;
    int copy_;
    // Whether the copy and the record go with this object: until the copy is kept.
    bool goWithMe_ = true;
};

// A save in place that was cut short after its copy was kept, as the state folder records it.
// It holds the record's lock while it lives, so that another start of the program leaves it alone.
class InterruptedSave {
public:
    InterruptedSave(InterruptedSave&& other) noexcept;
    InterruptedSave& operator=(InterruptedSave&& other) noexcept;
    InterruptedSave(const InterruptedSave&) = delete;
    InterruptedSave& operator=(const InterruptedSave&) = delete;
    ~InterruptedSave();

    // The file the save wrote into, the copy of its earlier text, and when the save began.
    QString FileName() const { return fileName_; }
    QString CopyName() const { return copyName_; }
    QDateTime Began() const { return began_; }
    // Removes the copy, then the record.
    void Discard();

    // Every save in place cut short after its copy was kept, oldest first. Saves that another
    // start of the program is still making are left out; records of saves cut short before the
    // file changed, or whose copy is gone, are removed on the way, with any copy.
    static std::vector<InterruptedSave> Find();

private:
    InterruptedSave(QString recordName, int record, QString fileName, QString copyName,
                    QDateTime began)
        : recordName_(std::move(recordName)),
          record_(record),
          fileName_(std::move(fileName)),
          copyName_(std::move(copyName)),
          began_(std::move(began)) {}

    QString recordName_;
    int record_;
    QString fileName_;
    QString copyName_;
    QDateTime began_;
};

}  // namespace mindwell
