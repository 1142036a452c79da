// The catalogue source: every criterion of the selection form finds models,
// and every key a model carries exists in its product table.

#include "data/product/drawing_table.h"
#include "data/product/envelope_table.h"
#include "data/product/grid_table.h"
#include "data/product/motor_groups.h"
#include "tools/catalog/catalogue_source.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

#include "criteria_lists.h"

using namespace catalog;

namespace {

// Directory of the shipped product tables, taken from the PRODUCT_DIR macro that the build must
// define.
const QString productDir = QStringLiteral(PRODUCT_DIR);

const Catalogue& shipped()
{
    // A function-local static loads the catalogue once, on first use, and every test in this
    // program then shares that one instance. CATALOG_DIR must expand to a string literal so that
    // it joins "/catalogue.json" at compile time.
    static const Catalogue catalogue = loadCatalogue(QStringLiteral(CATALOG_DIR "/catalogue.json"));
    return catalogue;
}

// One searchable model together with its series and its resolved supply. The pointers point into
// the shared catalogue, which lives until the program ends, so they stay valid across tests.
struct Listed {
    const Series* series;
    const Model* model;
    const Supply* supply;
};

// Every model a search may list (FACTOR "0").
QVector<Listed> listable()
{
    QVector<Listed> result;
    for (const Series& series : shipped().series)
        for (const Model& model : series.models)
            if (model.factor == QLatin1String("0"))
                result.append({&series, &model, shipped().supply(model.supply)});
    return result;
}

// Counts the listed models that satisfy the predicate. It rebuilds the list on each call, which
// stays cheap because only the catalogue load is cached.
int count(const std::function<bool(const Listed&)>& matches)
{
    const QVector<Listed> models = listable();
    return int(std::count_if(models.begin(), models.end(), matches));
}

// True when any of the series' refrigerant entries names exactly this refrigerant. An empty
// refrigerant list gives false.
bool hasRefrigerant(const Series& series, const QString& refrigerant)
{
    return std::any_of(series.refrigerants.begin(), series.refrigerants.end(),
                       [&](const SeriesRefrigerant& r) { return r.refrigerant == refrigerant; });
}

// The voltage criterion as the search compares it.
bool voltageMatches(const Supply& supply, const QString& choice)
{
    // A choice containing a tilde is a whole range and must equal the supply's range exactly; for
    // example, "190~380" matches only that range.
    if (choice.contains(QLatin1Char('~')))
        return supply.powerRange == choice;
    // A choice containing 'C', such as "AC 200V" or "DC 400V" in the inverter checks, is compared
    // against the power text rather than the range.
    if (choice.contains(QLatin1Char('C')))
        return supply.power == choice;
    // The plain "200" choice matches only this fixed set of ranges, not any range that merely
    // contains it.
    if (choice == QLatin1String("200"))
        return QStringList{"105~220", "190~380", "200~220", "200"}.contains(supply.powerRange);
    // Any other choice matches when it occurs anywhere in the range text; for example, "220"
    // matches both "200~220" and "105~220".
    return supply.powerRange.contains(choice);
}

}  // namespace

// Counts every model, hidden ones included, and only bounds the total between 60 and 120, so small
// catalogue edits do not break the test.
TEST(CatalogueSource, Loads)
{
    int models = 0;
    for (const Series& series : shipped().series)
        models += series.models.size();
    EXPECT_GE(models, 60);
    EXPECT_LE(models, 120);
}

TEST(CatalogueSource, EveryApplicationFindsEveryOfItsRefrigerants)
{
    // These counts and the stored type texts pin the form's lists, so changing a list in the form
    // means updating these expectations too.
    ASSERT_EQ(applicationRefrigerants().size(), 7);  // the form's seven fields, each with its list
    ASSERT_EQ(fixedSpeedVoltages().size(), 11);
    ASSERT_EQ(compressorTypes(), QStringList({"普通", "喷液", "补气", "T3", "并联", "补气并联"}));
    // Each field and refrigerant pair must find at least one listed model whose series has that
    // field and offers that refrigerant. The streamed text names the failing pair.
    for (const auto& [field, refrigerants] : applicationRefrigerants()) {
        for (const QString& refrigerant : refrigerants) {
            EXPECT_GT(count([&](const Listed& l) {
                          return l.series->field == field && hasRefrigerant(*l.series, refrigerant);
                      }), 0)
                << qPrintable(field) << " " << qPrintable(refrigerant);
        }
    }
}

TEST(CatalogueSource, EverySupplyPhaseVoltageAndTypeChoiceFindsModels)
{
    // Frequencies and the fixed-speed voltages are checked only among fixed-drive supplies, and
    // the AC and DC voltages only among the others.
    auto fixed = [](const Listed& l) { return l.supply->drive == Drive::Fixed; };
    for (const QString frequency : {"50", "60"})
        EXPECT_GT(count([&](const Listed& l) { return fixed(l) && l.supply->frequency == frequency; }), 0);
    for (Drive drive : {Drive::AcInverter, Drive::DcInverter})
        EXPECT_GT(count([&](const Listed& l) { return l.supply->drive == drive; }), 0);
    for (const QString phases : {"1", "3"})
        EXPECT_GT(count([&](const Listed& l) { return l.supply->phases == phases; }), 0) << qPrintable(phases);
    for (const QString& voltage : fixedSpeedVoltages())
        EXPECT_GT(count([&](const Listed& l) { return fixed(l) && voltageMatches(*l.supply, voltage); }), 0)
            << qPrintable(voltage);
    for (const QString voltage : {"AC 200V", "AC 400V", "DC 200V", "DC 400V"})
        EXPECT_GT(count([&](const Listed& l) { return !fixed(l) && voltageMatches(*l.supply, voltage); }), 0)
            << qPrintable(voltage);
    for (const QString& type : compressorTypes())
        EXPECT_GT(count([&](const Listed& l) { return l.series->type == type; }), 0) << qPrintable(type);
}

// Hidden models are counted over the whole catalogue rather than through listable(), which would
// exclude all of them.
TEST(CatalogueSource, SomeModelsAreNeverListed)
{
    int hidden = 0;
    for (const Series& series : shipped().series)
        hidden += int(std::count_if(series.models.begin(), series.models.end(),
                                    [](const Model& m) { return m.factor != QLatin1String("0"); }));
    EXPECT_GT(hidden, 0);
}

// The first model is the one the window shows at start.
TEST(CatalogueSource, StartsWithAnAirConditioningRotary)
{
    // This relies on the series order in the catalogue file: reordering the file changes which
    // model the window opens with.
    const Series& first = shipped().series.first();
    EXPECT_EQ(first.kind, CompressorKind::Rotary);
    EXPECT_EQ(first.field, QStringLiteral("商用空调"));
    EXPECT_EQ(first.models.first().factor, QStringLiteral("0"));
}

// The model search matches by substring, so no name may contain another.
TEST(CatalogueSource, ModelNamesAreUniqueAndNoneContainsAnother)
{
    QStringList names;
    for (const Series& series : shipped().series)
        for (const Model& model : series.models)
            names.append(model.name);
    for (const QString& a : names)
        for (const QString& b : names)
            EXPECT_TRUE(&a == &b || !b.contains(a)) << qPrintable(a) << " in " << qPrintable(b);
}

TEST(CatalogueSource, VariableSpeedModelsHaveSpeedPointsWithinTheirRange)
{
    // A speed range is two digits, then a hyphen or a full-width tilde, then two or three digits;
    // for example, "30-90" captures 30 and 90.
    static const QRegularExpression range(QStringLiteral("^(\\d\\d)[-～](\\d{2,3})$"));
    for (const Series& series : shipped().series) {
        for (const Model& model : series.models) {
            // Models without speed points carry no speed range to check.
            if (model.speeds.isEmpty())
                continue;
            SCOPED_TRACE(qPrintable(model.name));
            const auto match = range.match(model.speedRange);
            ASSERT_TRUE(match.hasMatch()) << qPrintable(model.speedRange);
            EXPECT_GE(model.speeds.size(), 3);
            EXPECT_LE(model.speeds.size(), 4);
            // Together the two checks require strictly ascending speed points: {30, 60, 90}
            // passes, while {30, 30, 90} fails.
            EXPECT_TRUE(std::is_sorted(model.speeds.begin(), model.speeds.end(), std::less_equal<double>())
                        && std::adjacent_find(model.speeds.begin(), model.speeds.end()) == model.speeds.end());
            // The lowest and highest points must lie within the captured bounds, so {30, 60, 90}
            // fits "30-90" but not "30-80".
            EXPECT_GE(model.speeds.first(), match.captured(1).toDouble());
            EXPECT_LE(model.speeds.last(), match.captured(2).toDouble());
        }
    }
}

TEST(CatalogueSource, EveryKeyExistsInItsProductTable)
{
    const auto envelopes = product::loadEnvelopeTable(productDir + "/envelopes.json");
    const auto grids = product::loadGridTable(productDir + "/grids.json");
    const auto drawings = product::loadDrawingTable(productDir + "/drawings.json");
    QSet<QString> variableSpeed;
    for (const Series& series : shipped().series) {
        for (const SeriesRefrigerant& r : series.refrigerants) {
            // Every envelope key that a series refrigerant names must exist in both the envelope
            // table and the grid table.
            EXPECT_NE(product::findEnvelope(envelopes, r.envelope), nullptr) << qPrintable(r.envelope);
            EXPECT_FALSE(product::findGridEntries(grids, r.envelope).isEmpty()) << qPrintable(r.envelope);
        }
        for (const Model& model : series.models) {
            EXPECT_NE(product::findDrawing(drawings, model.drawing), nullptr) << qPrintable(model.drawing);
            if (!model.speeds.isEmpty())
                variableSpeed.insert(model.name);
        }
    }
    // Every model a motor group lists must be a catalogue model with speed points.
    const auto groups = product::loadMotorGroupTable(productDir + "/motorgroups.json");
    ASSERT_FALSE(groups.isEmpty());
    for (const product::MotorGroup& group : groups)
        for (const QString& model : group.models)
            EXPECT_TRUE(variableSpeed.contains(model)) << qPrintable(model);
    // MODEL-K1, which MotorGroups.FirstGroupInFull checks as the first motor group, must also be a
    // variable-speed model here.
    EXPECT_TRUE(variableSpeed.contains(QStringLiteral("MODEL-K1")));
}
