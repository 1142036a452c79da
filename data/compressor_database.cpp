#include "data/compressor_database.h"

#include <QDebug>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace data {

namespace {
int openSessions = 0;

QString& namedFile()
{
    static QString name = QStringLiteral("compressor.db");
    return name;
}
}  // namespace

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
    if (openSessions > 0) {
        m_open = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
        if (m_open)
            ++openSessions;
        return;
    }
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
                          ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(databaseFileName());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    m_open = db.open();
    if (m_open) {
        ++openSessions;
        qDebug() << "Database connection success !";
    } else {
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

bool DatabaseSession::run(QSqlQuery& query, const Statement& statement) const
{
    if (!m_open)
        return false;
    query = QSqlQuery(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    query.setForwardOnly(true);  // rows are read once, in order: none is kept by the driver
    if (!query.prepare(statement.text)) {
        qDebug() << query.lastError().text();
        return false;
    }
    for (const QVariant& v : statement.values)
        query.addBindValue(v);
    if (!query.exec()) {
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
    return {QStringLiteral("select * from Performance WHERE MODE like ? and FACTOR ='0'"),
            {QString(QLatin1Char('%') + model + QLatin1Char('%'))}};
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
