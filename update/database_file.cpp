#include "update/database_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <iterator>

#include "update/performance_columns.h"

namespace update {

namespace {

const char* const kConnection = "update-database-check";

bool passesQuickCheck(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
           query.value(0).toString() == QLatin1String("ok");
}

bool hasPerformanceLayout(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(Performance)")))
        return false;
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    QStringList expected;
    for (const char* column : kPerformanceColumns)
        expected << QString::fromUtf8(column);
    return columns == expected;
}

bool hasRecords(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT 1 FROM Performance LIMIT 1")) && query.next();
}

}  // namespace

bool isCompressorDatabase(const QString& path)
{
    bool valid = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        valid = db.open() && passesQuickCheck(db) && hasPerformanceLayout(db) && hasRecords(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    return valid;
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
    return in.atEnd() && out.commit();
}

}  // namespace update
