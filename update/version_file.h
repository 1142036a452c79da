#pragma once
// The version files: the local "versionInfo.txt" in the working directory
// (data version, package version, the installation's package type) and the
// one on the update server (versions, the database address and the addresses
// of the four package variants). Both are key=value text, read as a whole;
// the first match anywhere counts, and each value runs to the end of its line.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "update/version.h"

namespace update {

// The variants an installation can be, in the order the server lists them.
inline constexpr std::array<const char*, 4> kPackageTypes = {"package32EN", "package32CH", "package64EN",
                                                             "package64CH"};

struct LocalVersionInfo {
    Version dataVersion;
    Version packageVersion;
    QString packageType;
};

struct RemoteVersionInfo {
    Version dataVersion;
    Version packageVersion;
    QString databaseAddress;
    std::array<QString, kPackageTypes.size()> packageAddresses;

    // The address of the variant named exactly by packageType; any other
    // type, the empty one included, gets the first variant's address.
    QString packageAddressFor(const QString& packageType) const;
};

// A text without the expected form reads as versions 0.0 and empty texts.
LocalVersionInfo parseLocalVersionInfo(const QByteArray& text);
RemoteVersionInfo parseRemoteVersionInfo(const QByteArray& text);

// The local version file's text with its data version written as the given
// version; every other byte stays. Nothing when the text has no version form.
std::optional<QByteArray> withDataVersion(const QByteArray& text, Version dataVersion);

// A missing or unreadable local file reads like an empty one.
LocalVersionInfo readLocalVersionFile(const QString& path);

// Rewrites the data version of the local file in place, atomically.
bool rewriteDataVersion(const QString& path, Version dataVersion);

}  // namespace update
