// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How far a task that may take long has come, told step by step to whoever shows it, who may
// ask it to stop.
#pragma once

#include <QtGlobal>

namespace mindwell {

class Progress {
public:
    virtual ~Progress() = default;
    // `done` of `total` units; false once the user has asked the task to stop.
    virtual bool Advance(qint64 done, qint64 total) = 0;
};

}  // namespace mindwell
