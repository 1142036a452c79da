/*
 * Looks up default operating conditions in two static tables and builds the unit-dependent labels
 * the window shows. defaultConditions tries China's application-field rows first and then the
 * standards' rows. In each table the first row wins whose standard and class are equal and whose
 * application and refrigerant lists are empty or contain the text. presetAvailability maps an
 * application text to the marked class and to which presets fit, and the style helpers turn those
 * flags into Qt style sheets. Chinese source texts pass through QCoreApplication::translate in the
 * MainWindow context, so a loaded translator can replace them.
 */
#include "selection/operating_conditions.h"

#include <QCoreApplication>

#include "data/units.h"

namespace conditions {

namespace {

// One row of a defaults table; an empty list matches any text.
struct DefaultsRow {
    RatingStandard standard;
    ConditionClass conditionClass;
    QStringList applications;
    QStringList refrigerants;
    OperatingConditions values;
};

// An empty list accepts every text, including an empty one. This is how standardDefaults, which
// passes an empty application, still matches the standard rows, since all of them have empty
// application lists.
bool matches(const QStringList& accepted, const QString& text)
{
    return accepted.isEmpty() || accepted.contains(text);
}

// Row order decides the result. A row with a refrigerant list must come before the catch-all row
// of the same standard and class. Example: China, AirConditioning, R407C stops at the first
// standard row (superheat 9, suction 16.2), while R22 fails it and takes the next row (11.1,
// 18.3).
std::optional<OperatingConditions> firstMatch(const std::vector<DefaultsRow>& rows, RatingStandard standard,
                                              ConditionClass conditionClass, const QString& application,
                                              const QString& refrigerant)
{
    for (const DefaultsRow& row : rows) {
        if (row.standard == standard && row.conditionClass == conditionClass
            && matches(row.applications, application) && matches(row.refrigerants, refrigerant))
            return row.values;
    }
    return std::nullopt;
}

const QString kCommercial = QStringLiteral("商用空调");
const QString kBus = QStringLiteral("巴士应用");
const QString kTrain = QStringLiteral("列车应用");
const QString kChilled = QStringLiteral("冷藏应用");
const QString kFreezing = QStringLiteral("冷冻应用");
const QString kHeatPump = QStringLiteral("热泵应用");
const QString kDrying = QStringLiteral("烘干应用");

// Rating conditions of the standards (the suction temperature is the
// evaporating temperature plus the superheat).
const std::vector<DefaultsRow>& standardRows()
{
    // The table is built once, on the first call. Values follow the field order of
    // OperatingConditions: evaporating, condensing, subcooling, superheat, suction. For example,
    // China air-conditioning gives 7.2 + 11.1 = 18.3 and USA freezing gives −32 + 36.4 = 4.4.
    static const std::vector<DefaultsRow> rows = {
        {China, AirConditioning, {}, {"R407C"}, {7.2, 54.4, 8.3, 9, 16.2}},
        {China, AirConditioning, {}, {}, {7.2, 54.4, 8.3, 11.1, 18.3}},
        {China, Freezing, {}, {}, {-15, 50, 0, 33.5, 18.5}},
        {China, Chilled, {}, {}, {-6.5, 43.5, 0, 25, 18.5}},
        {Usa, AirConditioning, {}, {}, {10, 46, 0, 11, 21}},
        {Usa, Freezing, {}, {}, {-32, 40.5, 0, 36.4, 4.4}},
        {Usa, Chilled, {}, {}, {-6.7, 43, 0, 25, 18.3}},
        {Europe, AirConditioning, {}, {}, {5, 50, 0, 15, 20}},
        {Europe, Freezing, {}, {}, {-35, 40, 0, 55, 20}},
        {Europe, Chilled, {}, {}, {-10, 45, 0, 30, 20}},
    };
    return rows;
}

// China's conditions by application field and refrigerant.
const std::vector<DefaultsRow>& applicationRows()
{
    // Only China rows exist here, so applicationDefaults returns none for Usa and Europe. Under
    // kCommercial the three-refrigerant row precedes the nine-refrigerant row, which precedes the
    // catch-all {7, 54.5, 8.5, 11.5, 18.5}, so an unlisted refrigerant gets the catch-all. Each
    // field matches only its listed class: kFreezing asked with AirConditioning finds no row here.
    static const std::vector<DefaultsRow> rows = {
        {China, AirConditioning, {kCommercial}, {"R407C", "R448A", "R449A"}, {7.2, 54.4, 8.3, 9, 16.2}},
        {China, AirConditioning, {kCommercial},
         {"R22", "R410A", "R404A", "R134a", "R454C", "R455A", "R454B", "R513A", "R32"},
         {7.2, 54.4, 8.3, 11.1, 18.3}},
        {China, AirConditioning, {kCommercial}, {}, {7, 54.5, 8.5, 11.5, 18.5}},
        {China, Freezing, {kFreezing}, {}, {-15, 50, 0, 33.5, 18.5}},
        {China, Chilled, {kChilled}, {}, {-6.5, 43.5, 0, 25, 18.5}},
        {China, AirConditioning, {kBus, kTrain}, {"R407C"}, {7.2, 54.4, 8.3, 9, 16.2}},
        {China, AirConditioning, {kBus, kTrain}, {}, {7.2, 54.4, 8.3, 11.1, 18.3}},
        {China, AirConditioning, {kDrying}, {}, {10, 75, 10, 10, 20}},
        {China, AirConditioning, {kHeatPump}, {"R407C", "R22", "R410A", "R513A"}, {7.2, 54.4, 8.3, 11.1, 18.3}},
        {China, AirConditioning, {kHeatPump}, {}, {7, 54.5, 8.5, 11.5, 18.5}},
    };
    return rows;
}

QString translated(const char* key)
{
    // The QT_TRANSLATE_NOOP markers at the call sites leave the source text unchanged and register
    // it under the same MainWindow context, so the lookup here finds the matching translation.
    return QCoreApplication::translate("MainWindow", key);
}

}  // namespace

std::optional<OperatingConditions> standardDefaults(RatingStandard standard, ConditionClass conditionClass,
                                                    const QString& refrigerant)
{
    return firstMatch(standardRows(), standard, conditionClass, QString(), refrigerant);
}

std::optional<OperatingConditions> applicationDefaults(RatingStandard standard, ConditionClass conditionClass,
                                                       const QString& applicationKey,
                                                       const QString& refrigerant)
{
    return firstMatch(applicationRows(), standard, conditionClass, applicationKey, refrigerant);
}

std::optional<OperatingConditions> defaultConditions(RatingStandard standard, ConditionClass conditionClass,
                                                     const QString& applicationKey,
                                                     const QString& refrigerant)
{
    // Application rows take precedence. China, AirConditioning, kDrying gives {10, 75, 10, 10,
    // 20}. An application with no row for the class, or any non-China standard, falls back to the
    // standard's values, which are none only for an unlisted standard or class.
    if (auto values = applicationDefaults(standard, conditionClass, applicationKey, refrigerant))
        return values;
    return standardDefaults(standard, conditionClass, refrigerant);
}

// The text is compared exactly against "All" and the field constants. Any other text returns none,
// so the caller leaves the presets as they are. The fits array is indexed by class minus one:
// kFreezing marks Freezing and allows Freezing and Chilled but not AirConditioning.
std::optional<PresetAvailability> presetAvailability(const QString& applicationKey)
{
    if (applicationKey == QLatin1String("All"))
        return PresetAvailability{AirConditioning, {true, true, true}};
    if (applicationKey == kCommercial)
        return PresetAvailability{AirConditioning, {false, true, true}};
    if (applicationKey == kFreezing)
        return PresetAvailability{Freezing, {true, true, false}};
    if (applicationKey == kChilled)
        return PresetAvailability{Chilled, {false, true, false}};
    if (QStringList{kBus, kTrain, kDrying, kHeatPump}.contains(applicationKey))
        return PresetAvailability{AirConditioning, {false, false, true}};
    return std::nullopt;
}

QString presetGroupStyle(bool marked)
{
    // The border is red for the marked preset and white otherwise. %1 receives the RGB triple.
    return QStringLiteral("QGroupBox{border:2px solid rgb(%1);border-radius:10px;margin-top:2ex;}")
        .arg(marked ? QStringLiteral("255,0,0") : QStringLiteral("255,255,255"));
}

QString presetButtonStyle(ConditionClass conditionClass, bool fits)
{
    static const char* const images[] = {"low", "medium", "high"};
    // The image is indexed by the class value minus one, so Freezing (1) gives low, Chilled (2)
    // gives medium and AirConditioning (3) gives high. A preset that does not fit gets the -hui
    // suffix, for example low-hui.png.
    return QStringLiteral("QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/%1%2.png);}")
        .arg(QLatin1String(images[int(conditionClass) - 1]),
             fits ? QString() : QStringLiteral("-hui"));
}

QString capacityUnit(units::System unitSystem)
{
    return unitSystem == units::IP ? QStringLiteral("BTU/h") : QStringLiteral("W");
}

QString temperatureUnitLabel(units::System unitSystem)
{
    return unitSystem == units::IP ? QStringLiteral("  ℉") : QStringLiteral("  ℃");
}

QString differenceUnitLabel(units::System unitSystem)
{
    return unitSystem == units::IP ? QStringLiteral("  ℉") : QStringLiteral("  K");
}

// Four entries in button order. The second, power, stays W in both systems.
QStringList quantityUnits(units::System unitSystem)
{
    if (unitSystem == units::IP)
        return {QStringLiteral("BTU/h"), QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("lb/h")};
    return {QStringLiteral("W"), QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("kg/h")};
}

QString technicalCapacityLabel(units::System unitSystem, bool heating)
{
    const bool ip = unitSystem == units::IP;
    if (heating)
        return ip ? QStringLiteral("Heating Capacity(BTU/h)") : QStringLiteral("Heating Capacity(W)");
    // Only the cooling labels go through translation; the heating labels are fixed English text.
    return ip ? translated(QT_TRANSLATE_NOOP("MainWindow", "制冷量(BTU/h)"))
              : translated(QT_TRANSLATE_NOOP("MainWindow", "制冷量(W)"));
}

QString technicalPowerLabel()
{
    return translated(QT_TRANSLATE_NOOP("MainWindow", "功率(W)"));
}

QString technicalCoefficientLabel(bool heating)
{
    return heating ? QStringLiteral("Heating Coefficient") : QStringLiteral("Refrigeration Coefficient");
}

QString capacityChoiceLabel(units::System unitSystem, bool heating)
{
    return QStringLiteral("%1 Capacity(%2)")
        .arg(heating ? QStringLiteral("Heating") : QStringLiteral("Cooling"), capacityUnit(unitSystem));
}

QString evaporatingHeading(units::System unitSystem)
{
    return unitSystem == units::IP ? QStringLiteral("Evaporating Temperature(℉)")
                                   : QStringLiteral("Evaporating Temperature(℃)");
}

QString condensingHeading(units::System unitSystem)
{
    return unitSystem == units::IP ? QStringLiteral("Condensing Temperature \n (℉)")
                                   : QStringLiteral("Condensing Temperature \n (℃)");
}

QStringList motorConstantHeaders()
{
    return {translated(QT_TRANSLATE_NOOP("MainWindow", "极数")),
            translated(QT_TRANSLATE_NOOP("MainWindow", "额定功率(W)")),
            translated(QT_TRANSLATE_NOOP("MainWindow", "电压(V)")),
            translated(QT_TRANSLATE_NOOP("MainWindow", "回转速度(r/s)")),
            translated(QT_TRANSLATE_NOOP("MainWindow", "电流(A)")),
            translated(QT_TRANSLATE_NOOP("MainWindow", "额定"))};
}

QStringList resultListHeaders(units::System unitSystem, bool heating)
{
    const bool ip = unitSystem == units::IP;
    // The capacity header is picked from four source texts by heating and unit system. It is
    // translated in the loop below together with the other headers.
    const char* capacity = heating ? (ip ? QT_TRANSLATE_NOOP("MainWindow", "制热量(BTU/h)")
                                         : QT_TRANSLATE_NOOP("MainWindow", "制热量(W)"))
                                   : (ip ? QT_TRANSLATE_NOOP("MainWindow", "冷量(BTU/h)")
                                         : QT_TRANSLATE_NOOP("MainWindow", "冷量(W)"));
    // The order matches the listcol columns. The IP COP header is not marked for translation but
    // still passes through translated(), which returns text it has no entry for unchanged.
    const char* const headers[] = {
        QT_TRANSLATE_NOOP("MainWindow", "压缩机"),
        QT_TRANSLATE_NOOP("MainWindow", "制冷剂"),
        capacity,
        QT_TRANSLATE_NOOP("MainWindow", "功率(W)"),
        ip ? "COP(BTU/Wh)" : "COP",
        ip ? QT_TRANSLATE_NOOP("MainWindow", "转速(rpm)") : QT_TRANSLATE_NOOP("MainWindow", "转速(r/s)"),
        QT_TRANSLATE_NOOP("MainWindow", "电压(V)"),
        QT_TRANSLATE_NOOP("MainWindow", "电流(A)"),
        ip ? QT_TRANSLATE_NOOP("MainWindow", "排气容积(in3/rev)")
           : QT_TRANSLATE_NOOP("MainWindow", "排气容积(cm3/r)"),
        ip ? QT_TRANSLATE_NOOP("MainWindow", "质量流量(lb/h)")
           : QT_TRANSLATE_NOOP("MainWindow", "质量流量(kg/h)"),
        QT_TRANSLATE_NOOP("MainWindow", "电制"),
    };
    QStringList texts;
    for (const char* header : headers)
        texts << translated(header);
    return texts;
}

}  // namespace conditions
