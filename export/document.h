#pragma once
// What a writer gives back: the bytes of a finished file, or why it could
// not be written.

#include <QByteArray>
#include <QString>

namespace exporting {

struct Document {
    QByteArray bytes;
    QString error;  // empty when the document was written

    bool ok() const { return error.isEmpty(); }
};

}  // namespace exporting
