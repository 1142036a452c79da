// The drawing generator's checks of its data: what would otherwise give a
// drawing with a part missing or no drawing at all.

#include "../search/qt_print.h"
#include "housing.h"
#include "outline_sheet.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace drawings;

namespace {

// Feeds the drawing generator the shipped housing data and drawing table, and checks that they
// parse, pair up and draw without faults. It then changes one member of one housing, or adds and
// removes table keys and housings, to see that parseHousings drops just that housing with a named
// error, that crossCheck lists each unpaired key, and that parseDrawingKeys refuses an entry whose
// resource belongs to another key. read and withMember supply every test with JSON bytes, starting
// from the shipped files each time, so no test sees another test's edits.
QByteArray read(const char* path)
{
    QFile file(QString::fromUtf8(path));
    // A file that cannot be opened gives empty bytes rather than a test failure, so a wrong path
    // shows up only through what the parsers make of empty input.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject shippedHousings()
{
    // An unparsable or non-object document gives an empty object here, and withMember would then
    // build a housing holding only the edited path.
    return QJsonDocument::fromJson(read(HOUSING_DATA)).object();
}

// The shipped data with one member of one housing changed (or removed when
// the value is undefined); the path names the member below the housing.
QByteArray withMember(const QString& key, const QStringList& path, const QJsonValue& value)
{
    // The lambda goes through std::function so it can call itself; depth indexes path. For
    // {"tandem", "oilEqualisation", "height"}, depths 0 and 1 descend and depth 2 sets or removes
    // "height".
    std::function<QJsonObject(QJsonObject, int)> edit = [&](QJsonObject object, int depth) {
        if (depth == path.size() - 1) {
            if (value.isUndefined())
                object.remove(path[depth]);
            else
                object[path[depth]] = value;
        } else {
            // QJsonObject is a value, so each edited child must be written back into its parent at
            // every level; a missing intermediate member becomes an empty object and is created.
            object[path[depth]] = edit(object[path[depth]].toObject(), depth + 1);
        }
        return object;
    };
    QJsonObject all = shippedHousings();
    all[key] = edit(all[key].toObject(), 0);
    return QJsonDocument(all).toJson();
}

}  // namespace

// The ASSERTs stop the test before drawing if any parse or pairing error exists, so the loop only
// draws keys whose housings were all accepted.
TEST(DrawingGenerator, ShippedDataGivesEveryKeyAFaultlessDrawing)
{
    QStringList errors;
    const HousingSet housings = parseHousings(read(HOUSING_DATA));
    const QVector<DrawingKey> keys = parseDrawingKeys(read(PRODUCT_DIR "/drawings.json"), &errors);
    ASSERT_EQ(housings.errors, QStringList());
    ASSERT_EQ(errors, QStringList());
    // An empty crossCheck result means every key has a described housing, so the housing lookup in
    // the loop finds real data.
    ASSERT_EQ(crossCheck(housings, keys), QStringList());
    ASSERT_EQ(keys.size(), 27);
    for (const DrawingKey& key : keys) {
        const OutlineDrawing drawing = outlineDrawing(housings.housings[key.key], key.fileName);
        EXPECT_EQ(drawing.faults, QStringList()) << qPrintable(key.key);
        EXPECT_TRUE(drawing.svg.contains(QStringLiteral("Dimensions in mm")));
    }
}

// Each case also shows which values count as wrong: zero is refused where a positive size is
// needed, and the string "90" is not taken as a number.
TEST(DrawingGenerator, AMissingOrWrongDimensionIsNamed)
{
    const QJsonValue removed = QJsonValue(QJsonValue::Undefined);
    const struct {
        const char* key;
        QStringList path;
        QJsonValue value;
        const char* fault;
    } cases[] = {
        {"YB", {"shell", "diameter"}, removed, "YB: shell.diameter is missing"},
        {"XZ", {"accumulator", "inlet"}, removed, "XZ: accumulator.inlet is missing"},
        {"TA", {"tandem", "oilEqualisation", "height"}, removed, "TA: tandem.oilEqualisation.height is missing"},
        {"YF", {"sightGlass", "reach"}, removed, "YF: sightGlass.reach is missing"},
        {"HB", {"injection", "size"}, removed, "HB: injection.size is missing"},
        {"YA", {"feet", "spacingY"}, removed, "YA: feet.spacingY is missing"},
        {"YA", {"feet", "hole"}, QJsonValue(0), "YA: feet.hole must be above zero"},
        {"YA", {"terminal", "width"}, QJsonValue(QStringLiteral("90")), "YA: terminal.width is not a number"},
        {"YA", {"suction", "side"}, QJsonValue(QStringLiteral("back")),
         "YA: suction.side \"back\" is none of top, left, right, front, accumulator"},
        {"XA", {"accumulator"}, removed,
         "XA: suction.side names an accumulator the housing does not have\nXA: accumulator is missing"},
        {"YC", {"suction", "height"}, QJsonValue(600), "YC: suction.height lies outside the shell"},
        {"YC", {"suction", "reach"}, QJsonValue(80), "YC: suction.reach ends inside the shell"},
        {"YD", {"discharge", "height"}, QJsonValue(400), "YD: discharge does not stand on the top dome"},
    };
    for (const auto& c : cases) {
        const HousingSet set = parseHousings(withMember(QString::fromLatin1(c.key), c.path, c.value));
        // Splitting on newlines lets the XA case expect two errors in that order: the dangling
        // suction.side first, then the missing accumulator.
        EXPECT_EQ(set.errors, QString::fromUtf8(c.fault).split('\n')) << c.fault;
        EXPECT_FALSE(set.housings.contains(QString::fromLatin1(c.key))) << c.fault;
        // 26 is the 27 shipped housings less the rejected one, so one bad housing must not cost
        // any other.
        EXPECT_EQ(set.housings.size(), 26) << c.fault;
    }
}

TEST(DrawingGenerator, KeysAndHousingsMustPair)
{
    QJsonArray table = QJsonDocument::fromJson(read(PRODUCT_DIR "/drawings.json")).array();
    table.append(QJsonObject{{"key", "ZZ"}, {"path", ":/png/waiguantu/ZZ-new-housing_00.png"}});
    QJsonObject housings = shippedHousings();
    housings.remove(QStringLiteral("YE"));
    // QQ copies a valid housing, so it parses cleanly and only crossCheck can flag it.
    housings[QStringLiteral("QQ")] = housings[QStringLiteral("YA")];

    QStringList errors;
    const QVector<DrawingKey> keys = parseDrawingKeys(QJsonDocument(table).toJson(), &errors);
    ASSERT_EQ(errors, QStringList());
    // The file name is the resource path with its directory and ".png" removed.
    EXPECT_EQ(keys.last().fileName, QStringLiteral("ZZ-new-housing_00"));
    // Keys lacking a housing come first, in table order (YE before the appended ZZ), then housings
    // lacking a key.
    EXPECT_EQ(crossCheck(parseHousings(QJsonDocument(housings).toJson()), keys),
              (QStringList{QStringLiteral("YE: the drawing table names this key, but no housing is described"),
                           QStringLiteral("ZZ: the drawing table names this key, but no housing is described"),
                           QStringLiteral("QQ: a housing is described, but the drawing table has no such key")}));

    // The entry's resource starts with XA rather than its own key XZ.
    table = QJsonArray{QJsonObject{{"key", "XZ"}, {"path", ":/png/waiguantu/XA-rotary_00.png"}}};
    // One bad entry empties the whole result instead of skipping that entry; errors was empty
    // beforehand, so the comparison holds whether messages are appended or replace the list.
    EXPECT_TRUE(parseDrawingKeys(QJsonDocument(table).toJson(), &errors).isEmpty());
    EXPECT_EQ(errors, QStringList{QStringLiteral("drawing table: the entry of \"XZ\" names no drawing resource of its key")});
}
