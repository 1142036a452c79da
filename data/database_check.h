#pragma once
// Whether a file is a compressor database the program can read: it opens as
// SQLite, passes SQLite's quick check, and holds the Performance table with
// the program's columns in their order (records are read by position).
// Checked on a read-only connection of its own; nothing is ever written.

#include <QString>

namespace data {

enum class DatabaseProblem {
    None,
    Missing,             // no file
    Unreadable,          // the file cannot be read
    NotSqlite,           // not an SQLite database, or a damaged one
    Busy,                // another program holds a lock on it
    NoPerformanceTable,
    WrongLayout,         // too few columns, or not the program's columns
    NoRecords,           // only where records are required
};

struct DatabaseCheck {
    DatabaseProblem problem = DatabaseProblem::None;
    QString detail;  // SQLite's own words, where it gave any
    bool ok() const { return problem == DatabaseProblem::None; }
};

enum class RecordsRequired { No, Yes };

DatabaseCheck checkDatabase(const QString& path, RecordsRequired records = RecordsRequired::No);

// Why a statement on the database failed with SQLite's error text: a lock
// held by another program says so at once; anything else is looked for in
// the file itself.
DatabaseCheck diagnoseFailure(const QString& path, const QString& error);

// One line for the user: what is wrong with the database at the path.
QString databaseProblemText(const DatabaseCheck& check, const QString& path);

// How long a statement waits for another program's lock before it gives up.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace data
