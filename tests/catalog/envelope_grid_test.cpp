// The envelope region and the grid cells computed from it.

#include "data/product/envelope_table.h"
#include "data/product/grid_table.h"
#include "tools/catalog/envelope_region.h"
#include "tools/catalog/grid_source.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace product;

namespace {

const QString productDir = QStringLiteral(PRODUCT_DIR);

const Envelope& fixedRotaryR22()
{
    static const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    const Envelope* envelope = findEnvelope(table, QStringLiteral("K-S-R22"));
    EXPECT_NE(envelope, nullptr);
    return *envelope;
}

}  // namespace

TEST(EnvelopeRegion, BoundaryCountsAsInside)
{
    const Envelope& envelope = fixedRotaryR22();
    struct Case {
        double te, tc;
        bool inside;
    };
    const Case cases[] = {
        {-25, 30, true},    // a vertex
        {15, 50, true},     // on the right edge
        {0, 30, true},      // on the bottom edge
        {0, 45, true},
        {-25, 29.99, false},
        {15.01, 50, false},
        {-5, 55, false},    // just above the sloped top
        {12, 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalog::insideRegion(envelope, c.te, c.tc), c.inside) << c.te << ", " << c.tc;
}

TEST(EnvelopeRegion, DistanceIsMeasuredInCondensingTemperature)
{
    const Envelope& envelope = fixedRotaryR22();
    EXPECT_DOUBLE_EQ(catalog::condensingDistance(envelope, 0, 45), 0.0);
    EXPECT_DOUBLE_EQ(catalog::condensingDistance(envelope, 15, 40), 1.0);
    // At -5 °C the normal region's sloped top (-15, 46)–(8, 65) lies just
    // above the transient one's, so it is the nearer boundary.
    EXPECT_NEAR(catalog::condensingDistance(envelope, -5, 55), 55 - (46 + 10 * 19.0 / 23), 1e-9);
    EXPECT_TRUE(std::isinf(catalog::condensingDistance(envelope, 20, 50)));
}

// The published table of this envelope: computing it from the polygon must
// give the same cells.
TEST(EnvelopeRegion, FixedRotaryR22CellsFollowFromItsPolygon)
{
    const QVector<GridCell> published{{2, 7}, {2, 8}, {3, 1}, {3, 8}, {4, 1}, {5, 1}, {5, 2},
                                      {6, 1}, {6, 2}, {6, 3}, {7, 1}, {7, 2}, {7, 3}, {7, 4},
                                      {7, 5}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}};
    EXPECT_EQ(catalog::cellsOutside(fixedRotaryR22(), {-25, -15, -10, -5, 0, 5, 12, 15},
                                    {30, 40, 45, 50, 55, 60, 68}),
              published);
}

// The shipped grid table is exactly what the tool computes from the shipped
// envelopes, so nobody edited cells by hand.
TEST(GridTable, ShippedTableIsTheComputedOne)
{
    const EnvelopeTable envelopes = loadEnvelopeTable(productDir + "/envelopes.json");
    const auto temperatures = catalog::loadGridTemperatures(QStringLiteral(CATALOG_DIR "/grid_temperatures.json"));
    ASSERT_FALSE(temperatures.isEmpty());
    QFile shipped(productDir + "/grids.json");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), catalog::gridTableJson(catalog::buildGridTable(envelopes, temperatures)));
}
