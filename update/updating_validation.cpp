/*
 * The update check runs in a fixed order: remove the old download folder, read the local version
 * file, fetch the server's one under a shared deadline, keep it in the folder, install a newer
 * database, then compare package versions. The package itself is downloaded later by
 * downloadAndHandOff, without a deadline but with the watch's cancel flag. Relative addresses in
 * the server's file resolve against the version file's address.
 */
#include "update/updating_validation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "update/database_file.h"
#include "update/hand_off.h"
#include "update/package_folder.h"
#include "update/version_file.h"

using namespace update;

namespace {

// However slow or hostile the server, the program starts after this.
constexpr std::chrono::seconds kCheckTime{15};
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;
constexpr qint64 kMaxDatabaseBytes = qint64(512) * 1024 * 1024;
constexpr qint64 kMaxPackageBytes = qint64(4) * 1024 * 1024 * 1024;

QString configuredServer()
{
    return qEnvironmentVariableIsSet("COMPSEL_UPDATE_URL") ? qEnvironmentVariable("COMPSEL_UPDATE_URL")
                                                           : QStringLiteral(COMPSEL_DEFAULT_UPDATE_URL);
}

QUrl versionFileAddress(QString server)
{
    if (server.trimmed().isEmpty())
        return {};
    // The trailing slash makes the server a folder: a server ending in /updates resolves to
    // /updates/versionInfo.txt, while without the slash the file name would replace updates.
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    return QUrl(server).resolved(QUrl(versionFileName()));
}

// Removes the download folder with its content; a link in its place is
// removed, never followed.
void removePackageFolder()
{
    const QFileInfo folder(packageFolder());
    // A link or a plain file in the folder's place is deleted itself, so removeRecursively never
    // runs through it.
    if (folder.isSymLink() || folder.isFile())
        QFile::remove(folder.filePath());
    else
        QDir(folder.filePath()).removeRecursively();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

UpdatingValidation::UpdatingValidation(QObject* parent)
    : QObject(parent),
      m_versionFile(versionFileAddress(configuredServer())),
      m_parser(qEnvironmentVariable("COMPSEL_UPDATE_CA"))
{
}

bool UpdatingValidation::checkForUpdates(QByteArray& packageAddress)
{
    packageAddress.clear();
    if (m_versionFile.isEmpty())
        return false;
    // One deadline covers the version file and the database together, so both transfers fit inside
    // kCheckTime.
    const Clock::time_point deadline = Clock::now() + kCheckTime;
    removePackageFolder();
    // A missing or unreadable local file parses as all-zero versions, so any server version above
    // 0.0 counts as newer.
    const LocalVersionInfo local = readLocalVersionFile(versionFileName());
    QByteArray body;
    if (!m_parser.fetch(m_versionFile, {kMaxVersionFileBytes, deadline}, body))
        return false;
    if (!QDir().mkpath(packageFolder()) || !writeFile(QDir(packageFolder()).filePath(versionFileName()), body))
        return false;
    // A server file that does not match its form also gives zero versions, so nothing counts as
    // newer and the check answers false.
    const RemoteVersionInfo remote = parseRemoteVersionInfo(body);
    if (local.dataVersion < remote.dataVersion)
        upgradeDatabase(remote, deadline);
    if (!(local.packageVersion < remote.packageVersion))
        return false;
    packageAddress = serverAddress(remote.packageAddressFor(local.packageType)).toEncoded();
    return !packageAddress.isEmpty();
}

bool UpdatingValidation::downloadAndHandOff(const QByteArray& packageAddress, const TransferWatch& watch) const
{
    if (!QDir().mkpath(packageFolder()))
        return false;
    const QString installer =
        m_parser.download(QUrl::fromEncoded(packageAddress), packageFolder(), {kMaxPackageBytes, std::nullopt}, watch);
    // A cancel that arrives after the last bytes still stops the hand-off, because the download
    // itself then succeeded.
    if (installer.isEmpty() || (watch.cancel && watch.cancel->load()))
        return false;
    return startHandOff(installer);
}

// The download is checked before it replaces the database, and it always
// replaces compressor.db, whatever the server calls it. Only an installed
// database moves the local data version on.
void UpdatingValidation::upgradeDatabase(const RemoteVersionInfo& remote, Clock::time_point deadline)
{
    const QString downloaded =
        m_parser.download(serverAddress(remote.databaseAddress), packageFolder(), {kMaxDatabaseBytes, deadline});
    if (downloaded.isEmpty())
        return;
    if (!isCompressorDatabase(downloaded)) {
        qDebug().noquote() << "update:" << downloaded << "is not a compressor database";
    } else if (replaceFile(downloaded, databaseFileName())) {
        rewriteDataVersion(versionFileName(), remote.dataVersion);
        return;
    }
    // Reached both when the file fails the database check and when the copy over compressor.db
    // fails.
    emit message(QStringLiteral("Upgrade Database"), QStringLiteral("failed to update database. maybe the database is opening."));
}

// An address from the version file; a relative one is taken relative to the
// version file itself.
QUrl UpdatingValidation::serverAddress(const QString& text) const
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QUrl() : m_versionFile.resolved(QUrl(trimmed));
}
