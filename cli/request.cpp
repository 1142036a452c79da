/*
 * Turns a map of field texts into a checked Request. readRequest first refuses any name that
 * requestFields does not list. It then treats the request as a model request or a search depending
 * on whether a model is given, refuses the fields that do not apply to that kind, and reads either
 * the criteria or the model's line and speed. Last it reads the standard, preset and conditions
 * that both kinds share. Each check throws a BadInput Failure whose message names the field.
 */
#include "request.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "failure.h"
#include "names.h"
#include "words.h"
#include "selection/default_point.h"

namespace cli {

namespace {

using selection::ConditionField;

// These are the criteria a model request must leave empty; refrigerant is not among them because a
// model request uses it to choose a line.
const QStringList kCriteriaFields = {"application", "type",     "supply",   "voltage",
                                     "phase",       "speed-type", "duty",   "capacity", "tolerance"};

Failure badInput(const QString& message)
{
    return {BadInput, message};
}

double number(const QString& field, const QString& text)
{
    const auto value = parseNumber(text);
    if (!value)
        throw badInput(QStringLiteral("malformed number for %1: '%2'").arg(field, text));
    return *value;
}

// The number a field gives, within the limits of its control.
double numberWithin(const QString& field, const QString& text, double minimum, double maximum)
{
    const double value = number(field, text);
    // Both limits are inclusive; the message shows the trimmed text and the limits with up to ten
    // significant digits.
    if (value < minimum || value > maximum)
        throw badInput(QStringLiteral("%1 %2 is outside the range %3 to %4")
                           .arg(field, text.trimmed(), QString::number(minimum, 'g', 10),
                                QString::number(maximum, 'g', 10)));
    return value;
}

// A whole-number field as its spin box holds it.
double wholeNumber(const QString& field, const QString& text, double maximum)
{
    // The value is range-checked before it is passed to asFieldHolds with zero decimals.
    return selection::asFieldHolds(numberWithin(field, text, 0, maximum), 0);
}

// A speed as the window's speed box takes it: whole r/s.
double wholeSpeed(const QString& text)
{
    const double speed = numberWithin(QStringLiteral("speed"), text, 0, 999);
    // Speed is not rounded: 45.5 is refused rather than changed.
    if (speed != std::floor(speed))
        throw badInput(QStringLiteral("speed %1 is no whole number of r/s").arg(text.trimmed()));
    return speed;
}

std::optional<double> condition(const FieldTexts& texts, const char* name, ConditionField field)
{
    const QString text = texts.value(QLatin1String(name));
    // An absent or empty condition stays unset, so settle keeps the default for it.
    if (text.isEmpty())
        return std::nullopt;
    const selection::FieldLimits limits = selection::fieldLimits(field);
    // The range comes from the field's own limits, and the value then goes through asFieldHolds
    // with its default decimals.
    return selection::asFieldHolds(numberWithin(QLatin1String(name), text, limits.minimum, limits.maximum));
}

QString textOr(const FieldTexts& texts, const char* name, const char* fallback)
{
    const QString text = texts.value(QLatin1String(name)).trimmed();
    // Whitespace alone counts as empty, so " " also takes the fallback.
    return text.isEmpty() ? QLatin1String(fallback) : text;
}

void refuseFields(const FieldTexts& texts, const QStringList& names, const QString& why)
{
    for (const QString& name : names) {
        // Only non-empty texts count, so a column that is present but blank in a request file is
        // allowed.
        if (!texts.value(name).isEmpty())
            throw badInput(QStringLiteral("%1 %2").arg(name, why));
    }
}

void readCriteria(const FieldTexts& texts, selection::UnitSystem unitSystem, selection::Criteria& c)
{
    // The order matters: the application decides which refrigerants are valid, and the speed type
    // and then the supply narrow the supplies and voltages. Each lookup uses the key read just
    // before it.
    c.application = requireItem(criteria::applicationFields(), textOr(texts, "application", "All"),
                                QStringLiteral("application"));
    const int application = applicationIndex(c.application);
    c.refrigerant = requireItem(criteria::refrigerants(application), textOr(texts, "refrigerant", "All"),
                                QStringLiteral("refrigerant"));
    const criteria::SpeedKind kind =
        valueOf(speedTypeWords(), textOr(texts, "speed-type", "both"), QStringLiteral("speed-type"));
    // "both" sets both flags; fixed or variable clears the other one.
    c.fixedSpeed = kind != criteria::SpeedKind::Variable;
    c.variableSpeed = kind != criteria::SpeedKind::Fixed;
    c.supply = requireItem(criteria::powerSupplies(kind), textOr(texts, "supply", "All"), QStringLiteral("supply"));
    c.voltage = requireItem(criteria::voltages(kind, c.supply), textOr(texts, "voltage", "All"),
                            QStringLiteral("voltage"));
    c.phase = requireItem(criteria::phases(), textOr(texts, "phase", "All"), QStringLiteral("phase"));
    c.compressorType = requireItem(criteria::compressorTypes(), textOr(texts, "type", "All"), QStringLiteral("type"));

    // The window offers heating capacity for the heat-producing applications
    // only, and chooses it when such an application is chosen.
    const bool heatingOffered = criteria::offersHeating(application);
    const QString duty = texts.value(QStringLiteral("duty")).trimmed();
    // Left empty, duty follows the application, so only an explicit heating can be refused below.
    c.heating = duty.isEmpty() ? heatingOffered : valueOf(dutyWords(), duty, QStringLiteral("duty"));
    if (c.heating && !heatingOffered)
        throw badInput(QStringLiteral("duty heating needs a heat-producing application (%1 or %2)")
                           .arg(shownApplication(QStringLiteral("热泵应用")), shownApplication(QStringLiteral("烘干应用"))));

    const QString capacity = texts.value(QStringLiteral("capacity")).trimmed();
    if (!capacity.isEmpty()) {
        const double maximumW = selection::kCapacityFieldMaximumW;
        // The limit is held in watts; with IP units it is converted, so the BTU/h the user types
        // is checked against the same bound.
        const double maximum =
            unitSystem == units::IP ? units::ipFromSi(units::Quantity::Capacity, maximumW) : maximumW;
        const double shown = wholeNumber(QStringLiteral("capacity"), capacity, maximum);
        // Zero applies no capacity filter; a positive value is stored in watts whichever unit
        // system is used.
        if (shown > 0)
            c.capacity = unitSystem == units::IP ? units::siFromIp(units::Quantity::Capacity, shown) : shown;
    }
    const QString tolerance = texts.value(QStringLiteral("tolerance")).trimmed();
    if (!tolerance.isEmpty())
        c.tolerancePercent = wholeNumber(QStringLiteral("tolerance"), tolerance, selection::kToleranceFieldMaximum);
}

}  // namespace

const std::vector<Field>& requestFields()
{
    // The list is built once on first use and shared by readRequest's name check and the help
    // text.
    static const std::vector<Field> fields = {
        {"application", "name", "Application field (default All)."},
        {"refrigerant", "name", "Refrigerant; for a model, the line of this refrigerant (default: the first)."},
        {"type", "name", "Compressor type (default All)."},
        {"speed-type", "kind", "fixed, variable or both (default both)."},
        {"supply", "name", "Power supply: 50 or 60 (fixed speed), AC or DC (variable speed); default All."},
        {"voltage", "name", "Voltage, as the window lists it for the speed type and supply (default All)."},
        {"phase", "name", "Phases: 1 or 3 (default All)."},
        {"duty", "kind", "cooling or heating capacity (default heating for Heat Pump and Drying, else cooling)."},
        {"capacity", "value", "Required capacity, W (BTU/h with --units ip); none: no capacity filter."},
        {"tolerance", "percent", "Tolerance of the required capacity (default 10)."},
        {"standard", "name", "Rating standard: GB, AHRI or EN (default GB)."},
        {"preset", "name", "Condition preset: freezing, chilled or ac (default: the listed model's own)."},
        {"te", "value", "Evaporating temperature, °C (°F with --units ip); default from standard and preset."},
        {"tc", "value", "Condensing temperature, °C (°F)."},
        {"sh", "value", "Superheat, K (°F difference)."},
        {"sc", "value", "Subcooling, K (°F difference)."},
        {"speed", "r/s", "Speed of a variable-speed model, r/s."},
        {"model", "name", "Request files only: a model request instead of a criteria search."},
    };
    return fields;
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    // The C locale makes the dot the decimal point whatever the user's locale is, and surrounding
    // spaces are ignored.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Non-finite results are refused too, so only finite values reach the range checks.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Request readRequest(const FieldTexts& texts, selection::UnitSystem unitSystem)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // Names are compared case-sensitively, so "TE" is an unknown field.
        const bool known = std::any_of(requestFields().begin(), requestFields().end(),
                                       [&](const Field& f) { return it.key() == QLatin1String(f.name); });
        if (!known)
            throw badInput(QStringLiteral("unknown field '%1'").arg(it.key()));
    }
    Request r;
    // A model given as whitespace only counts as absent, which makes the request a search.
    r.kind = texts.value(QStringLiteral("model")).trimmed().isEmpty() ? RequestKind::Search : RequestKind::Model;
    if (r.kind == RequestKind::Model) {
        refuseFields(texts, kCriteriaFields, QStringLiteral("does not apply to a model"));
        r.model = texts.value(QStringLiteral("model")).trimmed();
        // The refrigerant is kept as typed; chosenLine later matches it without regard to letter
        // case.
        r.refrigerant = texts.value(QStringLiteral("refrigerant")).trimmed();
        const QString speed = texts.value(QStringLiteral("speed")).trimmed();
        if (!speed.isEmpty())
            r.speed = wholeSpeed(speed);
    } else {
        refuseFields(texts, {QStringLiteral("speed")}, QStringLiteral("applies to a model only"));
        readCriteria(texts, unitSystem, r.criteria);
    }
    const QString standard = texts.value(QStringLiteral("standard")).trimmed();
    // An empty standard keeps the struct's default, and an empty preset stays unset so that settle
    // decides the class.
    if (!standard.isEmpty())
        r.standard = valueOf(standardWords(), standard, QStringLiteral("standard"));
    const QString preset = texts.value(QStringLiteral("preset")).trimmed();
    if (!preset.isEmpty())
        r.preset = valueOf(presetWords(), preset, QStringLiteral("preset"));
    // Conditions stay in the run's unit system; settle places them into the shown fields before
    // the point is built.
    r.te = condition(texts, "te", ConditionField::Evaporating);
    r.tc = condition(texts, "tc", ConditionField::Condensing);
    r.sh = condition(texts, "sh", ConditionField::Superheat);
    r.sc = condition(texts, "sc", ConditionField::Subcooling);
    return r;
}

}  // namespace cli
