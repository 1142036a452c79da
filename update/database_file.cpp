/*
 * Validates a downloaded database with the shared database check and copies a file over its target
 * in one commit.
 */
#include "update/database_file.h"

#include <QFile>
#include <QSaveFile>

#include "data/database_check.h"

namespace update {

bool isCompressorDatabase(const QString& path)
{
    return data::checkDatabase(path, data::RecordsRequired::Yes).ok();
}

bool replaceFile(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    char chunk[1 << 16];
    for (qint64 n; (n = in.read(chunk, sizeof chunk)) > 0;) {
        if (out.write(chunk, n) != n)
            return false;
    }
    // A read error ends the loop before the end of the file, so atEnd fails and the uncommitted
    // temporary is dropped, leaving the target as it was.
    return in.atEnd() && out.commit();
}

}  // namespace update
