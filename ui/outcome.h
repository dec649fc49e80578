// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How saving or printing the report ended: done, or not done with the message that tells the
// user why, as Qt's own bool and errorString() do for a file. A success may still carry a
// warning the user should read, such as a saved file that could not keep its owner.
#pragma once

#include <QString>

#include <utility>

namespace mindwell {

class Outcome {
public:
    static Outcome Done() { return {true, QString()}; }
    static Outcome DoneWithWarning(QString warning) { return {true, std::move(warning)}; }
    static Outcome Failed(QString message) { return {false, std::move(message)}; }

    bool Succeeded() const { return succeeded_; }
    // Why it failed; empty when it succeeded.
    QString ErrorString() const { return succeeded_ ? QString() : message_; }
    // What the user should know about a success; empty when there is nothing, or it failed.
    QString WarningString() const { return succeeded_ ? message_ : QString(); }

private:
    Outcome(bool succeeded, QString message)
        : succeeded_(succeeded), message_(std::move(message)) {}
    bool succeeded_;
    QString message_;
};

}  // namespace mindwell
