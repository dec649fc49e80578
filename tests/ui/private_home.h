// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window test keeps to a home of its own, as ctest gives each one
// (tests/private_homes.cmake): Qt's file dialog and caches write into the home.
#pragma once

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include "kept_earlier_text.h"

namespace mindwell::testing {

// "" when the home is not the user's own and every folder where Qt keeps a user's files lies in
// it; otherwise what is wrong. A test checks it before it opens a window.
inline QString OutsidePrivateHome() {
    const passwd* user = getpwuid(getuid());
    const QString home = QDir::homePath();
    if (user != nullptr &&
        QDir(QString::fromLocal8Bit(user->pw_dir)).canonicalPath() == QDir(home).canonicalPath()) {
        return "the home is the user's own, " + home + "; run the test through ctest";
    }
    for (const auto location :
         {QStandardPaths::ConfigLocation, QStandardPaths::GenericConfigLocation,
          QStandardPaths::CacheLocation, QStandardPaths::GenericCacheLocation,
          QStandardPaths::AppDataLocation, QStandardPaths::GenericDataLocation,
          QStandardPaths::RuntimeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.startsWith(home + '/')) return folder + " is outside the home, " + home;
    }
    if (!StateFolder().startsWith(home + '/')) {
        return StateFolder() + " is outside the home, " + home;
    }
    return {};
}

}  // namespace mindwell::testing
