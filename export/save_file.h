#pragma once
// Saving a file the user named: the bytes go to a temporary file beside the
// target, which then replaces the target in one rename. A failure leaves
// the target as it was and no half-written file behind.

#include <QByteArray>
#include <QString>

namespace exporting {

// Writes the bytes under the path; returns the reason of a failure, or an
// empty text when the file was saved.
QString saveFile(const QString& path, const QByteArray& bytes);

// The name with ".suffix" appended unless it already ends with it (in any
// letter case), so that what is written in a format is named for it.
QString withSuffix(const QString& name, const QString& suffix);

}  // namespace exporting
