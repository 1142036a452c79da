// The product tables as shipped, and the loaders' handling of damaged files.

#include "data/product/drawing_table.h"
#include "data/product/envelope_table.h"
#include "data/product/grid_table.h"
#include "data/product/motor_groups.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace product;

namespace {

// Directory of the shipped product tables, taken from the PRODUCT_DIR macro.
const QString productDir = QStringLiteral(PRODUCT_DIR);

// One expected envelope line: its name, pen colour and style, and its points as (evaporating,
// condensing) pairs.
struct ExpectedLine {
    QString name;
    QString color;
    Qt::PenStyle style;
    QVector<std::pair<double, double>> points;
};

void expectLines(const Envelope& envelope, const QVector<ExpectedLine>& expected)
{
    // An ASSERT in a helper ends only the helper, so a count mismatch stops the line comparison
    // but not the calling test.
    ASSERT_EQ(envelope.lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const EnvelopeLine& line = envelope.lines[i];
        EXPECT_EQ(line.name, expected[i].name);
        EXPECT_EQ(line.pen.color, expected[i].color);
        EXPECT_EQ(line.pen.style, expected[i].style);
        // Every line these tests check is drawn with pen width 2.
        EXPECT_EQ(line.pen.width, 2);
        // Checking that the point counts match first keeps the indexed comparison below inside
        // both vectors.
        ASSERT_EQ(line.points.size(), expected[i].points.size()) << qPrintable(line.name);
        for (int p = 0; p < line.points.size(); ++p) {
            EXPECT_DOUBLE_EQ(line.points[p].evaporating, expected[i].points[p].first);
            EXPECT_DOUBLE_EQ(line.points[p].condensing, expected[i].points[p].second);
        }
    }
}

void expectHeading(const Envelope& envelope, const QString& title, const QString& subtitle,
                   int evaporatingTicks, int condensingTicks)
{
    EXPECT_EQ(envelope.title, title);
    EXPECT_EQ(envelope.subtitle, subtitle);
    // Both envelopes checked through this helper show their legend.
    EXPECT_TRUE(envelope.legendVisible);
    EXPECT_EQ(envelope.evaporatingTicks, evaporatingTicks);
    EXPECT_EQ(envelope.condensingTicks, condensingTicks);
}

void expectAxes(const EnvelopeAxes& axes, double e0, double e1, double c0, double c1)
{
    EXPECT_DOUBLE_EQ(axes.evaporating.minimum, e0);
    EXPECT_DOUBLE_EQ(axes.evaporating.maximum, e1);
    EXPECT_DOUBLE_EQ(axes.condensing.minimum, c0);
    EXPECT_DOUBLE_EQ(axes.condensing.maximum, c1);
}

// Every call writes the same table.json in the directory and truncates it, so each load reads only
// the content written last.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("table.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

}  // namespace

TEST(EnvelopeTable, FixedRotaryR22IsTheTwoRegionEnvelope)
{
    const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    const Envelope* envelope = findEnvelope(table, QStringLiteral("K-S-R22"));
    ASSERT_NE(envelope, nullptr);
    // Heading texts are compared verbatim, including the runs of spaces in the subtitle.
    expectHeading(*envelope, QStringLiteral("R22"),
                  QStringLiteral("过热度 Superheat：11.1K     自然空冷  Natural Cooling"), 11, 6);
    // The normal region is a closed blue polygon. The transient region is a wider, red, dashed
    // polygon that shares the bottom edge from -15 to 7.
    expectLines(*envelope,
                {{"Normal Operation", "blue", Qt::SolidLine,
                  {{-15, 30}, {7, 30}, {12, 37}, {12, 65}, {8, 65}, {-15, 46}, {-15, 30}}},
                 {"Transient Operation", "red", Qt::DashLine,
                  {{-25, 30}, {-15, 30}, {7, 30}, {15, 41}, {15, 68}, {12, 68}, {-25, 38}, {-25, 30}}}});
    // The IP axes are the SI axes in Fahrenheit: -30 °C gives -22, 20 gives 68 and 70 gives 158.
    expectAxes(envelope->si, -30, 20, 20, 70);
    expectAxes(envelope->ip, -22, 68, 68, 158);
}

TEST(EnvelopeTable, InverterRotaryR410AIsTheSpeedBandEnvelope)
{
    const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    const Envelope* envelope = findEnvelope(table, QStringLiteral("K-V-R410A"));
    ASSERT_NE(envelope, nullptr);
    expectHeading(*envelope, QStringLiteral("R410A (DC Inverter)"),
                  QStringLiteral("过热度 Superheat：11.1K       自然空冷  Natural Cooling"), 8, 6);
    // Only the first speed band is a closed polygon; the other bands are open polylines. For
    // example, the 75～90r/s line starts at (-15, 51.43), a vertex of the first band.
    expectLines(*envelope,
                {{"60～74r/s", "blue", Qt::SolidLine,
                  {{-15, 30}, {5, 30}, {12, 38.75}, {12, 65}, {4, 65}, {-15, 51.43}, {-15, 30}}},
                 {"75～90r/s", "red", Qt::SolidLine, {{-15, 51.43}, {3, 61}, {12, 61}}},
                 {"45～59r/s", "green", Qt::SolidLine, {{-15, 47.85}, {-13.5, 50}, {8, 65}}},
                 {"30～44r/s", "black", Qt::SolidLine, {{-15, 42.5}, {-10, 50}, {8, 60}, {12, 60}}}});
    expectAxes(envelope->si, -20, 15, 20, 70);
    // -20 °C and 15 °C convert to -4 °F and 59 °F.
    expectAxes(envelope->ip, -4, 59, 68, 158);
}

TEST(EnvelopeTable, EveryEnvelopeIsWellFormed)
{
    const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    ASSERT_FALSE(table.isEmpty());
    QStringList keys;
    for (const Envelope& envelope : table) {
        // The first key names the envelope in failure messages.
        SCOPED_TRACE(qPrintable(envelope.keys.first()));
        // Only the first line of each envelope must be closed; later lines may be open, as the
        // speed bands are.
        EXPECT_TRUE(envelope.lines.first().isClosed());
        for (const QString& key : envelope.keys) {
            // Keys are collected across all envelopes, so a key shared by two envelopes fails, as
            // does a key repeated within one.
            EXPECT_FALSE(keys.contains(key)) << "key listed twice";
            keys.append(key);
        }
        // The IP ranges are the SI ranges converted.
        EXPECT_NEAR(envelope.ip.evaporating.minimum, envelope.si.evaporating.minimum * 1.8 + 32, 1e-9);
        EXPECT_NEAR(envelope.ip.evaporating.maximum, envelope.si.evaporating.maximum * 1.8 + 32, 1e-9);
        EXPECT_NEAR(envelope.ip.condensing.minimum, envelope.si.condensing.minimum * 1.8 + 32, 1e-9);
        EXPECT_NEAR(envelope.ip.condensing.maximum, envelope.si.condensing.maximum * 1.8 + 32, 1e-9);
        for (const EnvelopeLine& line : envelope.lines) {
            // Every point of every line must fall within the SI axis ranges, bounds included.
            for (const EnvelopePoint& p : line.points) {
                EXPECT_GE(p.evaporating, envelope.si.evaporating.minimum);
                EXPECT_LE(p.evaporating, envelope.si.evaporating.maximum);
                EXPECT_GE(p.condensing, envelope.si.condensing.minimum);
                EXPECT_LE(p.condensing, envelope.si.condensing.maximum);
            }
        }
    }
}

TEST(EnvelopeTable, HoldsEveryKindOfEnvelope)
{
    const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    // Each check needs at least one envelope of that kind anywhere in the table.
    auto has = [&](auto predicate) { return std::any_of(table.begin(), table.end(), predicate); };
    auto firstName = [](const Envelope& e) { return e.lines.first().name; };
    EXPECT_TRUE(has([&](const Envelope& e) { return firstName(e) == "Normal Operation"; }));
    // A single-line envelope whose legend is hidden.
    EXPECT_TRUE(has([&](const Envelope& e) { return e.lines.size() == 1 && !e.legendVisible; }));
    // An envelope whose first line is named in r/s, as the speed bands are.
    EXPECT_TRUE(has([&](const Envelope& e) { return firstName(e).endsWith("r/s"); }));
    // An envelope whose first line is named in Hz.
    EXPECT_TRUE(has([&](const Envelope& e) { return firstName(e).endsWith("Hz"); }));
    EXPECT_TRUE(has([&](const Envelope& e) { return firstName(e).contains("Superheat"); }));
    // An envelope whose two lines are named after two refrigerants.
    EXPECT_TRUE(has([&](const Envelope& e) {
        return e.lines.size() == 2 && firstName(e) == "R454C" && e.lines[1].name == "R455A";
    }));
}

TEST(EnvelopeTable, LookupIsExact)
{
    const EnvelopeTable table = loadEnvelopeTable(productDir + "/envelopes.json");
    // Lookup respects case and trailing spaces, and an empty key finds nothing.
    EXPECT_EQ(findEnvelope(table, QStringLiteral("k-s-r22")), nullptr);
    EXPECT_EQ(findEnvelope(table, QStringLiteral("K-S-R22 ")), nullptr);
    EXPECT_EQ(findEnvelope(table, QString()), nullptr);
}

TEST(GridTable, FixedRotaryR22Entry)
{
    const GridTable table = loadGridTable(productDir + "/grids.json");
    const auto entries = findGridEntries(table, QStringLiteral("K-S-R22"));
    // Exactly one grid entry must exist for this key.
    ASSERT_EQ(entries.size(), 1);
    const std::array<double, 8> evaporating{-25, -15, -10, -5, 0, 5, 12, 15};
    const std::array<double, 7> condensing{30, 40, 45, 50, 55, 60, 68};
    EXPECT_EQ(entries[0]->evaporating, evaporating);
    EXPECT_EQ(entries[0]->condensing, condensing);
    // These are the same 21 cells that EnvelopeRegion.FixedRotaryR22CellsFollowFromItsPolygon
    // computes from the polygon, so the shipped entry and the computation agree.
    const QVector<GridCell> outside{{2, 7}, {2, 8}, {3, 1}, {3, 8}, {4, 1}, {5, 1}, {5, 2},
                                    {6, 1}, {6, 2}, {6, 3}, {7, 1}, {7, 2}, {7, 3}, {7, 4},
                                    {7, 5}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}};
    EXPECT_EQ(entries[0]->outside, outside);
}

TEST(GridTable, EveryEnvelopeKeyHasAGrid)
{
    const EnvelopeTable envelopes = loadEnvelopeTable(productDir + "/envelopes.json");
    const GridTable grids = loadGridTable(productDir + "/grids.json");
    // Every key of each envelope is checked, not only the first.
    for (const Envelope& envelope : envelopes) {
        for (const QString& key : envelope.keys)
            EXPECT_FALSE(findGridEntries(grids, key).isEmpty()) << qPrintable(key);
    }
}

TEST(DrawingTable, EntriesAndPageSizes)
{
    const DrawingTable table = loadDrawingTable(productDir + "/drawings.json");
    const DrawingEntry* example = findDrawing(table, QStringLiteral("XZ"));
    ASSERT_NE(example, nullptr);
    // A drawing's resource path starts with its own key, here XZ-, under :/png/waiguantu/.
    EXPECT_TRUE(example->resourcePath.startsWith(QStringLiteral(":/png/waiguantu/XZ-")));
    EXPECT_EQ(example->pageSizeClass, 0);
    ASSERT_NE(findDrawing(table, QStringLiteral("RA")), nullptr);
    EXPECT_EQ(findDrawing(table, QStringLiteral("RA"))->pageSizeClass, 1);
    ASSERT_NE(findDrawing(table, QStringLiteral("XC")), nullptr);  // names no class
    // An entry that names no page size class gets class 0.
    EXPECT_EQ(findDrawing(table, QStringLiteral("XC"))->pageSizeClass, 0);
    // Drawing keys are case-sensitive too.
    EXPECT_EQ(findDrawing(table, QStringLiteral("xz")), nullptr);
}

TEST(MotorGroups, FirstGroupInFull)
{
    const MotorGroupTable table = loadMotorGroupTable(productDir + "/motorgroups.json");
    // The table holds at most nine groups.
    ASSERT_LE(table.size(), 9);
    const MotorGroup* group = findMotorGroup(table, QStringLiteral("MODEL-K1"));
    ASSERT_NE(group, nullptr);
    // The lookup must return the address of the table's first element itself.
    EXPECT_EQ(group, &table.first());
    EXPECT_EQ(group->series, QStringLiteral("SERIES-A"));
    EXPECT_EQ(group->speedRange, QStringLiteral("30-90"));
    // Motor values are kept as text exactly as stored, including the spacing and the embedded
    // newline.
    EXPECT_EQ(group->resistance, QStringLiteral("線間  0.734 \n相間  0.367 "));
    ASSERT_EQ(group->steps.size(), 3);
    // Only the first current step carries the label text; the other two hold the bare value.
    const QStringList currents{"电流 10A", "12.5A", "15A"}, ld{"9.94", "9.48", "9.05"},
        lq{"12.94", "11.68", "10.98"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->steps[i].current, currents[i]);
        EXPECT_EQ(group->steps[i].ld, ld[i]);
        EXPECT_EQ(group->steps[i].lq, lq[i]);
    }
    EXPECT_EQ(group->flux, QStringLiteral("0.6311"));
    EXPECT_EQ(group->backEmfConstant, QStringLiteral("66.09"));
    EXPECT_EQ(group->torqueConstant, QStringLiteral("1.001"));
    EXPECT_EQ(group->momentOfInertia, QStringLiteral("4117"));
    // An absent inertia note loads as an empty string.
    EXPECT_TRUE(group->inertiaNote.isEmpty());
    EXPECT_EQ(group->demagnetisationCurrent, QStringLiteral("33"));
    EXPECT_EQ(group->demagnetisationCondition, QStringLiteral("排气温度120℃以下"));
    EXPECT_EQ(group->poles, QStringLiteral("4"));
    // Motor group lookup is exact as well: a trailing space or a change of case finds nothing.
    EXPECT_EQ(findMotorGroup(table, QStringLiteral("MODEL-K1 ")), nullptr);
    EXPECT_EQ(findMotorGroup(table, QStringLiteral("model-k1")), nullptr);
}

// A damaged file gives an empty table, never a partial one.
TEST(ProductTables, DamagedFilesGiveEmptyTables)
{
    // All writes below go to this temporary directory, which is removed when it goes out of scope.
    QTemporaryDir dir;
    // A valid one-envelope template; the cases fill its LINE placeholder with a line.
    const QByteArray envelope =
        R"({"keys":["K"],"title":"t","subtitle":"s","legend":true,"lines":[LINE],)"
        R"("axes":{"si":{"evaporating":[-20,15],"condensing":[20,70]},)"
        R"("ip":{"evaporating":[-4,59],"condensing":[68,158]}},"ticks":{"evaporating":8,"condensing":6}})";
    // A valid line: a solid blue pen of width 2 and two points.
    const QByteArray goodLine = R"({"name":"a","pen":{"color":"blue","style":"solid","width":2},"points":[[0,30],[5,40]]})";
    auto envelopes = [&](const QByteArray& line) {
        return "[" + QByteArray(envelope).replace("LINE", line) + "]";
    };
    // The undamaged file loads one envelope, so each failure below comes from its single change.
    ASSERT_EQ(loadEnvelopeTable(writeFile(dir, envelopes(goodLine))).size(), 1);

    // In order: empty text, an object instead of an array, a number instead of an envelope,
    // truncated JSON, a one-point line, an unknown pen style, a width given as text, a point with
    // one coordinate, seven lines in one envelope, an evaporating range given high to low, and a
    // valid envelope followed by one with no keys.
    const QVector<QByteArray> damaged{
        "",
        "{}",
        "[1]",
        "[{\"keys\":[\"K\"]",
        envelopes(QByteArray(goodLine).replace("[[0,30],[5,40]]", "[[0,30]]")),
        envelopes(QByteArray(goodLine).replace("solid", "wavy")),
        envelopes(QByteArray(goodLine).replace("\"width\":2", "\"width\":\"2\"")),
        envelopes(QByteArray(goodLine).replace("[0,30]", "[0]")),
        envelopes((goodLine + ",") .repeated(6) + goodLine),
        "[" + QByteArray(envelope).replace("LINE", goodLine).replace("[-20,15]", "[15,-20]") + "]",
        "[" + envelopes(goodLine).mid(1).chopped(1) + ",{\"keys\":[]}]",
    };
    // Each case must give an empty table; the last case shows that a good envelope is dropped when
    // another one is damaged.
    for (const QByteArray& content : damaged)
        EXPECT_TRUE(loadEnvelopeTable(writeFile(dir, content)).isEmpty()) << content.constData();
    // A missing file likewise gives an empty table.
    EXPECT_TRUE(loadEnvelopeTable(dir.filePath(QStringLiteral("missing.json"))).isEmpty());

    EXPECT_TRUE(loadGridTable(writeFile(dir, R"([{"key":"K","evaporating":[1,2,3,4,5,6,7,8],)"
                                             R"("condensing":[1,2,3,4,5,6,7],"outside":[[1,1]]}])")).isEmpty());
    // Three evaporating temperatures, where the shipped grids have eight.
    EXPECT_TRUE(loadGridTable(writeFile(dir, R"([{"key":"K","evaporating":[1,2,3],)"
                                             R"("condensing":[1,2,3,4,5,6,7],"outside":[]}])")).isEmpty());
    // A path whose prefix names XA while the key is XZ.
    EXPECT_TRUE(loadDrawingTable(writeFile(dir, R"([{"key":"XZ","path":":/png/waiguantu/XA-a_00.png"}])")).isEmpty());
    // Page size class 2, where the shipped entries use 0 and 1.
    EXPECT_TRUE(loadDrawingTable(writeFile(dir, R"([{"key":"XZ","path":":/png/waiguantu/XZ-a_00.png","pageSize":2}])")).isEmpty());
    // A file shaped as a different table is rejected by the motor group loader.
    EXPECT_TRUE(loadMotorGroupTable(productDir + "/drawings.json").isEmpty());
}

TEST(MotorGroups, AModelInTwoGroupsMakesTheTableUnusable)
{
    QTemporaryDir dir;
    QFile shipped(productDir + "/motorgroups.json");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Renaming MODEL-K2 to MODEL-K1 puts one model into two groups; the whole table, not only the
    // later group, must then be empty.
    const QByteArray content = shipped.readAll().replace("\"MODEL-K2\"", "\"MODEL-K1\"");
    EXPECT_TRUE(loadMotorGroupTable(writeFile(dir, content)).isEmpty());
}
