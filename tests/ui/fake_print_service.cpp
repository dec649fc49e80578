// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_print_service.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <optional>
#include <utility>

namespace mindwell {
namespace {

// IPP's operations, delimiters and value tags that the fake uses.
constexpr int kPrintJob = 0x0002;
constexpr int kCreateJob = 0x0005;
constexpr int kSendDocument = 0x0006;
constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kCupsGetDefault = 0x4001;
constexpr int kCupsGetPrinters = 0x4002;
constexpr char kOperationGroup = 0x01;
constexpr char kJobGroup = 0x02;
constexpr char kEndOfAttributes = 0x03;
constexpr char kPrinterGroup = 0x04;
constexpr char kInteger = 0x21;
constexpr char kBoolean = 0x22;
constexpr char kEnum = 0x23;
constexpr char kText = 0x41;
constexpr char kName = 0x42;
constexpr char kKeyword = 0x44;
constexpr char kUri = 0x45;
constexpr char kCharset = 0x47;
constexpr char kLanguage = 0x48;
constexpr char kMimeType = 0x49;

// Writes the low 16 bits of value, high byte first; the attribute name and value lengths below use
// this form, and 0x0200 appends 0x02 then 0x00.
void AppendShort(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>((value >> 8) & 0xFF)).append(static_cast<char>(value & 0xFF));
}

// Appends one attribute as tag, name length, name, value length, value; the charset attribute, for
// example, takes 1 + 2 + 18 + 2 + 5 = 28 bytes.
void Attribute(QByteArray& bytes, char tag, const QByteArray& name, const QByteArray& value) {
    bytes.append(tag);
    AppendShort(bytes, static_cast<int>(name.size()));
    bytes.append(name);
    AppendShort(bytes, static_cast<int>(value.size()));
    bytes.append(value);
}

// Four bytes, big-endian, the form every integer and enum value below is sent in.
QByteArray IppInteger(qint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The body of a whole HTTP request at the start of `buffer` and the bytes the request takes, or
// nothing while more is to come.
std::optional<std::pair<QByteArray, qsizetype>> WholeRequest(const QByteArray& buffer) {
    // Nothing can be taken until the blank line that ends the headers has arrived.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return std::nullopt;
    // Lowered so that header names match in whatever case the client sends them.
    const QByteArray headers = buffer.left(headerEnd).toLower();
    qsizetype at = headerEnd + 4;
    // Without chunking the body is Content-Length bytes; with no such header the length stays 0
    // and the request ends at the blank line.
    if (!headers.contains("transfer-encoding: chunked")) {
        qsizetype length = 0;
        for (const QByteArray& line : headers.split('\n')) {
            // 15 is the length of "content-length:".
            if (line.startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < at + length) return std::nullopt;
        return std::pair{buffer.mid(at, length), at + length};
    }
    QByteArray body;
    for (;;) {
        // Each chunk after the headers is a hex size line, that many bytes, then CRLF, and the
        // zero-size chunk ends the body: "5\r\nhello\r\n0\r\n\r\n" gives "hello" and takes all 15
        // bytes.
        const qsizetype sizeEnd = buffer.indexOf("\r\n", at);
        if (sizeEnd < 0) return std::nullopt;
        const qsizetype size = buffer.mid(at, sizeEnd - at).trimmed().toLongLong(nullptr, 16);
        // A chunk is taken only once it and its closing CRLF are whole.
        if (buffer.size() < sizeEnd + 2 + size + 2) return std::nullopt;
        body.append(buffer.mid(sizeEnd + 2, size));
        at = sizeEnd + 2 + size + 2;
        if (size == 0) return std::pair{body, at};
    }
}

}  // namespace

// Per-socket state: bytes received but not yet served, and whether 100 Continue has been sent for
// the request now arriving.
struct FakePrintService::Connection {
    QTcpSocket* socket;
    QByteArray buffer;
    bool continued = false;
};

FakePrintService::FakePrintService(Behaviour behaviour) : behaviour_(behaviour) {
    // No port is given, so the system picks a free one, which Address reports.
    if (!server_.listen(QHostAddress::LocalHost)) qFatal("the fake print service cannot listen");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) Take(socket);
    });
    // Only the Drip behaviour starts it, writing one byte to the stalled socket on each tick.
    drip_.setInterval(1000);
}

FakePrintService::~FakePrintService() = default;

QString FakePrintService::Address() const {
    return QString("127.0.0.1:%1").arg(server_.serverPort());
}

void FakePrintService::Take(QTcpSocket* socket) {
    // A silent service never keeps or reads the socket, so the client waits forever; stalling_
    // records that one has come.
    if (behaviour_ == Behaviour::Silent) {
        stalling_ = true;
        return;
    }
    connections_.push_back(std::make_unique<Connection>(Connection{socket, {}}));
    Connection& connection = *connections_.back();
    // The captured reference stays valid because each Connection has its own heap allocation owned
    // by connections_, and growing the vector moves only the pointers.
    connect(socket, &QTcpSocket::readyRead, this, [this, &connection] { Read(connection); });
}

void FakePrintService::Read(Connection& connection) {
    // One readyRead may bring part of a request or several; the loop serves each whole request in
    // the buffer and keeps the rest for later.
    connection.buffer.append(connection.socket->readAll());
    for (;;) {
        // A client that sends Expect: 100-continue holds back its body until told to go on, so the
        // interim answer goes out once, as soon as that request's headers are in.
        if (!connection.continued && connection.buffer.contains("\r\n\r\n") &&
            connection.buffer.left(connection.buffer.indexOf("\r\n\r\n"))
                .toLower()
                .contains("expect: 100-continue")) {
            connection.continued = true;
            connection.socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        const auto request = WholeRequest(connection.buffer);
        // Eight bytes cover the fields read below; shorter or unfinished requests wait for more
        // data.
        if (!request || request->first.size() < 8) return;
        connection.buffer.remove(0, request->second);
        // Reset so that the next request on the same connection gets its own 100 Continue.
        connection.continued = false;
        const QByteArray& ipp = request->first;
        // Bytes 2 and 3 hold the operation and bytes 4 to 7 the request id, both big-endian; the
        // id is sent back in the answer.
        const auto operation = qFromBigEndian<quint16>(ipp.constData() + 2);
        const auto requestId = qFromBigEndian<quint32>(ipp.constData() + 4);
        operations_ << operation;
        if (behaviour_ == Behaviour::Drip && (operation == kCreateJob || operation == kPrintJob)) {
            // The start of an answer, then a header line that never ends.
            stalling_ = true;
            QTcpSocket* socket = connection.socket;
            // The header line is left open, so the client keeps waiting for an answer that never
            // completes.
            socket->write("HTTP/1.1 200 OK\r\nX-Drip: ");
            connect(&drip_, &QTimer::timeout, socket, [socket] { socket->write("."); });
            drip_.start();
            // Cutting every link from the socket to this service stops Read, so nothing more on
            // this connection is answered.
            socket->disconnect(this);
            return;
        }
        // The request after the one stallNext_ was set for is taken and recorded but left
        // unanswered; the ones after it are answered again.
        if (stallNext_) {
            stallNext_ = false;
            stalling_ = true;
            continue;
        }
        stallNext_ = behaviour_ == Behaviour::SilentAfterTheJob && operation == kSendDocument;
        const QByteArray answer = Answer(operation, requestId);
        connection.socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                            "Content-Length: ") +
                                 QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
    }
}

QByteArray FakePrintService::Answer(int operation, quint32 requestId) const {
    // Only the document operations fail; job creation and printer questions still succeed.
    const bool fails = behaviour_ == Behaviour::FailsTheDocument &&
                       (operation == kSendDocument || operation == kPrintJob);
    QByteArray ipp;
    AppendShort(ipp, 0x0200);
    // server-error-internal-error, or successful-ok.
    AppendShort(ipp, fails ? 0x0500 : 0x0000);
    ipp.append(IppInteger(static_cast<qint32>(requestId)));
    ipp.append(kOperationGroup);
    Attribute(ipp, kCharset, "attributes-charset", "utf-8");
    Attribute(ipp, kLanguage, "attributes-natural-language", "en");
    if (fails) Attribute(ipp, kText, "status-message", "the fuser is broken");
    // Every URI points back at this service, so any follow-up request from the client comes here
    // too.
    const QByteArray base = "ipp://" + Address().toLatin1();
    // All three printer questions get the same single printer in answer.
    if (operation == kGetPrinterAttributes || operation == kCupsGetDefault ||
        operation == kCupsGetPrinters) {
        ipp.append(kPrinterGroup);
        Attribute(ipp, kName, "printer-name", "Remote");
        Attribute(ipp, kUri, "printer-uri-supported", base + "/printers/Remote");
        Attribute(ipp, kEnum, "printer-state", IppInteger(3));
        Attribute(ipp, kKeyword, "printer-state-reasons", "none");
        Attribute(ipp, kBoolean, "printer-is-accepting-jobs", QByteArray(1, '\1'));
        Attribute(ipp, kEnum, "printer-type", IppInteger(0x0004));
        Attribute(ipp, kMimeType, "document-format-supported", "application/pdf");
        Attribute(ipp, kKeyword, "media-default", "iso_a4_210x297mm");
    } else if (operation == kCreateJob) {
        ipp.append(kJobGroup);
        Attribute(ipp, kInteger, "job-id", IppInteger(1));
        Attribute(ipp, kUri, "job-uri", base + "/jobs/1");
        Attribute(ipp, kEnum, "job-state", IppInteger(3));
    }
    // Each answer closes its attribute groups, even one with just the operation group.
    ipp.append(kEndOfAttributes);
    return ipp;
}

}  // namespace mindwell
