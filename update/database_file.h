#pragma once
// Checking and installing a downloaded compressor database.

#include <QString>

namespace update {

// True when the file opens read-only as SQLite, passes SQLite's quick check
// and holds a Performance table with the program's columns, in their order,
// and at least one record.
bool isCompressorDatabase(const QString& path);

// Copies source to a temporary file beside target and renames it over
// target, so target is either the old file or the whole new one.
bool replaceFile(const QString& source, const QString& target);

}  // namespace update
