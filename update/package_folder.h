#pragma once
// The files of the update in the working directory: the download folder and
// what the update itself keeps there, the local version file and the database.

#include <QString>

namespace update {

inline QString packageFolder() { return QStringLiteral("Package"); }
// The server's version file, kept in the download folder after each check;
// the local one has the same name in the working directory.
inline QString versionFileName() { return QStringLiteral("versionInfo.txt"); }
inline QString handOffScriptName() { return QStringLiteral("upgrade.sh"); }
inline QString databaseFileName() { return QStringLiteral("compressor.db"); }

}  // namespace update
