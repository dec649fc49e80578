// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing into a file whole, and putting what was written on disk, so that a power cut cannot
// take it back.
#pragma once

#include <QString>
#include <QtGlobal>

namespace mindwell {

// Writes all of `size` bytes at `offset`; gives the reason it failed, or "".
QString WriteAt(int file, const char* from, qint64 size, qint64 offset);

// Puts the open file on disk and asks what closing it would report (a network file system
// reports a write it could not make there); gives the reason it failed, or "".
QString PutOnDisk(int file);

// Puts the folder's entries on disk (a new name in it, one gone); gives the reason it failed, or
// "".
QString SyncFolder(const QString& folder);

}  // namespace mindwell
