// The performance workbook read back from its XML: layout, formats and every
// cell's text and place, in SI and IP headings.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "export/performance_workbook.h"
#include "export/save_file.h"
#include "qt_print.h"
#include "read_back.h"

namespace {

// One unit system: its name becomes the test-name suffix, then the two heading texts and the first
// evaporating and condensing temperatures of the grid.
struct Headings {
    const char* name;
    const char* evaporating;
    const char* condensing;
    double firstEvaporating;
    double firstCondensing;
};

// A grid as the window shows it: headings, temperatures, and values with
// the points outside the envelope left empty.
exporting::PerformanceGrid grid(const Headings& h)
{
    exporting::PerformanceGrid g;
    g[0][0] = QString::fromUtf8(h.condensing);
    g[0][1] = QString::fromUtf8(h.evaporating);
    // Row 1 holds eight evaporating temperatures 5 apart, e.g. for SI -25.0, -20.0 … 10.0.
    for (int c = 1; c <= 8; ++c)
        g[1][c] = QString::number(h.firstEvaporating + 5 * (c - 1), 'f', 1);
    for (int r = 2; r <= 8; ++r) {
        // Rows 2–8 hold condensing temperatures 5 apart, e.g. for SI 30.0 … 60.0, with values in
        // columns 1–8. Row 8, column 1 gives 1000·1 + 10·8 = 1080. In row 8 only columns up to 5
        // are filled, since r + c must stay below 14.
        g[r][0] = QString::number(h.firstCondensing + 5 * (r - 2), 'f', 1);
        for (int c = 1; c <= 8; ++c)
            if (r + c < 14)  // the hot, warm corner is outside
                g[r][c] = QString::number(1000 * c + 10 * r);
    }
    return g;
}

// EXPECT rather than ASSERT, so a failed build or save is reported and the path is still returned
// for the checks that follow.
QString writeWorkbook(const QTemporaryDir& dir, const QString& title, const exporting::PerformanceGrid& g)
{
    const exporting::Document book = exporting::performanceWorkbook(title, g);
    EXPECT_TRUE(book.ok()) << book.error.toStdString();
    const QString path = dir.filePath(QStringLiteral("table.xlsx"));
    EXPECT_EQ(exporting::saveFile(path, book.bytes), QString());
    return path;
}

// Runs each test once per Headings value given below.
class WorkbookTest : public testing::TestWithParam<Headings>
{};

}  // namespace

TEST_P(WorkbookTest, HoldsTheGridAtItsPlacesUnderTheMergedHeadings)
{
    QTemporaryDir dir;
    const exporting::PerformanceGrid g = grid(GetParam());
    const QString title = QStringLiteral(" 型号：KM-001");
    const QString path = writeWorkbook(dir, title, g);

    EXPECT_EQ(readback::worksheetCount(path), 1);
    EXPECT_EQ(readback::zipEntries(path).filter(QStringLiteral("xl/worksheets/")).size(), 1);
    const readback::Sheet sheet = readback::readSheet(path);
    // The title spans A1:I1, the evaporating heading spans B2:I2 above the temperatures, and the
    // condensing heading spans A2:A3 down the side.
    EXPECT_EQ(sheet.merged, (QStringList{QStringLiteral("A1:I1"), QStringLiteral("B2:I2"), QStringLiteral("A2:A3")}));
    EXPECT_EQ(sheet.rowHeights, (QMap<int, QString>{{1, QStringLiteral("30")}, {2, QStringLiteral("30")}}));
    EXPECT_EQ(sheet.firstColumnWidth, QStringLiteral("10.7109375"));  // 10 characters as the file states them
    EXPECT_EQ(sheet.alignments.value(QStringLiteral("A1")), QStringLiteral("center"));
    EXPECT_EQ(sheet.alignments.value(QStringLiteral("B2")), QStringLiteral("center"));
    // A2 wraps because the condensing heading contains a line break.
    EXPECT_EQ(sheet.alignments.value(QStringLiteral("A2")), QStringLiteral("wrap"));

    // Grid cell [r][c] lands in sheet row r + 2, column c + 1. So [1][1] goes to B3, [8][0] to A10
    // and [8][1] to B10.
    EXPECT_EQ(sheet.texts, readback::expectedTexts(title, g));
    EXPECT_EQ(sheet.texts.value(QStringLiteral("A1")), title);
    EXPECT_EQ(sheet.texts.value(QStringLiteral("A2")), QString::fromUtf8(GetParam().condensing));
    EXPECT_EQ(sheet.texts.value(QStringLiteral("B3")), g[1][1]);
    EXPECT_EQ(sheet.texts.value(QStringLiteral("A10")), g[8][0]);
    EXPECT_EQ(sheet.texts.value(QStringLiteral("B10")), QStringLiteral("1080"));
    EXPECT_FALSE(sheet.texts.contains(QStringLiteral("I10")));  // outside the envelope: empty

    EXPECT_EQ(sheet.dimension, QStringLiteral("A1:I10"));
    for (const QString& reference : sheet.references) {
        EXPECT_LE(reference.at(0), QLatin1Char('I')) << reference.toStdString();
        EXPECT_LE(reference.mid(1).toInt(), 10) << reference.toStdString();
    }
}

// The IP temperatures -13 and 86 are -25 °C and 30 °C in °F, so both grids have the same shape
// under different headings.
INSTANTIATE_TEST_SUITE_P(UnitSystems, WorkbookTest,
                         testing::Values(Headings{"SI", "Evaporating Temperature(℃)", "Condensing Temperature \n (℃)",
                                                  -25, 30},
                                         Headings{"IP", "Evaporating Temperature(℉)", "Condensing Temperature \n (℉)",
                                                  -13, 86}),
                         [](const testing::TestParamInfo<Headings>& info) { return info.param.name; });

// With every grid cell empty, only the title is written, yet all three merged ranges are still
// present.
TEST(Workbook, OfAnEmptyGridHoldsTheTitleOnly)
{
    QTemporaryDir dir;
    const QString path = writeWorkbook(dir, QStringLiteral(" 型号："), exporting::PerformanceGrid{});
    const readback::Sheet sheet = readback::readSheet(path);
    EXPECT_EQ(sheet.texts, (QMap<QString, QString>{{QStringLiteral("A1"), QStringLiteral(" 型号：")}}));
    EXPECT_EQ(sheet.merged.size(), 3);
}
