// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Putting what was written on disk, so that a power cut cannot take it back.
#pragma once

#include <QString>

namespace mindwell {

// Puts the open file on disk and asks what closing it would report (a network file system
// reports a write it could not make there); gives the reason it failed, or "".
QString PutOnDisk(int file);

// Puts the folder's entries on disk (a new name in it, one gone); gives the reason it failed, or
// "".
QString SyncFolder(const QString& folder);

}  // namespace mindwell
