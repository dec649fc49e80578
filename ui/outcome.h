// How saving or printing the report ended: done, or not done with the message that tells the
// user why, as Qt's own bool and errorString() do for a file.
#pragma once

#include <QString>

#include <utility>

namespace mindwell {

class Outcome {
public:
    static Outcome Done() { return Outcome(QString()); }
    static Outcome Failed(QString message) { return Outcome(std::move(message)); }

    bool succeeded() const { return message_.isEmpty(); }
    // Empty when it succeeded.
    const QString& errorString() const { return message_; }

private:
    explicit Outcome(QString message) : message_(std::move(message)) {}
    QString message_;
};

}  // namespace mindwell
