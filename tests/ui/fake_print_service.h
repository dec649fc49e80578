// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A print service on 127.0.0.1 that misbehaves as a test says, reached by the system's real print
// commands through CUPS_SERVER. It speaks just enough IPP over HTTP for lpstat, lpoptions, lp and
// cancel: one printer, "Remote", the default.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <vector>

class QTcpSocket;

namespace mindwell {

class FakePrintService final : public QObject {
    Q_OBJECT

public:
    enum class Behaviour {
        // Takes every connection and never reads or answers a byte.
        Silent,
        // Answers questions about the printer, then answers the request that makes a job one
        // byte every second, never to the end.
        Drip,
        // Makes the job, then fails its document with "the fuser is broken".
        FailsTheDocument,
        // Takes the job, then leaves the next question, about the printer's state, unanswered;
        // answers those after it, such as withdrawing the job.
        SilentAfterTheJob,
    };
    Q_ENUM(Behaviour)

    explicit FakePrintService(Behaviour behaviour);
    ~FakePrintService() override;
    FakePrintService(const FakePrintService&) = delete;
    FakePrintService& operator=(const FakePrintService&) = delete;

    // The value of CUPS_SERVER that reaches it, "127.0.0.1:PORT".
    QString Address() const;
    // Whether a print command is waiting on it at the step the behaviour stalls: any connection
    // when silent, the job's request when dripping, any question after the job.
    bool Stalling() const { return stalling_; }
    // The IPP operations it was asked for, in order, by their numbers.
    const QList<int>& Operations() const { return operations_; }

private:
    struct Connection;
    void Take(QTcpSocket* socket);
    void Read(Connection& connection);
    QByteArray Answer(int operation, quint32 requestId) const;

    Behaviour behaviour_;
    QTcpServer server_;
    std::vector<std::unique_ptr<Connection>> connections_;
    QTimer drip_;
    bool stalling_ = false;
    bool stallNext_ = false;
    QList<int> operations_;
};

}  // namespace mindwell
