// Reading the compressor database: positional reads, the model list and
// statements that never take user text into their SQL.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include "data/compressor_database.h"
#include "data/performance_record.h"
#include "fixture_database.h"

using data::PerformanceRecord;

namespace {

// Runs a statement in a fresh DatabaseSession and reads every row through fromQuery. A statement
// that fails to run gives the same empty list as one that matches nothing.
QList<PerformanceRecord> run(const data::Statement& statement)
{
    QList<PerformanceRecord> rows;
    data::DatabaseSession session;
    QSqlQuery query;
    if (!session.run(query, statement))
        return rows;
    while (query.next())
        rows << PerformanceRecord::fromQuery(query);
    return rows;
}

}  // namespace

// Positions 12, 13 and 74 are overwritten with a NULL, text in a numeric cell and a NULL text. The
// record's other cells keep the fixture values the later checks expect, such as 5000 and the first
// coefficient 6500.
TEST(PerformanceRecord, NullAndNonNumericCellsReadAsZeroOrEmpty)
{
    FixtureRecord r = fixtureRecord(QStringLiteral("A1"), QStringLiteral("R22"));
    r.byPosition[12] = QVariant();                 // NULL weight
    r.byPosition[13] = QStringLiteral("n/a");      // text where a number belongs
    r.byPosition[74] = QVariant();                 // NULL oil kind
    FixtureDatabase db({r});

    const auto rows = run(data::rowDetailsStatement(QStringLiteral("A1"), QStringLiteral("R22")));
    ASSERT_EQ(rows.size(), 1);
    const PerformanceRecord& rec = rows.front();
    EXPECT_GE(rec.columnCount(), 77);
    EXPECT_EQ(rec.text(data::col::Model), QStringLiteral("A1"));
    EXPECT_EQ(rec.number(data::col::Weight), 0.0);
    EXPECT_EQ(rec.number(data::col::OilCharge), 0.0);
    EXPECT_EQ(rec.text(data::col::OilKind), QString());
    EXPECT_EQ(rec.number(data::col::RatedCapacity), 5000.0);
    EXPECT_EQ(rec.coefficients(data::col::CapacityCoefficients)[0], 6500.0);
    // A column index past the end of the row reads as 0 rather than failing.
    EXPECT_EQ(rec.number(500), 0.0);  // beyond the table
}

TEST(PerformanceRecord, SpeedRanges)
{
    // Both the ASCII hyphen and the full-width tilde separate the limits. A single number counts
    // as fixed speed, so its min and max values here are never checked.
    struct Case { const char* text; bool variable; int min, max; };
    const Case cases[] = {{"30-120", true, 30, 120}, {"30～120", true, 30, 120}, {"25-90", true, 25, 90},
                          {"50", false, 50, 0}, {"", false, 0, 0}};
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(data::isVariableSpeedRange(text), c.variable) << c.text;
        if (c.variable) {
            EXPECT_EQ(data::speedRangeLimits(text).minimum, c.min) << c.text;
            EXPECT_EQ(data::speedRangeLimits(text).maximum, c.max) << c.text;
        }
    }
}

TEST(ModelList, DistinctInFirstOccurrenceOrderIncludingUnlistedRecords)
{
    // FACTOR set to "1" keeps C3 out of searches but still in the model list. loadAllModels lists
    // each model once, in the order first seen: B2, A1, then C3.
    FixtureRecord hidden = fixtureRecord(QStringLiteral("C3"), QStringLiteral("R22"));
    hidden.byName[QStringLiteral("FACTOR")] = QStringLiteral("1");
    FixtureDatabase db({fixtureRecord(QStringLiteral("B2"), QStringLiteral("R22")),
                        fixtureRecord(QStringLiteral("A1"), QStringLiteral("R22")),
                        fixtureRecord(QStringLiteral("B2"), QStringLiteral("R407C")), hidden,
                        fixtureRecord(QStringLiteral("A1"), QStringLiteral("R410A"))});
    EXPECT_EQ(data::loadAllModels(), (QStringList{QStringLiteral("B2"), QStringLiteral("A1"), QStringLiteral("C3")}));

    // The unlisted record is never found by a search.
    EXPECT_TRUE(run(data::modelSearchStatement(QStringLiteral("C3"))).isEmpty());
    // Both B2 records match "B", since the search returns records, not distinct models.
    EXPECT_EQ(run(data::modelSearchStatement(QStringLiteral("B"))).size(), 2);
}

TEST(ModelList, MissingDatabaseGivesEmptyListAndCreatesNoFile)
{
    // The fixture's file is removed before loading, so the test checks that loading opens the
    // database without creating one.
    FixtureDatabase db;
    QFile::remove(db.databasePath());
    EXPECT_TRUE(data::loadAllModels().isEmpty());
    EXPECT_FALSE(QFile::exists(db.databasePath()));
}

TEST(Statements, UserTextNeverBecomesStatementText)
{
    FixtureDatabase db({fixtureRecord(QStringLiteral("A1"), QStringLiteral("R22")),
                        fixtureRecord(QStringLiteral("Q\"X"), QStringLiteral("R22"))});
    // Texts shaped like SQL: quotes, a statement terminator and a comment marker.
    const QString hostile[] = {QStringLiteral("\" or 1=1 or \""), QStringLiteral("A1\"; drop table Performance; --"),
                               QStringLiteral("'")};
    for (const QString& text : hostile) {
        const data::Statement s = data::modelSearchStatement(text);
        // The only bound value is the typed text between two % signs, so the quotes in it reach
        // the database as data. None of these texts matches a model.
        EXPECT_EQ(s.values.value(0).toString(), QLatin1Char('%') + text + QLatin1Char('%'));
        EXPECT_TRUE(run(s).isEmpty()) << text.toStdString();
    }
    // A model name holding a double quote is found as itself, and only itself.
    const auto rows = run(data::rowDetailsStatement(QStringLiteral("Q\"X"), QStringLiteral("R22")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().text(data::col::Model), QStringLiteral("Q\"X"));
    // Both inserted models are still listed after the searches.
    EXPECT_EQ(data::loadAllModels().size(), 2);  // the table is intact
}

// A model name is matched as typed: % and _ stand for themselves.
TEST(Statements, WildcardsInATypedModelAreLiteral)
{
    // KA_1 and KAX1 differ only where _ would match any character, and K\1% holds a backslash and
    // a %. Together the cases tell a literal match apart from a wildcard or escape match.
    FixtureDatabase db({fixtureRecord(QStringLiteral("KA_1"), QStringLiteral("R22")),
                        fixtureRecord(QStringLiteral("KAX1"), QStringLiteral("R22")),
                        fixtureRecord(QStringLiteral("K\\1%"), QStringLiteral("R22"))});
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"A_1", {"KA_1"}}, {"_", {"KA_1"}}, {"%", {"K\\1%"}}, {"\\1", {"K\\1%"}}, {"KA", {"KA_1", "KAX1"}},
    };
    for (const auto& c : cases) {
        QStringList found;
        for (const data::PerformanceRecord& r : run(data::modelSearchStatement(QString::fromUtf8(c.typed))))
            found << r.text(data::col::Model);
        EXPECT_EQ(found, c.found) << c.typed;
    }
}

int main(int argc, char** argv)
{
    // Qt needs a QCoreApplication instance to load SQL driver plugins, so it is created before any
    // test opens the database.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
