#pragma once
// The update check at start-up. It fetches the update server's version file,
// installs a newer compressor database at once, and tells start-up whether a
// newer program package exists; on the user's word it then downloads that
// package and hands over to it. The server is COMPSEL_UPDATE_URL (default:
// the build's setting); without one nothing is checked and no network is
// touched. COMPSEL_UPDATE_CA names a CA bundle trusted besides the system's.

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include "update/package_parser.h"

namespace update {
struct RemoteVersionInfo;
}

class UpdatingValidation : public QObject
{
    Q_OBJECT
public:
    explicit UpdatingValidation(QObject* parent = nullptr);

    // Empties the download folder "Package", keeps the server's version file
    // there and replaces compressor.db when the server's data version is
    // newer. Answers true, with the address of the package that fits this
    // installation, when the server's package version is newer. Every
    // transfer of the check ends within a bounded time; any failure answers
    // false and leaves the local files as they were.
    bool checkForUpdates(QByteArray& packageAddress);

    // Downloads the package into "Package" and starts the hand-off to it. Runs
    // on a worker thread; the watch reports progress and can cancel.
    bool downloadAndHandOff(const QByteArray& packageAddress, const update::TransferWatch& watch = {}) const;

signals:
    // A message for the user (a database that could not be installed).
    void message(const QString& title, const QString& text);

private:
    void upgradeDatabase(const update::RemoteVersionInfo& remote, update::Clock::time_point deadline);
    QUrl serverAddress(const QString& text) const;

    QUrl m_versionFile;  // empty: no update server
    update::packageParser m_parser;
};
