// The criteria-search statement: its clauses, their order and "and" forms,
// the bound values, and what it selects from a fixture database.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>

#include "data/compressor_database.h"
#include "data/selection_statement.h"
#include "fixture_database.h"
#include "qt_print.h"

using data::SelectionCriteria;

namespace {

// Every expected statement is this prefix plus the clauses of its case, so the cases below list
// only the text after WHERE.
const QString kSelect = QStringLiteral("select * from Performance WHERE ");

// Starts from default criteria and applies one change, so each case names only the fields it sets;
// the first test shows that the defaults restrict nothing.
SelectionCriteria with(const std::function<void(SelectionCriteria&)>& change)
{
    SelectionCriteria c;
    change(c);
    return c;
}

// Collects column 0 of each row the statement selects; a statement that fails to run gives an
// empty list, just as a statement that matches nothing does.
QStringList modelsSelectedBy(const data::Statement& statement)
{
    QStringList models;
    data::DatabaseSession session;
    QSqlQuery query;
    if (session.run(query, statement))
        while (query.next())
            models << query.value(0).toString();
    return models;
}

}  // namespace

TEST(SelectionStatement, NoRestrictionListsEveryListableRecord)
{
    // Even with no restriction the FACTOR clause stays, so records whose FACTOR is not '0' are
    // never listed.
    const QString unrestricted = QStringLiteral("select * from Performance WHERE FACTOR ='0'");
    const SelectionCriteria cases[] = {
        SelectionCriteria{},
        with([](auto& c) { c.fixedSpeed = c.variableSpeed = false; }),
        with([](auto& c) { c.supply = QString(); }),
        // A supply with both speed kinds ticked restricts nothing either.
        with([](auto& c) { c.supply = QStringLiteral("50"); }),
    };
    for (const SelectionCriteria& c : cases) {
        const data::Statement s = data::selectionStatement(c);
        EXPECT_EQ(s.text, unrestricted);
        // With no placeholder in the text there is nothing to bind.
        EXPECT_TRUE(s.values.isEmpty());
    }
}

TEST(SelectionStatement, ClausesInOrderWithBoundValues)
{
    // A 10 % window around 5000 gives 5000 × 0.9 = 4500 and 5000 × 1.1 = 5500, written with six
    // decimals as bound texts.
    const data::CapacityWindow window = data::capacityWindow(5000, 10);
    EXPECT_EQ(window.low, QStringLiteral("4500.000000"));
    EXPECT_EQ(window.high, QStringLiteral("5500.000000"));
    const auto filtered = [&](SelectionCriteria& c) {
        c.capacityFilter = true;
        c.capacityLow = window.low;
        c.capacityHigh = window.high;
    };
    const QString heatPump = QStringLiteral("热泵应用");
    struct Case {
        SelectionCriteria criteria;
        QString clauses;
        QVariantList values;
    };
    // Texts are compared exactly, spacing included (for example "'0'and" with no space). Values
    // are listed in placeholder order: "1" for either speed clause, "2" for AC and "3" for DC,
    // "200" expanded into a literal in-list with nothing bound, "220" turned into a like pattern,
    // and a heat-pump application moving the capacity window onto the heat-pump capacity column.
    const Case cases[] = {
        {with([&](auto& c) { c.application = heatPump; c.refrigerant = "R410A"; c.heating = true; }),
         "领域 = ? and FACTOR ='0'and REF = ? and FACTOR ='0'and 热泵制冷量 >0", {heatPump, "R410A"}},
        {with([](auto& c) { c.fixedSpeed = false; }), "定频变频 > ? and FACTOR ='0'and FACTOR ='0'", {"1"}},
        {with([](auto& c) { c.variableSpeed = false; c.supply = "50"; }),
         "定频变频 = ? and FACTOR ='0'and FREQUENCY = ?", {"1", "50"}},
        // Clauses without the FACTOR text never let unlistable records through.
        {with([](auto& c) { c.voltage = "190~380"; }), "POWERRANGE = ? and FACTOR ='0'", {"190~380"}},
        {with([](auto& c) { c.fixedSpeed = false; c.supply = "AC"; }),
         "定频变频 > ? and FACTOR ='0'and 定频变频 = ? and FACTOR ='0'", {"1", "2"}},
        {with([](auto& c) { c.fixedSpeed = false; c.supply = "DC"; }),
         "定频变频 > ? and FACTOR ='0'and 定频变频 = ? and FACTOR ='0'", {"1", "3"}},
        {with([](auto& c) { c.phase = "3"; c.voltage = "190~380"; c.compressorType = "喷液"; }),
         "PHASE = ? and FACTOR ='0'and POWERRANGE = ? and CompType = ? and FACTOR ='0'", {"3", "190~380", "喷液"}},
        {with([](auto& c) { c.voltage = "DC 400V"; }), "Power = ? and FACTOR ='0'", {"DC 400V"}},
        {with([](auto& c) { c.voltage = "200"; }),
         "POWERRANGE in  ('105~220','190~380','200~220','200')and FACTOR ='0'", {}},
        {with([](auto& c) { c.voltage = "220"; }), "POWERRANGE like ? and FACTOR ='0'", {"%220%"}},
        {with(filtered), "额定冷量 >= ? and 额定冷量 <= ? and FACTOR ='0'", {window.low, window.high}},
        {with([&](auto& c) { filtered(c); c.application = heatPump; }),
         "领域 = ? and FACTOR ='0'and 热泵制冷量 >= ? and 热泵制冷量 <= ?", {heatPump, window.low, window.high}},
        {with([&](auto& c) { filtered(c); c.heating = true; }),
         "额定冷量 >= ? and 额定冷量 <= ? and 热泵制冷量 >0and FACTOR ='0'", {window.low, window.high}},
        {with([](auto& c) { c.heating = true; c.supply = "50"; }), " 热泵制冷量 >0and FACTOR ='0'", {}},
    };
    // Each case is checked on its own, so one wrong clause does not hide the others.
    for (const Case& k : cases) {
        const data::Statement s = data::selectionStatement(k.criteria);
        EXPECT_EQ(s.text, kSelect + k.clauses);
        // Streams the expected clauses so that a failing value comparison names its case.
        EXPECT_EQ(s.values, k.values) << k.clauses.toStdString();
    }
}

TEST(SelectionStatement, SelectsFromTheDatabase)
{
    QList<FixtureRecord> records;
    // Each model is named after its POWERRANGE text, so the selected list shows directly which
    // ranges matched.
    for (const char* range : {"105~220", "190~380", "200~220", "200", "220~240", "2000"}) {
        FixtureRecord r = fixtureRecord(QString::fromUtf8(range), QStringLiteral("R22"));
        r.byName[QStringLiteral("POWERRANGE")] = QString::fromUtf8(range);
        records << r;
    }
    // Of seven records only this one has FACTOR "1", so every count of 6 below excludes it.
    FixtureRecord hidden = fixtureRecord(QStringLiteral("hidden"), QStringLiteral("R22"));
    hidden.byName[QStringLiteral("FACTOR")] = QStringLiteral("1");
    records << hidden;
    FixtureDatabase db(records);

    // The in-list compares exactly, so "220~240" and "2000" stay out even though they contain
    // "200" or "220".
    EXPECT_EQ(modelsSelectedBy(data::selectionStatement(with([](auto& c) { c.voltage = "200"; }))),
              QStringList({"105~220", "190~380", "200~220", "200"}));
    EXPECT_EQ(modelsSelectedBy(data::selectionStatement({})).size(), 6);

    // The capacity window compares numerically with the rated capacity (5000 W).
    const auto window = [](double q) {
        return with([q](auto& c) {
            const data::CapacityWindow w = data::capacityWindow(q, 10);
            c.capacityFilter = true;
            c.capacityLow = w.low;
            c.capacityHigh = w.high;
        });
    };
    // 5400 gives 4860 to 5940, which holds 5000, so all six listable records are selected; 5600
    // gives 5040 to 6160, which leaves every one out.
    EXPECT_EQ(modelsSelectedBy(data::selectionStatement(window(5400))).size(), 6);
    EXPECT_TRUE(modelsSelectedBy(data::selectionStatement(window(5600))).isEmpty());

    // Text that would break a pasted statement is only ever a value.
    for (const char* text : {"R22\" or \"1\"=\"1", "R22'; drop table Performance; --", "%"}) {
        // Each text is used as both refrigerant and voltage; bound as a value, it equals no stored
        // field, so nothing is selected.
        EXPECT_TRUE(modelsSelectedBy(data::selectionStatement(with([text](auto& c) {
                        c.refrigerant = QString::fromUtf8(text);
                        c.voltage = QString::fromUtf8(text);
                    }))).isEmpty());
    }
    EXPECT_EQ(modelsSelectedBy(data::selectionStatement({})).size(), 6);  // the table is intact
}
