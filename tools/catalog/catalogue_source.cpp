/*
 * Turns the catalogue JSON into Catalogue values: loadCatalogue reads the file, parseCatalogue
 * reads the supplies object and the series array, and each series parses its refrigerants and
 * models. Once everything is read, each model is checked against the supply list. A FormatError
 * raised at any step ends the load with an empty Catalogue.
 */
#include "tools/catalog/catalogue_source.h"

#include "data/product/product_json.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdio>

namespace catalog {

namespace {

using namespace product::json;

// The supply name comes from its key in the "supplies" object, not from a field inside the entry.
Supply parseSupply(const QString& name, const QJsonObject& o)
{
    Supply s;
    s.name = name;
    s.voltage = text(o, QStringLiteral("voltage"));
    s.phases = text(o, QStringLiteral("phases"));
    s.voltageRange = text(o, QStringLiteral("voltageRange"));
    s.designation = text(o, QStringLiteral("designation"));
    // Frequency is optional, because inverter-driven supplies have none.
    s.frequency = optionalText(o, QStringLiteral("frequency"));
    s.powerRange = text(o, QStringLiteral("powerRange"));
    s.power = text(o, QStringLiteral("power"));
    s.nominalVoltage = number(o.value(QStringLiteral("nominalVoltage")), QStringLiteral("nominalVoltage"));
    // Only the three strings "fixed", "AC" and "DC" map to a Drive.
    s.drive = choice<Drive>(o, QStringLiteral("drive"),
                            {{"fixed", Drive::Fixed}, {"AC", Drive::AcInverter}, {"DC", Drive::DcInverter}});
    // Speed is read only for a fixed drive. Inverter supplies keep speed 0 and take their speeds
    // from the model's speed points.
    if (s.drive == Drive::Fixed)
        s.speed = number(o.value(QStringLiteral("speed")), QStringLiteral("speed"));
    return s;
}

Model parseModel(const QJsonObject& o)
{
    Model m;
    m.name = text(o, QStringLiteral("model"));
    // Each numeric error is labelled with the model name and the key, e.g. "MODEL-A1 rla", so a
    // bad value can be found in the file.
    auto num = [&](const char* key) { return number(o.value(QLatin1String(key)), m.name + " " + key); };
    m.displacement = num("displacement");
    m.supply = text(o, QStringLiteral("supply"));
    m.weight = num("weight");
    m.oilCharge = num("oilCharge");
    m.mcc = num("mcc");
    m.rla = num("rla");
    m.lra = num("lra");
    m.motorInput = num("motorInput");
    m.drawing = text(o, QStringLiteral("drawing"));
    // When "factor" is absent, the struct's default text is kept.
    if (o.contains(QStringLiteral("factor")))
        m.factor = text(o, QStringLiteral("factor"));
    m.speedRange = optionalText(o, QStringLiteral("speedRange"));
    // Speed points are optional here. Whether they must be present depends on the supply and is
    // checked in parseCatalogue.
    if (o.contains(QStringLiteral("speeds"))) {
        for (const QJsonValue& speed : array(o, QStringLiteral("speeds")))
            m.speeds.append(number(speed, m.name + " speed"));
    }
    return m;
}

Series parseSeries(const QJsonObject& o)
{
    Series s;
    s.name = text(o, QStringLiteral("series"));
    s.description = text(o, QStringLiteral("description"));
    s.kind = choice<CompressorKind>(o, QStringLiteral("compressor"),
                                    {{"rotary", CompressorKind::Rotary}, {"scroll", CompressorKind::Scroll}});
    s.field = text(o, QStringLiteral("field"));
    s.type = text(o, QStringLiteral("type"));
    // Each refrigerant entry must be an object with refrigerant, envelope and oil texts. These are
    // stored in that order in SeriesRefrigerant.
    for (const QJsonValue& value : array(o, QStringLiteral("refrigerants"))) {
        const QJsonObject r = object(value, QStringLiteral("refrigerant"));
        s.refrigerants.append({text(r, QStringLiteral("refrigerant")), text(r, QStringLiteral("envelope")),
                               text(r, QStringLiteral("oil"))});
    }
    for (const QJsonValue& value : array(o, QStringLiteral("models")))
        s.models.append(parseModel(object(value, QStringLiteral("model"))));
    return s;
}

Catalogue parseCatalogue(const QJsonObject& root)
{
    Catalogue catalogue;
    const QJsonObject supplies = object(root.value(QStringLiteral("supplies")), QStringLiteral("supplies"));
    // Supplies are appended in the iteration order of QJsonObject, which is sorted by key rather
    // than by file order.
    for (auto it = supplies.begin(); it != supplies.end(); ++it)
        catalogue.supplies.append(parseSupply(it.key(), object(it.value(), it.key())));
    for (const QJsonValue& value : array(root, QStringLiteral("series")))
        catalogue.series.append(parseSeries(object(value, QStringLiteral("series"))));
    // The cross-checks run only after all supplies are parsed, so a model may refer to any supply
    // regardless of where it appears in the file.
    for (const Series& series : catalogue.series) {
        for (const Model& model : series.models) {
            const Supply* supply = catalogue.supply(model.supply);
            require(supply, model.name + QStringLiteral(": unknown supply ") + model.supply);
            // A model has speed points exactly when its supply is not fixed-speed. A fixed model
            // with speeds, or an inverter model without them, is rejected.
            require((supply->drive == Drive::Fixed) == model.speeds.isEmpty(),
                    model.name + QStringLiteral(": speed points belong to inverter-driven models only"));
        }
    }
    return catalogue;
}

}  // namespace

// Linear search by name that returns the first match, or nullptr. The pointer refers into the
// supplies vector, so it is valid only while that vector is left unchanged.
const Supply* Catalogue::supply(const QString& name) const
{
    for (const Supply& s : supplies) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

Catalogue loadCatalogue(const QString& path)
{
    try {
        QFile file(path);
        require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot be opened"));
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        require(document.isObject(), QStringLiteral("not a JSON object"));
        return parseCatalogue(document.object());
    } catch (const FormatError& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(path), qUtf8Printable(error.message));
        return {};
    }
}

}  // namespace catalog
