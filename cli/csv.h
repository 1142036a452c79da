#pragma once
// Comma-separated values as spreadsheets write them: fields holding a
// comma, a quote or a line break are quoted, quotes doubled.

#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

QString csvLine(const QStringList& fields);

// The fields of one line; none when a quoted field is not closed.
std::optional<QStringList> csvFields(const QString& line);

}  // namespace cli
