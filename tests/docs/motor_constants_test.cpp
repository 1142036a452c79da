// The motor-constant cells of a model: group 1 cell by cell, the placement
// of every group's current steps, the exact name match and which texts pass
// through the translation.

#include "docs/motor_constants.h"

#include "../search/qt_print.h"
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <tuple>

using docs::MotorCell;
using docs::MotorTable;

namespace {

// Compares the cells that motorConstantCells produces for a model name against fixed texts and
// positions. applied reduces the cell list to what ends up in each (table, row, column), with
// later cells winning. labelsOnly gives the cells for a name that matches no model, and the tests
// treat that as the label layer each model is written over. On that basis the tests check group 1
// in full, the rows taken by each group's current steps, the note at (25, 4), and that only the
// exact name brings in model values.
const product::MotorGroupTable& groups()
{
    // A function-local static, so the group file is read once on first use and shared by every
    // test in the process.
    static const product::MotorGroupTable table =
        product::loadMotorGroupTable(QStringLiteral(PRODUCT_DIR "/motorgroups.json"));
    return table;
}

using Place = std::tuple<MotorTable, int, int>;

// The cells as the window leaves them: a later cell replaces an earlier one.
QMap<Place, MotorCell> applied(const QVector<MotorCell>& cells)
{
    QMap<Place, MotorCell> result;
    // QMap::insert replaces the value of an existing key, which gives the later-wins rule; the
    // tuple key orders places by table, then row, then column.
    for (const MotorCell& cell : cells)
        result.insert({cell.table, cell.row, cell.column}, cell);
    return result;
}

QMap<Place, MotorCell> labelsOnly()
{
    return applied(docs::motorConstantCells(groups(), QStringLiteral("NO-SUCH-MODEL")));
}

}  // namespace

TEST(MotorConstantCells, GroupOneCellByCell)
{
    // The table is expected to hold 9 groups.
    ASSERT_EQ(groups().size(), 9);
    const struct {
        MotorTable table;
        int row, column;
        const char* text;
        bool translated;
    } expected[] = {
        {MotorTable::Constants, 0, 3, "SERIES-A", false},
        {MotorTable::Constants, 2, 3, "30-90", false},
        {MotorTable::Constants, 3, 3, "線間  0.734 \n相間  0.367 ", false},
        {MotorTable::Constants, 4, 2, "电流 10A", false},
        {MotorTable::Constants, 4, 3, "9.94", false},
        {MotorTable::Constants, 5, 2, "12.5A", false},
        {MotorTable::Constants, 5, 3, "9.48", false},
        {MotorTable::Constants, 6, 2, "15A", false},
        {MotorTable::Constants, 6, 3, "9.05", false},
        {MotorTable::Constants, 13, 2, "电流 10A", false},
        {MotorTable::Constants, 13, 3, "12.94", false},
        {MotorTable::Constants, 14, 2, "12.5A", false},
        {MotorTable::Constants, 14, 3, "11.68", false},
        {MotorTable::Constants, 15, 2, "15A", false},
        {MotorTable::Constants, 15, 3, "10.98", false},
        {MotorTable::Constants, 22, 2, "0.6311", false},
        {MotorTable::Constants, 23, 2, "66.09", false},
        {MotorTable::Constants, 24, 2, "1.001", false},
        {MotorTable::Constants, 25, 2, "4117", false},
        {MotorTable::Constants, 26, 2, "33", false},
        {MotorTable::Constants, 26, 4, "排气温度120℃以下", true},
        {MotorTable::Ratings, 0, 0, "4", false},
    };
    QMap<Place, MotorCell> cells = applied(docs::motorConstantCells(groups(), QStringLiteral("MODEL-K1")));
    for (const auto& e : expected) {
        const Place place{e.table, e.row, e.column};
        // The ASSERT keeps the non-const cells[place] below from inserting a default cell for a
        // missing place.
        ASSERT_TRUE(cells.contains(place)) << e.row << "," << e.column;
        EXPECT_EQ(cells[place].text, QString::fromUtf8(e.text)) << e.row << "," << e.column;
        EXPECT_EQ(cells[place].translated, e.translated) << e.row << "," << e.column;
        // Removing each checked place leaves only the cells the table does not list, which are
        // then compared with the labels.
        cells.remove(place);
    }
    // What remains are the labels, unchanged: (4, 2) and (13, 2) were overwritten above.
    QMap<Place, MotorCell> labels = labelsOnly();
    // Both places hold labels in labelsOnly but model texts here, so they are dropped from the
    // label side before the key sets must match exactly.
    labels.remove({MotorTable::Constants, 4, 2});
    labels.remove({MotorTable::Constants, 13, 2});
    // Equal key sets mean the model adds no cell beyond the listed ones.
    ASSERT_EQ(cells.keys(), labels.keys());
    for (const Place& place : labels.keys())
        EXPECT_EQ(cells[place].text, labels[place].text);
}

TEST(MotorConstantCells, LabelsInChineseAreTranslatedTheOthersNot)
{
    const QMap<Place, MotorCell> labels = labelsOnly();
    // The label layer has 22 cells.
    ASSERT_EQ(labels.size(), 22);
    for (const MotorCell& cell : labels) {
        // A label counts as translated exactly when it has a character in U+4E00 to U+9FFF; "25℃"
        // has none, because ℃ is U+2103, so it stays untranslated like "MAX".
        const bool chinese = cell.text.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")));
        EXPECT_EQ(cell.translated, chinese) << qPrintable(cell.text);
    }
    EXPECT_EQ(labels.value({MotorTable::Ratings, 0, 5}).text, QStringLiteral("连续"));
    EXPECT_EQ(labels.value({MotorTable::Constants, 1, 4}).text, QStringLiteral("MAX"));
    EXPECT_EQ(labels.value({MotorTable::Constants, 3, 4}).text, QStringLiteral("25℃"));
}

TEST(MotorConstantCells, CurrentStepsFillTheirRowsOfBothBlocks)
{
    const struct {
        const char* model;
        int steps;
    } cases[] = {{"MODEL-K1", 3}, {"MODEL-K2", 5}, {"MODEL-K5", 4}, {"MODEL-U2", 6}, {"MODEL-V5", 8}, {"MODEL-R5", 3}};
    // Rows are gathered in the order cells are produced, so the comparison also requires ascending
    // rows without duplicates.
    for (const auto& c : cases) {
        QList<int> ldRows, lqRows;
        for (const MotorCell& cell : docs::motorConstantCells(groups(), QString::fromLatin1(c.model)))
            if (cell.table == MotorTable::Constants && cell.column == 3 && cell.row >= 4 && cell.row <= 21)
                (cell.row < 13 ? ldRows : lqRows) << cell.row;
        QList<int> ld, lq;
        // With n steps the first block takes rows 4 to 3+n and the second rows 13 to 12+n;
        // MODEL-V5 with 8 steps gives 4–11 and 13–20.
        for (int i = 0; i < c.steps; ++i) {
            ld << 4 + i;
            lq << 13 + i;
        }
        EXPECT_EQ(ldRows, ld) << c.model;
        EXPECT_EQ(lqRows, lq) << c.model;
    }
}

TEST(MotorConstantCells, RotorAloneReplacesTheInertiaNote)
{
    // For these two models the cell at (25, 4) must carry the rotor-alone text and be marked
    // translated; MODEL-U1 below keeps the other note.
    for (const char* model : {"MODEL-K3", "MODEL-R5"}) {
        const MotorCell note = applied(docs::motorConstantCells(groups(), QString::fromLatin1(model)))
                                   .value({MotorTable::Constants, 25, 4});
        EXPECT_EQ(note.text, QStringLiteral("转子单体")) << model;
        EXPECT_TRUE(note.translated);
    }
    EXPECT_EQ(applied(docs::motorConstantCells(groups(), QStringLiteral("MODEL-U1")))
                  .value({MotorTable::Constants, 25, 4})
                  .text,
              QStringLiteral("转子+平衡块"));
}

TEST(MotorConstantCells, OnlyTheExactNameMatches)
{
    const QMap<Place, MotorCell> labels = labelsOnly();
    // Padding, changed case, a shorter or longer name and the empty name must all match no model,
    // so only the label places appear; only places are compared here, not texts.
    for (const char* name : {"MODEL-K1 ", " MODEL-K1", "model-k1", "Model-K1", "MODEL-K", "MODEL-K10", ""}) {
        const QMap<Place, MotorCell> cells = applied(docs::motorConstantCells(groups(), QString::fromLatin1(name)));
        EXPECT_EQ(cells.keys(), labels.keys()) << '"' << name << '"';
    }
}
