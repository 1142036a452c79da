#pragma once
// The transfers of the update over libcurl's easy interface. Every transfer
// is HTTPS with the server's certificate and host name verified against the
// system's certificates and an optional extra CA bundle; an HTTP error
// status, a stalled connection, a passed deadline or a body over its size
// limit fails it.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

namespace update {

using Clock = std::chrono::steady_clock;

struct TransferLimits {
    qint64 maxBytes = 0;
    // The moment by which the transfer must have ended; none for a download
    // the user waits for on purpose (it still ends when it stalls).
    std::optional<Clock::time_point> deadline;
};

// Bytes received so far and bytes expected (0 while unknown).
using ProgressFunction = std::function<void(qint64 received, qint64 expected)>;

// Called from the transferring thread; a set cancel flag aborts the transfer.
struct TransferWatch {
    ProgressFunction progress;
    const std::atomic<bool>* cancel = nullptr;
};

class packageParser
{
public:
    // extraCaBundle: a PEM file trusted besides the system's certificates.
    explicit packageParser(const QString& extraCaBundle = {});
    virtual ~packageParser() = default;

    // Fetches a small file into memory.
    bool fetch(const QUrl& address, const TransferLimits& limits, QByteArray& body) const;

    // Downloads the file at the address into the folder under fileName();
    // answers its path, or nothing when the download failed (no partial file
    // is left behind).
    QString download(const QUrl& address, const QString& folder, const TransferLimits& limits,
                     const TransferWatch& watch = {}) const;

    // The name a download is stored under: "setup.exe" for an address that
    // contains ".exe", otherwise the last part of the address's path. Empty
    // when that name would leave the folder or replace the update's own files.
    static QString fileName(const QUrl& address);

private:
    struct Sink;
    bool perform(const QUrl& address, Sink& sink, const TransferLimits& limits, const TransferWatch& watch) const;

    QByteArray m_trustedCertificates;  // system bundle plus the extra one; empty: libcurl's defaults
};

}  // namespace update
