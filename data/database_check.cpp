/*
 * Decides whether a file can serve as the compressor database and words the result for the user.
 * checkDatabase looks at the file on disk, then opens it read-only on a connection of its own. It
 * runs SQLite's quick check, the Performance layout check and, if asked, a records check, and
 * stops at the first problem. diagnoseFailure reuses this after a failed statement, and
 * databaseProblemText turns a problem into one translated line.
 */
#include "data/database_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "data/performance_columns.h"

namespace data {

namespace {

// A separate name keeps the check away from the default connection that DatabaseSession opens and
// counts.
const char* const kConnection = "compressor-database-check";

bool saysBusy(const QString& error)
{
    // Matches SQLite's lock messages by these words, so a locked file is reported as Busy and not
    // as damaged.
    return error.contains(QLatin1String("locked")) || error.contains(QLatin1String("busy"));
}

// The problem a failed statement reports.
DatabaseCheck failure(const QSqlQuery& query)
{
    const QString text = query.lastError().databaseText();
    return {saysBusy(text) ? DatabaseProblem::Busy : DatabaseProblem::NotSqlite, text};
}

DatabaseCheck quickCheck(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    // For a sound file, quick_check yields one row reading ok; otherwise that first row describes
    // the damage and becomes the detail.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return failure(query);
    if (query.value(0).toString() != QLatin1String("ok"))
        return {DatabaseProblem::NotSqlite, query.value(0).toString()};
    return {};
}

DatabaseCheck layoutCheck(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(Performance)")))
        return failure(query);
    QStringList columns;
    // Field 1 of each table_info row is a column name; a missing table yields no rows, which the
    // empty test below catches.
    while (query.next())
        columns << query.value(1).toString();
    if (columns.isEmpty())
        return {DatabaseProblem::NoPerformanceTable, {}};
    const int expected = int(std::size(kPerformanceColumns));
    for (int i = 0; i < expected; ++i) {
        // Columns are compared by position because records are read by position. Extra trailing
        // columns are allowed, while a table with five columns fails at position 5.
        if (i >= columns.size() || columns[i] != QString::fromUtf8(kPerformanceColumns[i]))
            return {DatabaseProblem::WrongLayout,
                    QStringLiteral("column %1 should be %2").arg(i).arg(QString::fromUtf8(kPerformanceColumns[i]))};
    }
    return {};
}

DatabaseCheck recordsCheck(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT 1 FROM Performance LIMIT 1")))
        return failure(query);
    return query.next() ? DatabaseCheck{} : DatabaseCheck{DatabaseProblem::NoRecords, {}};
}

DatabaseCheck checkOpen(QSqlDatabase& db, RecordsRequired records)
{
    if (!db.open())
        return {DatabaseProblem::NotSqlite, db.lastError().databaseText()};
    DatabaseCheck check = quickCheck(db);
    if (check.ok())
        check = layoutCheck(db);
    if (check.ok() && records == RecordsRequired::Yes)
        check = recordsCheck(db);
    // The connection is closed whatever the outcome, before checkDatabase removes it.
    db.close();
    return check;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("data", text);
}

}  // namespace

DatabaseCheck checkDatabase(const QString& path, RecordsRequired records)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {DatabaseProblem::Missing, {}};
    if (!file.isFile() || !file.isReadable())
        return {DatabaseProblem::Unreadable, {}};
    // The handle lives only in this block so it is destroyed before removeDatabase, as Qt expects
    // when a connection is removed.
    DatabaseCheck check;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        check = checkOpen(db, records);
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    return check;
}

DatabaseCheck diagnoseFailure(const QString& path, const QString& error)
{
    if (saysBusy(error))
        return {DatabaseProblem::Busy, error};
    // Any other error is looked for in the file itself, and records are not required.
    return checkDatabase(path);
}

QString databaseProblemText(const DatabaseCheck& check, const QString& path)
{
    const QString name = QFileInfo(path).absoluteFilePath();
    switch (check.problem) {
    case DatabaseProblem::None:
        return {};
    case DatabaseProblem::Missing:
        return tr("压缩机数据库%1不存在。").arg(name);
    case DatabaseProblem::Unreadable:
        return tr("压缩机数据库%1无法读取。").arg(name);
    case DatabaseProblem::NotSqlite:
        return tr("%1不是压缩机数据库（%2）。").arg(name, check.detail);
    case DatabaseProblem::Busy:
        return tr("压缩机数据库%1正被其他程序占用，请稍后再试。").arg(name);
    case DatabaseProblem::NoPerformanceTable:
        return tr("压缩机数据库%1中没有Performance表。").arg(name);
    case DatabaseProblem::WrongLayout:
        return tr("%1的Performance表与程序的列不符（%2）。").arg(name, check.detail);
    case DatabaseProblem::NoRecords:
        return tr("压缩机数据库%1中没有压缩机。").arg(name);
    }
    return {};
}

}  // namespace data
