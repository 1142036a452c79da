/*
 * Builds a shell script that sleeps two seconds and then replaces itself with the installer,
 * writes it beside the download and starts it detached.
 */
#include "update/hand_off.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include "update/package_folder.h"

namespace update {

namespace {

// A word the shell takes literally: in single quotes, each quote in it
// closing the quoted part, escaped, and reopening it.
QByteArray shellQuoted(const QString& text)
{
    QByteArray quoted = text.toLocal8Bit();
    // For example, it's becomes 'it'\''s': the quote ends, an escaped quote follows, and the quote
    // reopens.
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

}  // namespace

QByteArray handOffScript(const QString& installer)
{
    return "#!/bin/sh\n"
           "# Starts the downloaded installer once the program has ended.\n"
           "sleep 2\n"
           "exec " + shellQuoted(installer) + "\n";
}

bool startHandOff(const QString& installer)
{
    QFile installerFile(installer);
    // The script execs the installer directly, so the installer needs the execute bit; a failure
    // here starts nothing.
    if (!installerFile.setPermissions(installerFile.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
        return false;
    const QString script = QDir(packageFolder()).absoluteFilePath(handOffScriptName());
    QSaveFile file(script);
    const QByteArray text = handOffScript(QFileInfo(installer).absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    return QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, QDir::currentPath());
}

}  // namespace update
