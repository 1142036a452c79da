#pragma once
// A compressor.db made from the table layout and a few records, in a
// temporary directory that becomes the working directory while the fixture
// lives (the program opens "compressor.db" relative to it).

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// Column values of one Performance record by position (0–76) or by name.
struct FixtureRecord {
    QMap<int, QVariant> byPosition;
    QMap<QString, QVariant> byName;
};

// A typical listable fixed-speed record; tests change what they need.
FixtureRecord fixtureRecord(const QString& model, const QString& refrigerant);

class FixtureDatabase
{
public:
    explicit FixtureDatabase(const QList<FixtureRecord>& records = {});
    ~FixtureDatabase();

    QString directory() const { return m_dir.path(); }
    QString databasePath() const;
    // Runs one statement on the fixture database (for tests that add rows).
    void execute(const QString& sql, const QVariantList& values = {}) const;
    void insert(const FixtureRecord& record) const;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// A catalogue of n records: the fixture record repeated by doubling, each
// copy with its own model name and capacity polynomial.
std::unique_ptr<FixtureDatabase> syntheticCatalogue(int n);

// A copy of a catalogue file (such as the sample the build makes) as
// compressor.db of a temporary working directory while it lives.
class CatalogueCopy
{
public:
    explicit CatalogueCopy(const QString& source);
    ~CatalogueCopy();
    CatalogueCopy(const CatalogueCopy&) = delete;
    CatalogueCopy& operator=(const CatalogueCopy&) = delete;

    QString databasePath() const;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};
