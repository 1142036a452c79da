/*
 * Transfers run over libcurl's easy interface with one handle per transfer. fetch sends a body
 * into a memory buffer and download sends it into a file, both through a Sink that counts bytes
 * against the size limit. perform sets up the handle from the limits, the certificates built once
 * in the constructor and an optional watch, then runs the transfer on the calling thread.
 * libcurl's global setup runs once per process, before the first handle.
 */
#include "update/package_parser.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QBuffer>
#include <curl/curl.h>
#include <memory>
#include <mutex>

#include "update/package_folder.h"

namespace update {

namespace {

constexpr long kConnectTimeoutMs = 5000;
// A transfer slower than this for the given time counts as stalled.
constexpr long kStalledBytesPerSecond = 1024;
// Together with kStalledBytesPerSecond: fewer than 1024 bytes per second for 10 seconds in a row
// ends the transfer, even when there is no deadline.
constexpr long kStalledSeconds = 10;
constexpr long kMaxRedirections = 5;

void initialiseCurl()
{
    static std::once_flag once;
    // curl_global_init must run before curl_easy_init and is not thread-safe, so call_once makes
    // concurrent constructors run it a single time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// libcurl reads either its own bundle or one given in memory; to trust an
// extra CA besides the system's, both go into memory together.
QByteArray trustedCertificates(const QString& extraCaBundle)
{
    if (extraCaBundle.isEmpty())
        return {};
    const QByteArray extra = readWhole(extraCaBundle);
    if (extra.isEmpty())
        qDebug().noquote() << "update: CA bundle" << extraCaBundle << "not readable";
    // This is libcurl's own CA file path, if it was built with one. When that path is missing,
    // only the extra bundle is trusted; when the extra bundle is unreadable, the system bundle
    // stands alone.
    const char* system = curl_version_info(CURLVERSION_NOW)->cainfo;
    const QByteArray systemBundle = system ? readWhole(QString::fromLocal8Bit(system)) : QByteArray();
    return systemBundle + '\n' + extra;
}

// This is libcurl's transfer-info callback. The watch passed as user data is read on the
// transfer's thread, so the progress function is called from that thread.
int reportProgress(void* data, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    const auto* watch = static_cast<const TransferWatch*>(data);
    if (watch->cancel && watch->cancel->load())
        return 1;  // aborts the transfer
    if (watch->progress)
        watch->progress(qint64(received), qint64(expected));
    return 0;
}

bool isReservedName(const QString& name)
{
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
           name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name == versionFileName() ||
           name == handOffScriptName();
}

}  // namespace

// Where a response body goes, with its size limit.
struct packageParser::Sink {
    QIODevice* device;
    qint64 maxBytes;
    qint64 written = 0;

    static size_t write(char* data, size_t size, size_t count, void* sink)
    {
        auto* self = static_cast<Sink*>(sink);
        const qint64 bytes = qint64(size * count);
        // For example, with maxBytes 65536 and 60000 already written, an 8000-byte chunk makes
        // 68000 and is refused. A short write to the device is refused the same way.
        if (self->written + bytes > self->maxBytes || self->device->write(data, bytes) != bytes)
            return 0;  // libcurl fails the transfer with a write error
        self->written += bytes;
        return size_t(bytes);
    }
};

packageParser::packageParser(const QString& extraCaBundle)
{
    initialiseCurl();
    m_trustedCertificates = trustedCertificates(extraCaBundle);
}

bool packageParser::fetch(const QUrl& address, const TransferLimits& limits, QByteArray& body) const
{
    body.clear();
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    Sink sink{&buffer, limits.maxBytes};
    if (perform(address, sink, limits, {}))
        return true;
    // Partial data from a failed transfer is cleared, so a false answer always leaves body empty.
    body.clear();
    return false;
}

QString packageParser::download(const QUrl& address, const QString& folder, const TransferLimits& limits,
                                const TransferWatch& watch) const
{
    const QString name = fileName(address);
    if (name.isEmpty()) {
        qDebug().noquote() << "update: no usable file name in" << address.toString();
        return {};
    }
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    Sink sink{&file, limits.maxBytes};
    // A failed flush counts as a failed transfer, so bytes that never reached the disk also remove
    // the file.
    const bool done = perform(address, sink, limits, watch) && file.flush();
    file.close();
    if (!done) {
        file.remove();
        return {};
    }
    return file.fileName();
}

QString packageParser::fileName(const QUrl& address)
{
    if (address.toString().contains(QLatin1String(".exe")))
        return QStringLiteral("setup.exe");
    const QString name = address.fileName(QUrl::FullyDecoded);
    return isReservedName(name) ? QString() : name;
}

bool packageParser::perform(const QUrl& address, Sink& sink, const TransferLimits& limits,
                            const TransferWatch& watch) const
{
    if (address.isEmpty())
        return false;
    long timeoutMs = 0;  // none
    if (limits.deadline) {
        // The time left before the deadline becomes libcurl's total timeout. A deadline 3.2 s away
        // gives 3200 ms; one already passed fails before any handle is made.
        timeoutMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(*limits.deadline - Clock::now()).count());
        if (timeoutMs <= 0)
            return false;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;
    CURL* handle = curl.get();
    const QByteArray url = address.toEncoded();
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    // Only HTTPS is allowed, for the first request and for every redirect.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // CURL_BLOB_COPY makes libcurl copy the bundle, so the blob only needs to live through the
    // setopt call.
    curl_blob certificates{const_cast<char*>(m_trustedCertificates.constData()),
                           size_t(m_trustedCertificates.size()), CURL_BLOB_COPY};
    if (!m_trustedCertificates.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &certificates);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 5 s, and never more than the time left: with 3200 ms left, it gets
    // 3200 ms.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs > 0 ? std::min(kConnectTimeoutMs, timeoutMs)
                                                                        : kConnectTimeoutMs);
    // Zero, used when there is no deadline, means libcurl sets no overall limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    // This refuses early a body whose announced size is over the limit; Sink still enforces the
    // limit when no size is announced.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Sink::write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    if (watch.progress || watch.cancel) {
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &reportProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
    }
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        qDebug().noquote() << "update:" << address.toString() << "failed:"
                           << (error[0] ? QString::fromLocal8Bit(error) : QString::fromLatin1(curl_easy_strerror(result)));
        return false;
    }
    return true;
}

}  // namespace update
