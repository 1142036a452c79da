// The drawing of a key, the viewer's zoom sizes and the drawing page's file
// handling.

#include "docs/outline_drawing.h"

#include "../search/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the shipped drawing table once and checks that each key's picture loads 2400 pixels wide
// with the 297:420 proportions of an A3 sheet and its own page size class. It also checks that a
// key without an exact entry, or one whose picture does not load, gives a null image, and that
// zoom sizes are truncated at each step.
const product::DrawingTable& shippedTable()
{
    static const product::DrawingTable table = product::loadDrawingTable();
    return table;
}

}  // namespace

TEST(OutlineDrawing, EveryKeyOfTheTableHasAPicture)
{
    ASSERT_EQ(shippedTable().size(), 27);
    for (const product::DrawingEntry& entry : shippedTable()) {
        const docs::OutlineDrawing drawing = docs::loadOutlineDrawing(shippedTable(), entry.key);
        ASSERT_FALSE(drawing.image.isNull()) << qPrintable(entry.resourcePath);
        EXPECT_EQ(drawing.image.width(), 2400) << qPrintable(entry.key);
        // 2400 × 297 / 420 ≈ 1697, the height used in the first zoom case.
        EXPECT_NEAR(double(drawing.image.height()) / drawing.image.width(), 297.0 / 420, 0.001);
        EXPECT_EQ(drawing.pageSizeClass, entry.pageSizeClass) << qPrintable(entry.key);
    }
}

TEST(OutlineDrawing, KeysWithoutAnEntryGiveNoPicture)
{
    const product::DrawingTable table = {{QStringLiteral("RA"), QStringLiteral(":/png/waiguantu/RA-scroll-train_00.png"), 1},
                                         {QStringLiteral("QQ"), QStringLiteral(":/png/waiguantu/QQ-missing_00.png"), 1}};
    // Lookup needs the exact key: lower case or a trailing space finds no entry, and no entry
    // gives class 0.
    for (const char* key : {"", "ZZ", "ra", "RA "}) {
        const docs::OutlineDrawing drawing = docs::loadOutlineDrawing(table, QString::fromLatin1(key));
        EXPECT_TRUE(drawing.image.isNull()) << '"' << key << '"';
        EXPECT_EQ(drawing.pageSizeClass, 0) << '"' << key << '"';
    }
    // An entry whose picture does not load: no picture, its own class.
    const docs::OutlineDrawing broken = docs::loadOutlineDrawing(table, QStringLiteral("QQ"));
    EXPECT_TRUE(broken.image.isNull());
    EXPECT_EQ(broken.pageSizeClass, 1);
}

TEST(OutlineDrawing, EnlargeThenReduceLosesTheTruncations)
{
    const struct {
        QSize start, enlarged, back;
    } cases[] = {
        {{2400, 1697}, {2640, 1866}, {2376, 1679}},
        {{100, 10}, {110, 11}, {99, 9}},
        {{9, 9}, {9, 9}, {8, 8}},
    };
    for (const auto& c : cases) {
        const QSize enlarged = docs::zoomedSize(c.start, docs::kEnlarge);
        EXPECT_EQ(enlarged, c.enlarged);
        EXPECT_EQ(docs::zoomedSize(enlarged, docs::kReduce), c.back);
    }
}
