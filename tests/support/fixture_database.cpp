/*
 * Builds throwaway SQLite catalogues for the tests. FixtureDatabase creates the Performance table
 * from the schema file in a temporary directory, inserts records made by fixtureRecord, and makes
 * that directory the working directory until it is destroyed. CatalogueCopy does the same with a
 * copy of an existing database file. Every write goes through a short-lived Writer that opens and
 * then removes one named connection, so each write opens the file afresh. syntheticCatalogue grows
 * a single record into n distinct rows.
 */
#include "fixture_database.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

namespace {

const char* const kConnection = "fixture-writer";

// Splits the schema into statements: text after "--" on a line is dropped, and lines accumulate
// until the trimmed text ends with ';'. Any trailing text without a ';' is never returned.
QStringList schemaStatements()
{
    QFile file(QStringLiteral(COMPSEL_SCHEMA_SQL));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("performance_schema.sql not readable");
    QString text = QString::fromUtf8(file.readAll());
    QStringList statements;
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int comment = line.indexOf(QStringLiteral("--"));
        current += (comment >= 0 ? line.left(comment) : line) + QLatin1Char('\n');
        if (current.trimmed().endsWith(QLatin1Char(';'))) {
            statements << current.trimmed();
            current.clear();
        }
    }
    return statements;
}

// Holds the connection named by kConnection for its lifetime and removes it in the destructor,
// which is why every QSqlDatabase and QSqlQuery handle below is a local that is gone before then.
class Writer
{
public:
    explicit Writer(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("fixture database not writable");
    }
    ~Writer() { QSqlDatabase::removeDatabase(QLatin1String(kConnection)); }

    // Binds the values in order to the '?' marks; a failed prepare or exec surfaces as a
    // runtime_error carrying the driver's message.
    void exec(const QString& sql, const QVariantList& values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection)));
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
    }

    // A zero-row select still yields the column names of Performance, which lets insert turn a
    // column position into its name.
    QSqlRecord layout() const
    {
        QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection)));
        query.exec(QStringLiteral("select * from Performance limit 0"));
        return query.record();
    }
};

}  // namespace

// Default record: ten capacity, power and current coefficients fill positions 33 to 42, 43 to 52
// and 53 to 62. Tests override single positions or names afterwards.
FixtureRecord fixtureRecord(const QString& model, const QString& refrigerant)
{
    FixtureRecord r;
    r.byPosition = {{0, model}, {2, refrigerant}, {3, 50}, {4, QStringLiteral("220-240")},
                    {6, QStringLiteral("198~264")}, {7, QStringLiteral("220-240V~50Hz/1PH")},
                    {8, 2.0}, {9, 25.0}, {10, QStringLiteral("50")}, {12, 22.0}, {13, 0.7},
                    {15, 15.0}, {16, 10.0}, {17, 55.0}, {22, 5000.0},
                    {29, QStringLiteral("商用空调")}, {30, QStringLiteral("普通")}, {32, QStringLiteral("XZ")},
                    {74, QStringLiteral("矿物油/Mineral")}, {75, QStringLiteral("K-S-R22")}, {76, 0.0}};
    const double capacity[10] = {6500, 230, -40, 2.5, -1.2, 0, 0, 0, 0, 0};
    const double power[10] = {600, -5, 28, 0, 0, 0.05, 0, 0, 0, 0};
    const double current[10] = {3.0, -0.02, 0.12, 0, 0, 0.0003, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        r.byPosition[33 + i] = capacity[i];
        r.byPosition[43 + i] = power[i];
        r.byPosition[53 + i] = current[i];
    }
    r.byName = {{QStringLiteral("FACTOR"), QStringLiteral("0")}, {QStringLiteral("定频变频"), 1},
                {QStringLiteral("FREQUENCY"), QStringLiteral("50")}, {QStringLiteral("PHASE"), QStringLiteral("1")},
                {QStringLiteral("POWERRANGE"), QStringLiteral("220~240")}, {QStringLiteral("Power"), QStringLiteral("220~240")}};
    return r;
}

FixtureDatabase::FixtureDatabase(const QList<FixtureRecord>& records)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary directory");
    {
        // The writer lives in its own block so its connection is removed before insert opens
        // another one under the same name.
        Writer writer(databasePath());
        for (const QString& statement : schemaStatements())
            writer.exec(statement);
    }
    for (const FixtureRecord& r : records)
        insert(r);
    // Recorded just before the switch, so the destructor restores the directory the test started
    // in; afterwards a relative path compressor.db resolves to this database.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

FixtureDatabase::~FixtureDatabase()
{
    QDir::setCurrent(m_previousDir);
}

QString FixtureDatabase::databasePath() const
{
    return m_dir.filePath(QStringLiteral("compressor.db"));
}

void FixtureDatabase::execute(const QString& sql, const QVariantList& values) const
{
    Writer(databasePath()).exec(sql, values);
}

void FixtureDatabase::insert(const FixtureRecord& record) const
{
    Writer writer(databasePath());
    const QSqlRecord layout = writer.layout();
    QStringList names, marks;
    QVariantList values;
    // Positions become quoted column names taken from the table layout. A named entry that matches
    // a column already listed replaces that value instead of adding a duplicate column.
    for (auto it = record.byPosition.cbegin(); it != record.byPosition.cend(); ++it) {
        names << QLatin1Char('"') + layout.fieldName(it.key()) + QLatin1Char('"');
        values << it.value();
    }
    for (auto it = record.byName.cbegin(); it != record.byName.cend(); ++it) {
        const QString quoted = QLatin1Char('"') + it.key() + QLatin1Char('"');
        const int existing = names.indexOf(quoted);
        if (existing >= 0) {
            values[existing] = it.value();
            continue;
        }
        names << quoted;
        values << it.value();
    }
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    writer.exec(QStringLiteral("insert into Performance (%1) values (%2)").arg(names.join(','), marks.join(',')),
                values);
}

std::unique_ptr<FixtureDatabase> syntheticCatalogue(int n)
{
    auto db = std::make_unique<FixtureDatabase>(QList<FixtureRecord>{fixtureRecord("KM", "R410A")});
    // Self-inserts double the table until it holds at least n rows: for n = 5 the count goes 1, 2,
    // 4, 8. The delete then keeps rowids 1 to 5, and the update gives each row its own MODE and
    // C0.
    for (int rows = 1; rows < n; rows *= 2)
        db->execute(QStringLiteral("insert into Performance select * from Performance"));
    db->execute(QStringLiteral("delete from Performance where rowid > ?"), {n});
    db->execute(QStringLiteral("update Performance set MODE = 'KM-' || rowid, C0 = C0 + rowid"));
    return db;
}

CatalogueCopy::CatalogueCopy(const QString& source) : m_previousDir(QDir::currentPath())
{
    // QFile::copy refuses an existing destination; the fresh temporary directory holds no
    // compressor.db yet.
    if (!m_dir.isValid() || !QFile::copy(source, databasePath()))
        throw std::runtime_error("catalogue not copied");
    QDir::setCurrent(m_dir.path());
}

CatalogueCopy::~CatalogueCopy()
{
    QDir::setCurrent(m_previousDir);
}

QString CatalogueCopy::databasePath() const
{
    return m_dir.filePath(QStringLiteral("compressor.db"));
}
