/*
 * Opens the compressor database on Qt's default SQLite connection, read-only and with a busy
 * timeout, and runs bound statements on it. A count of live sessions lets sessions nest: the first
 * one opens the connection, inner ones join it, and the last one to end closes it. Failures leave
 * SQLite's text in a shared string that lastDatabaseError returns.
 */
#include "data/compressor_database.h"

#include "data/database_check.h"

#include <QDebug>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace data {

namespace {
// Counts only sessions that opened or joined the connection, so a session that failed to open
// never closes it.
int openSessions = 0;
QString lastError;

QString& namedFile()
{
    static QString name = QStringLiteral("compressor.db");
    return name;
}
}  // namespace

QString lastDatabaseError()
{
    return lastError;
}

QString databaseFileName()
{
    return namedFile();
}

void setDatabaseFileName(const QString& path)
{
    namedFile() = path;
}

DatabaseSession::DatabaseSession()
{
    // An inner session only joins a connection that is already open; if that connection is closed,
    // this session stays unopened and is not counted.
    if (openSessions > 0) {
        m_open = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
        if (m_open)
            ++openSessions;
        return;
    }
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
                          ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // The name is read when the connection opens, so setDatabaseFileName takes effect at the next
    // outermost session.
    db.setDatabaseName(databaseFileName());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    m_open = db.open();
    if (m_open) {
        ++openSessions;
        qDebug() << "Database connection success !";
    } else {
        // This text stays until another failure overwrites it; a later success does not clear it.
        lastError = db.lastError().databaseText();
        qDebug() << "Database connection failed !" << db.lastError().text();
    }
}

DatabaseSession::~DatabaseSession()
{
    if (!m_open)
        return;
    if (--openSessions == 0)
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
}

namespace {
bool prepareAndRun(QSqlQuery& query, const Statement& statement)
{
    if (!query.prepare(statement.text))
        return false;
    for (const QVariant& v : statement.values)
        query.addBindValue(v);
    return query.exec();
}
}  // namespace

bool DatabaseSession::run(QSqlQuery& query, const Statement& statement) const
{
    if (!m_open)
        return false;
    // Each run starts a fresh query on the default connection, which drops any rows the caller's
    // query still held.
    query = QSqlQuery(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    query.setForwardOnly(true);  // rows are read once, in order: none is kept by the driver
    if (!prepareAndRun(query, statement)) {
        lastError = query.lastError().databaseText();
        qDebug() << query.lastError().text();
        return false;
    }
    return true;
}

QStringList loadAllModels()
{
    QStringList models;
    QSet<QString> seen;
    DatabaseSession session;
    QSqlQuery query;
    if (!session.run(query, allModelsStatement()))
        return models;
    while (query.next()) {
        const QString model = query.value(0).toString();
        qDebug() << model;
        // The set keeps only the first occurrence of each model, so rows A, B, A give the list A,
        // B in table order.
        if (!seen.contains(model)) {
            seen.insert(model);
            models.append(model);
        }
    }
    qDebug() << "allmodels =" << models;
    return models;
}

Statement allModelsStatement()
{
    return {QStringLiteral("select MODE from Performance"), {}};
}

Statement modelSearchStatement(const QString& model)
{
    // The typed text is matched as it stands: its % and _ are no wildcards.
    QString literal = model;
    // Backslashes are doubled first so the escapes added before % and _ are not doubled again:
    // R_1% becomes R\_1\% and is bound as %R\_1\%%.
    literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return {QStringLiteral("select * from Performance WHERE MODE like ? escape '\\' and FACTOR ='0'"),
            {QString(QLatin1Char('%') + literal + QLatin1Char('%'))}};
}

Statement rowDetailsStatement(const QString& model, const QString& refrigerant)
{
    return {QStringLiteral("select * from Performance WHERE MODE = ? and REF = ?"), {model, refrigerant}};
}

Statement speedPointsStatement(const QString& model, const QString& refrigerant)
{
    return rowDetailsStatement(model, refrigerant);
}

}  // namespace data
