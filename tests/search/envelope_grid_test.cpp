// The performance-table grid of an envelope key: temperatures, cells outside
// the envelope, and the header texts in both unit systems.

#include <gtest/gtest.h>

#include "data/envelope_grid.h"
#include "qt_print.h"

using product::GridCell;
using product::GridEntry;

namespace {

// One entry for the key K-S-R22: eight evaporating and seven condensing temperatures, plus four
// cells marked outside the envelope.
GridEntry ksr22()
{
    GridEntry e;
    e.key = QStringLiteral("K-S-R22");
    e.evaporating = {-25, -15, -10, -5, 0, 5, 12, 15};
    e.condensing = {30, 40, 45, 50, 55, 60, 68};
    e.outside = {{2, 7}, {2, 8}, {3, 1}, {8, 6}};
    return e;
}

}  // namespace

TEST(EnvelopeGrid, HeadersInSiAndIp)
{
    // The previous grid is empty here, and only the temperatures are used.
    const data::GridTemperatures t = data::applyGridEntries({ksr22()}, QStringLiteral("K-S-R22"), {}).temperatures;
    const data::GridHeaderTexts si = data::gridHeaderTexts(t, 1);
    // Unit system 1 prints the stored Celsius values with one decimal.
    EXPECT_EQ(si.evaporating, QStringList({"-25.0", "-15.0", "-10.0", "-5.0", "0.0", "5.0", "12.0", "15.0"}));
    EXPECT_EQ(si.condensing, QStringList({"30.0", "40.0", "45.0", "50.0", "55.0", "60.0", "68.0"}));

    const data::GridHeaderTexts ip = data::gridHeaderTexts(t, 2);
    // Unit system 2 prints Fahrenheit, F = 1.8 C + 32: -25 gives -13.0, 12 gives 53.6 and 68 gives
    // 154.4.
    EXPECT_EQ(ip.evaporating, QStringList({"-13.0", "5.0", "14.0", "23.0", "32.0", "41.0", "53.6", "59.0"}));
    EXPECT_EQ(ip.condensing, QStringList({"86.0", "104.0", "113.0", "122.0", "131.0", "140.0", "154.4"}));
    // Writing the IP headers again converts nothing twice.
    EXPECT_EQ(data::gridHeaderTexts(t, 2).condensing, ip.condensing);
}

TEST(EnvelopeGrid, EntriesOfTheKeyApply)
{
    // The later entry with the same key overrides the first temperature and adds one more outside
    // cell.
    GridEntry later = ksr22();
    later.evaporating[0] = -30;
    later.outside = {{4, 1}};
    GridEntry other = ksr22();
    // A trailing space makes this key differ, so its cell {5, 5} must not appear.
    other.key = QStringLiteral("K-S-R22 ");
    other.outside = {{5, 5}};
    const QVector<GridEntry> table = {ksr22(), other, later};

    const data::AppliedGrid applied = data::applyGridEntries(table, QStringLiteral("K-S-R22"), {});
    EXPECT_EQ(applied.temperatures.evaporating[0], -30);
    // The blanked cells of both matching entries appear in table order.
    EXPECT_EQ(applied.blanked, (QVector<GridCell>{{2, 7}, {2, 8}, {3, 1}, {8, 6}, {4, 1}}));

    data::GridTemperatures previous;
    previous.condensing[6] = 99;
    // With no matching key, the previous temperatures stay and no cell is blanked.
    const data::AppliedGrid none = data::applyGridEntries(table, QStringLiteral("unknown"), previous);
    EXPECT_EQ(none.temperatures.condensing[6], 99);
    EXPECT_TRUE(none.blanked.isEmpty());
}
