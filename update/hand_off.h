#pragma once
// The hand-off to a downloaded installer: a small shell script in the
// download folder waits two seconds, so that the program has ended, and then
// starts the installer. The program starts the script detached and ends.

#include <QByteArray>
#include <QString>

namespace update {

// The script's text for the installer at the given absolute path.
QByteArray handOffScript(const QString& installer);

// Makes the installer executable, writes the script into the download folder
// and starts it detached. False when any step fails (nothing is started).
bool startHandOff(const QString& installer);

}  // namespace update
