/*
 * Pins the selection criteria tables: the option lists the criteria combo boxes show, the mapping
 * from shown (possibly English) texts back to stored keys, the default operating conditions picked
 * by rating standard, condition class and application, the preset availability and styles, and the
 * unit-dependent labels. Each test calls free functions of the criteria, conditions and data
 * namespaces directly and compares them with literal expectations. The order of each list and its
 * leading "All" entry are therefore part of what is checked. The helpers below turn item lists
 * into plain strings and compare conditions field by field.
 */
#include <gtest/gtest.h>

#include "selection/criteria_lists.h"
#include "selection/operating_conditions.h"
#include "data/performance_record.h"
#include "data/units.h"

using criteria::SpeedKind;
using conditions::OperatingConditions;
using selection::ConditionClass;
using selection::RatingStandard;

namespace {

// Reduces an item list to the texts a combo box would show, so a whole list compares with one
// comma-separated literal.
QStringList texts(const criteria::Items& items)
{
    return criteria::shownTexts(items);
}

// Splits on commas without trimming, so "All,50,60" gives three entries while a space after a
// comma would become part of the next entry; spaces inside an entry such as "AC 200V" are kept.
QStringList split(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char(','));
}

// ASSERT_TRUE in a void helper leaves only this helper, so the caller's loop goes on to its next
// case; each field is then checked on its own so one mismatch still reports the others.
void expectConditions(const std::optional<OperatingConditions>& actual, OperatingConditions expected)
{
    ASSERT_TRUE(actual.has_value());
    EXPECT_DOUBLE_EQ(actual->evaporating, expected.evaporating);
    EXPECT_DOUBLE_EQ(actual->condensing, expected.condensing);
    EXPECT_DOUBLE_EQ(actual->subcooling, expected.subcooling);
    EXPECT_DOUBLE_EQ(actual->superheat, expected.superheat);
    EXPECT_DOUBLE_EQ(actual->suction, expected.suction);
}

}  // namespace

// The position of an application in applicationFields() is the index refrigerants() takes: index 0
// is "All" and gives the longest list, and indices 1 to 7 follow the applications in their listed
// order.
TEST(CriteriaLists, ApplicationsAndTheirRefrigerants)
{
    EXPECT_EQ(texts(criteria::applicationFields()),
              split("All,商用空调,巴士应用,列车应用,冷藏应用,冷冻应用,热泵应用,烘干应用"));
    const char* const expected[] = {
        "All,R22,R404A,R407C,R410A,R134a,R32,R449A,R448A,R454B,R454C,R513A,R290",
        "All,R22,R32,R404A,R407C,R410A,R454B,R454C,R134a,R513A,R290",
        "All,R410A,R407C",
        "All,R407C,R410A",
        "All,R22,R404A",
        "All,R22,R404A,R410A,R448A,R449A",
        "All,R22,R407C,R410A",
        "All,R134a",
    };
    // Eight indices, one per application entry including All; 8 and -1 fall outside and give an
    // empty list rather than failing.
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(texts(criteria::refrigerants(index)), split(expected[index])) << index;
    EXPECT_TRUE(criteria::refrigerants(8).empty());
    EXPECT_TRUE(criteria::refrigerants(-1).empty());
    // Only indices 6 and 7, the last two applications, offer heating; the loop also reaches index
    // 8 to show that an out-of-range index gives false.
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(criteria::offersHeating(index), index == 6 || index == 7) << index;
}

TEST(CriteriaLists, SupplyAndVoltageFollowTheSpeedChoice)
{
    // The first flag selects Fixed and the second Variable; both set or both cleared give
    // Combined, so clearing both never leaves an empty choice.
    EXPECT_EQ(criteria::speedKind(true, true), SpeedKind::Combined);
    EXPECT_EQ(criteria::speedKind(false, false), SpeedKind::Combined);
    EXPECT_EQ(criteria::speedKind(true, false), SpeedKind::Fixed);
    EXPECT_EQ(criteria::speedKind(false, true), SpeedKind::Variable);

    EXPECT_EQ(texts(criteria::powerSupplies(SpeedKind::Fixed)), split("All,50,60"));
    EXPECT_EQ(texts(criteria::powerSupplies(SpeedKind::Variable)), split("All,AC,DC"));
    EXPECT_EQ(texts(criteria::powerSupplies(SpeedKind::Combined)), split("All,50,60,AC,DC"));
    EXPECT_EQ(texts(criteria::phases()), split("All,1,3"));

    // The fixed-speed voltages ignore the supply. In Combined mode the four variable entries are
    // appended after them even with supply "DC", so Combined mode does not filter by supply at
    // all.
    const QStringList fixed =
        split("All,200,380,440,105~220,190~380,200~220,200~240,208~230,220~240,380~415,440~460");
    EXPECT_EQ(texts(criteria::voltages(SpeedKind::Fixed, "All")), fixed);
    EXPECT_EQ(texts(criteria::voltages(SpeedKind::Combined, "DC")),
              fixed + split("AC 200V,AC 400V,DC 200V,DC 400V"));
    EXPECT_EQ(texts(criteria::voltages(SpeedKind::Variable, "All")),
              split("All,AC 200V,AC 400V,DC 200V,DC 400V"));
    // In Variable mode the supply keeps only the matching entries, e.g. "AC" keeps the two AC
    // voltages. A fixed-speed supply such as "50" leaves nothing, not even "All".
    EXPECT_EQ(texts(criteria::voltages(SpeedKind::Variable, "AC")), split("All,AC 200V,AC 400V"));
    EXPECT_EQ(texts(criteria::voltages(SpeedKind::Variable, "DC")), split("All,DC 200V,DC 400V"));
    EXPECT_TRUE(criteria::voltages(SpeedKind::Variable, "50").empty());
}

// Only compressor names in the stored language carry the translated flag; "All", "Tropical" and
// the refrigerant codes pass through unchanged.
TEST(CriteriaLists, OnlyNamesAreTranslated)
{
    EXPECT_EQ(texts(criteria::compressorTypes()), split("All,普通,喷液,补气,Tropical,并联,补气并联"));
    QStringList translated;
    for (const criteria::Item& item : criteria::compressorTypes())
        if (item.translated)
            translated << QString::fromUtf8(item.text);
    EXPECT_EQ(translated, split("普通,喷液,补气,并联,补气并联"));
    for (const criteria::Item& item : criteria::refrigerants(0))
        EXPECT_FALSE(item.translated) << item.text;
    EXPECT_FALSE(criteria::applicationFields().front().translated);
}

// applicationKey accepts either the English text or the stored key itself. Anything else,
// including a trailing space or empty text, returns the previous key unchanged.
TEST(ApplicationKey, ShownTextToKey)
{
    const QString previous = QStringLiteral("冷藏应用");
    const struct {
        const char* shown;
        const char* key;
    } cases[] = {
        {"All", "All"},
        {"Commercial Air-Conditioning", "商用空调"},
        {"Bus A/C", "巴士应用"},
        {"Train A/C", "列车应用"},
        {"Refrigeration (MT)", "冷藏应用"},
        {"Refrigeration (LT)", "冷冻应用"},
        {"Heat Pump", "热泵应用"},
        {"Drying", "烘干应用"},
        {"热泵应用", "热泵应用"},  // shown without the English catalogue
        {"Drying ", "冷藏应用"},   // unknown: the previous key stays
        {"", "冷藏应用"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(criteria::applicationKey(QString::fromUtf8(c.shown), previous), QString::fromUtf8(c.key))
            << c.shown;
    }
    // Unlike applicationKey, storedApplicationField has no previous value to fall back on, so an
    // unknown name such as "Marine" gives an empty string.
    EXPECT_EQ(criteria::storedApplicationField("Drying"), QStringLiteral("烘干应用"));
    EXPECT_EQ(criteria::storedApplicationField("All"), QStringLiteral("All"));
    EXPECT_EQ(criteria::storedApplicationField("Marine"), QString());
    // The field stored for "Drying" counts as heat producing, while the one stored for commercial
    // air-conditioning does not.
    EXPECT_TRUE(data::isHeatProducingField(QStringLiteral("烘干应用")));
    EXPECT_FALSE(data::isHeatProducingField(QStringLiteral("商用空调")));
}

// The shown "Tropical" is stored as "T3", not as itself. englishCompressorType works only from
// stored values, so giving it "Tropical" yields an empty string. An unknown shown type like
// "Rotary" also gives an empty string rather than being echoed.
TEST(CompressorType, ShownStoredAndEnglish)
{
    const struct {
        const char* shown;
        const char* stored;
    } cases[] = {
        {"All", "All"},
        {"Standard", "普通"},
        {"Liquid Injection", "喷液"},
        {"Vapor Injection", "补气"},
        {"Tropical", "T3"},
        {"Tandem", "并联"},
        {"Vapor Injection-Tandem", "补气并联"},
        {"补气并联", "补气并联"},
        {"Rotary", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(criteria::storedCompressorType(QString::fromUtf8(c.shown)), QString::fromUtf8(c.stored))
            << c.shown;
    }
    EXPECT_EQ(criteria::englishCompressorType(QStringLiteral("T3")), QStringLiteral("Tropical"));
    EXPECT_EQ(criteria::englishCompressorType(QStringLiteral("补气并联")), QStringLiteral("Vapor Injection-Tandem"));
    EXPECT_EQ(criteria::englishCompressorType(QStringLiteral("Tropical")), QString());
}

TEST(DefaultConditions, StandardStep)
{
    const struct {
        int standard, conditionClass;
        const char* refrigerant;
        OperatingConditions expected;
    } cases[] = {
        {1, 3, "R407C", {7.2, 54.4, 8.3, 9, 16.2}},
        {1, 3, "All", {7.2, 54.4, 8.3, 11.1, 18.3}},
        {1, 1, "R407C", {-15, 50, 0, 33.5, 18.5}},
        {1, 2, "R22", {-6.5, 43.5, 0, 25, 18.5}},
        {2, 3, "R407C", {10, 46, 0, 11, 21}},
        {2, 1, "R22", {-32, 40.5, 0, 36.4, 4.4}},
        {2, 2, "R22", {-6.7, 43, 0, 25, 18.3}},
        {3, 3, "R22", {5, 50, 0, 15, 20}},
        {3, 1, "R22", {-35, 40, 0, 55, 20}},
        {3, 2, "R22", {-10, 45, 0, 30, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << "/" << c.conditionClass << "/" << c.refrigerant);
        expectConditions(conditions::standardDefaults(RatingStandard(c.standard), ConditionClass(c.conditionClass), c.refrigerant), c.expected);
    }
    // Standard 4 and class 0 lie outside the tables and give no conditions at all, not zeros.
    EXPECT_FALSE(conditions::standardDefaults(RatingStandard(4), ConditionClass(3), "R22"));
    EXPECT_FALSE(conditions::standardDefaults(RatingStandard(1), ConditionClass(0), "R22"));
}

// Application rows exist only under standard 1, and each case checks that defaultConditions agrees
// with applicationDefaults. For commercial air-conditioning the refrigerant picks the row: R449A
// and R455A get two different sets, while R290 and "All" share a third.
TEST(DefaultConditions, ApplicationStepOnlyForChinaAndMatchingClass)
{
    const struct {
        int conditionClass;
        const char* application;
        const char* refrigerant;
        OperatingConditions expected;
    } cases[] = {
        {3, "商用空调", "R449A", {7.2, 54.4, 8.3, 9, 16.2}},
        {3, "商用空调", "R455A", {7.2, 54.4, 8.3, 11.1, 18.3}},
        {3, "商用空调", "R290", {7, 54.5, 8.5, 11.5, 18.5}},
        {3, "商用空调", "All", {7, 54.5, 8.5, 11.5, 18.5}},
        {1, "冷冻应用", "R404A", {-15, 50, 0, 33.5, 18.5}},
        {2, "冷藏应用", "R22", {-6.5, 43.5, 0, 25, 18.5}},
        {3, "列车应用", "R407C", {7.2, 54.4, 8.3, 9, 16.2}},
        {3, "巴士应用", "R410A", {7.2, 54.4, 8.3, 11.1, 18.3}},
        {3, "烘干应用", "R134a", {10, 75, 10, 10, 20}},
        {3, "热泵应用", "R513A", {7.2, 54.4, 8.3, 11.1, 18.3}},
        {3, "热泵应用", "All", {7, 54.5, 8.5, 11.5, 18.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.application << "/" << c.refrigerant);
        const QString application = QString::fromUtf8(c.application);
        expectConditions(conditions::applicationDefaults(RatingStandard(1), ConditionClass(c.conditionClass), application, c.refrigerant),
                         c.expected);
        expectConditions(conditions::defaultConditions(RatingStandard(1), ConditionClass(c.conditionClass), application, c.refrigerant),
                         c.expected);
    }
    // Standard 2, class 2 for drying, and the "All" application each lack an application row and
    // give no conditions.
    EXPECT_FALSE(conditions::applicationDefaults(RatingStandard(2), ConditionClass(3), QStringLiteral("烘干应用"), "R134a"));
    EXPECT_FALSE(conditions::applicationDefaults(RatingStandard(1), ConditionClass(2), QStringLiteral("烘干应用"), "R134a"));
    EXPECT_FALSE(conditions::applicationDefaults(RatingStandard(1), ConditionClass(3), QStringLiteral("All"), "R22"));
    // Without an application row the standard's values hold.
    expectConditions(conditions::defaultConditions(RatingStandard(1), ConditionClass(2), QStringLiteral("烘干应用"), "R134a"),
                     {-6.5, 43.5, 0, 25, 18.5});
}

// In every row fits[marked - 1] is true, so the class marked for an application is always one that
// fits it. For example, freezing marks 1 with fits {true, true, false}.
TEST(Presets, AvailabilityByApplication)
{
    const struct {
        const char* application;
        int marked;
        std::array<bool, 3> fits;
    } cases[] = {
        {"All", 3, {true, true, true}},       {"商用空调", 3, {false, true, true}},
        {"冷冻应用", 1, {true, true, false}}, {"冷藏应用", 2, {false, true, false}},
        {"巴士应用", 3, {false, false, true}}, {"列车应用", 3, {false, false, true}},
        {"烘干应用", 3, {false, false, true}}, {"热泵应用", 3, {false, false, true}},
    };
    for (const auto& c : cases) {
        const auto availability = conditions::presetAvailability(QString::fromUtf8(c.application));
        ASSERT_TRUE(availability) << c.application;
        EXPECT_EQ(int(availability->markedClass), c.marked) << c.application;
        EXPECT_EQ(availability->fits, c.fits) << c.application;
    }
    // Availability is looked up by stored key only, so an empty text or the English "Heat Pump"
    // gives nothing.
    EXPECT_FALSE(conditions::presetAvailability(QString()));
    EXPECT_FALSE(conditions::presetAvailability(QStringLiteral("Heat Pump")));

    // The style strings are compared exactly, resource paths included. The unselected Chilled
    // button and the selected Freezing button each get their own image, and a selected group gets
    // a red border.
    EXPECT_EQ(conditions::presetButtonStyle(ConditionClass::Chilled, false),
              "QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/medium-hui.png);}");
    EXPECT_EQ(conditions::presetButtonStyle(ConditionClass::Freezing, true),
              "QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/low.png);}");
    EXPECT_EQ(conditions::presetGroupStyle(true),
              "QGroupBox{border:2px solid rgb(255,0,0);border-radius:10px;margin-top:2ex;}");
}

TEST(Labels, ResultListHeadersByUnitsAndCapacity)
{
    const QStringList siCooling = split(
        "压缩机,制冷剂,冷量(W),功率(W),COP,转速(r/s),电压(V),电流(A),排气容积(cm3/r),质量流量(kg/h),电制");
    // Between cooling and heating only the third header changes. IP also switches the capacity,
    // COP, speed, displacement and mass-flow units.
    EXPECT_EQ(conditions::resultListHeaders(units::SI, false), siCooling);
    QStringList siHeating = siCooling;
    siHeating[2] = QStringLiteral("制热量(W)");
    EXPECT_EQ(conditions::resultListHeaders(units::SI, true), siHeating);
    const QStringList ipCooling = split("压缩机,制冷剂,冷量(BTU/h),功率(W),COP(BTU/Wh),转速(rpm),电压(V),电流(A),"
                                        "排气容积(in3/rev),质量流量(lb/h),电制");
    EXPECT_EQ(conditions::resultListHeaders(units::IP, false), ipCooling);
    QStringList ipHeating = ipCooling;
    ipHeating[2] = QStringLiteral("制热量(BTU/h)");
    EXPECT_EQ(conditions::resultListHeaders(units::IP, true), ipHeating);
}

TEST(Labels, UnitDependentTexts)
{
    // The capacity unit comes first and the mass-flow unit last; power and current keep W and A in
    // both systems.
    EXPECT_EQ(conditions::quantityUnits(units::SI), split("W,W,A,kg/h"));
    EXPECT_EQ(conditions::quantityUnits(units::IP), split("BTU/h,W,A,lb/h"));
    EXPECT_EQ(conditions::temperatureUnitLabel(units::IP), QStringLiteral("  ℉"));
    EXPECT_EQ(conditions::differenceUnitLabel(units::SI), QStringLiteral("  K"));
    // The labels mix languages: technicalCapacityLabel stays in the stored language for cooling
    // but is English for heating, while capacityChoiceLabel is English in both cases. The
    // temperature labels carry two leading spaces.
    EXPECT_EQ(conditions::technicalCapacityLabel(units::IP, false), QStringLiteral("制冷量(BTU/h)"));
    EXPECT_EQ(conditions::technicalCapacityLabel(units::SI, true), QStringLiteral("Heating Capacity(W)"));
    EXPECT_EQ(conditions::capacityChoiceLabel(units::IP, false), QStringLiteral("Cooling Capacity(BTU/h)"));
    EXPECT_EQ(conditions::capacityChoiceLabel(units::SI, true), QStringLiteral("Heating Capacity(W)"));
    EXPECT_EQ(conditions::condensingHeading(units::IP), QStringLiteral("Condensing Temperature \n (℉)"));
    EXPECT_EQ(conditions::evaporatingHeading(units::SI), QStringLiteral("Evaporating Temperature(℃)"));
}
