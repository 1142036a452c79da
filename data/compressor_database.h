#pragma once
// Access to compressor.db in the working directory. Every operation that
// reads it opens the default connection for its duration; sessions nest, and
// only the outermost one closes the database again. The program only reads:
// the file is opened read-only, so a missing file is reported, never created.

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace data {

// A statement with its bound values. User text never becomes statement text.
struct Statement {
    QString text;
    QVariantList values;
};

class DatabaseSession
{
public:
    DatabaseSession();
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    bool isOpen() const { return m_open; }
    // Prepares, binds and runs a statement on the default connection. A
    // failing statement writes its error to the debug log and returns false.
    bool run(QSqlQuery& query, const Statement& statement) const;

private:
    bool m_open = false;
};

// The file name of the database: "compressor.db" relative to the working
// directory, unless another file was named (the command line's --db).
QString databaseFileName();
void setDatabaseFileName(const QString& path);
// SQLite's words for the last failure to open the database or run a statement.
QString lastDatabaseError();

// Distinct model names in the order the table returns them.
QStringList loadAllModels();

Statement allModelsStatement();
// Every listable record whose model contains the text.
Statement modelSearchStatement(const QString& model);
// The records of one model and refrigerant (row details).
Statement rowDetailsStatement(const QString& model, const QString& refrigerant);
// All speed points of one model and refrigerant.
Statement speedPointsStatement(const QString& model, const QString& refrigerant);

}  // namespace data
