#include "save_file.h"

#include <QSaveFile>

namespace exporting {

QString saveFile(const QString& path, const QByteArray& bytes)
{
    // An uncommitted save file removes its temporary file when it goes.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return file.errorString();
}

QString withSuffix(const QString& name, const QString& suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    if (name.endsWith(ending, Qt::CaseInsensitive))
        return name;
    return name + ending;
}

}  // namespace exporting
