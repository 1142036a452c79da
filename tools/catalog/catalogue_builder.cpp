/*
 * Builds each catalogue record by sampling the compressor model at grid points inside its
 * envelope. Capacity, power and current are fitted on a 0.5 K grid and their error is measured on
 * a 0.25 K grid. Property objects are created once per refrigerant. Rating states are cached per
 * refrigerant, condition class and grid cell, so both grids and all records sharing a refrigerant
 * reuse them. build walks series, model, refrigerant and speed in that order and drops any record
 * that cannot be built.
 */
#include "tools/catalog/catalogue_builder.h"

#include "data/performance_record.h"

#include "tools/catalog/envelope_region.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace catalog {

namespace {

// Grid steps of the envelope sampling, K: the fit uses the coarse grid, the
// reported error is taken on the fine one, boundary points included.
constexpr double kFitStep = 0.5;
// Also the cell size of the state cache, so each point of either grid gets its own cache key.
constexpr double kCheckStep = 0.25;

struct Box {
    double teMin = 1e9, teMax = -1e9, tcMin = 1e9, tcMax = -1e9;
};

// Only closed lines count; with none, the box keeps its inverted starting values and regionPoints
// then finds no point.
Box regionBox(const product::Envelope& envelope)
{
    Box box;
    for (const product::EnvelopeLine& line : envelope.lines) {
        if (!line.isClosed())
            continue;
        for (const product::EnvelopePoint& p : line.points) {
            box.teMin = std::min(box.teMin, p.evaporating);
            box.teMax = std::max(box.teMax, p.evaporating);
            box.tcMin = std::min(box.tcMin, p.condensing);
            box.tcMax = std::max(box.tcMax, p.condensing);
        }
    }
    return box;
}

// The points of a grid with the given step that lie in the envelope's region.
std::vector<std::pair<double, double>> regionPoints(const product::Envelope& envelope, double step)
{
    const Box box = regionBox(envelope);
    std::vector<std::pair<double, double>> points;
    // Both grids start at the floor of the box minimum, so every coarse point is also a fine
    // point; e.g. teMin -12.3 with the 0.5 step gives -13, -12.5, -12 and so on. The 1e-9 slack
    // keeps a maximum that falls on the grid.
    for (double te = std::floor(box.teMin); te <= box.teMax + 1e-9; te += step) {
        for (double tc = std::floor(box.tcMin); tc <= box.tcMax + 1e-9; tc += step) {
            if (insideRegion(envelope, te, tc))
                points.emplace_back(te, tc);
        }
    }
    return points;
}

Compressor compressorOf(const CatalogueRecord& r)
{
    Compressor c;
    c.kind = r.series->kind;
    c.type = r.series->type;
    c.supply = r.supply;
    c.displacement = r.model->displacement;
    c.speed = r.speed;
    c.heating = data::isHeatProducingField(r.series->field);
    // lowTemperature is set for exactly the field that fieldRating gives condition class 1.
    c.lowTemperature = r.series->field == QStringLiteral("冷冻应用");
    return c;
}

}  // namespace

FieldRating fieldRating(const QString& field)
{
    if (field == QStringLiteral("冷冻应用"))
        return {1, -15, 50};
    if (field == QStringLiteral("冷藏应用"))
        return {2, -6.5, 43.5};
    if (field == QStringLiteral("烘干应用"))
        return {3, 10, 75};
    // Any other field, unknown text included, gets class 3 at 7.2/54.4 °C, the same as
    // FieldRating's defaults.
    return {3, 7.2, 54.4};
}

CatalogueBuilder::CatalogueBuilder(const product::EnvelopeTable& envelopes) : envelopes_(envelopes) {}

CatalogueBuilder::~CatalogueBuilder() = default;

const RatingStates& CatalogueBuilder::states(const QString& refrigerant, int conditionClass, double te, double tc)
{
    // te and tc are rounded to multiples of kCheckStep, so a point at -12.5/40.25 °C is keyed as
    // -50/161.
    const auto key = std::make_tuple(refrigerant, conditionClass, int(std::lround(te / kCheckStep)),
                                     int(std::lround(tc / kCheckStep)));
    auto it = states_.find(key);
    if (it == states_.end())
        it = states_.emplace(key, fluids_.at(refrigerant)->rating(conditionClass, te, tc)).first;
    return it->second;
}

bool CatalogueBuilder::buildRecord(CatalogueRecord& r)
{
    const product::Envelope* envelope = product::findEnvelope(envelopes_, r.refrigerant.envelope);
    const QString& refrigerant = r.refrigerant.refrigerant;
    if (!fluids_.count(refrigerant))
        fluids_[refrigerant] = RefrigerantProperties::create(refrigerant);  // may throw; retried next time
    if (!envelope || !fluids_[refrigerant]) {
        std::fprintf(stderr, "%s %s: no %s\n", qUtf8Printable(r.model->name), qUtf8Printable(refrigerant),
                     envelope ? "properties for the refrigerant" : "such envelope");
        return false;
    }
    const Compressor compressor = compressorOf(r);
    r.rating = fieldRating(r.series->field);
    const int cls = r.rating.conditionClass;
    // The rated point comes first because every sampled point is evaluated against its shaft
    // power.
    r.rated = performance(compressor, states(refrigerant, cls, r.rating.te, r.rating.tc));
    auto sample = [&](const std::vector<std::pair<double, double>>& points, std::vector<Sample> (&out)[3]) {
        for (const auto& [te, tc] : points) {
            const Performance p = performance(compressor, states(refrigerant, cls, te, tc), r.rated.shaftPower);
            out[0].push_back({te, tc, p.capacity});
            out[1].push_back({te, tc, p.power});
            out[2].push_back({te, tc, p.current});
            // The maxima run over both grids, which together cover every fine-grid point.
            r.maximum.power = std::max(r.maximum.power, p.power);
            r.maximum.current = std::max(r.maximum.current, p.current);
        }
    };
    std::vector<Sample> fit[3], check[3];
    sample(regionPoints(*envelope, kFitStep), fit);
    sample(regionPoints(*envelope, kCheckStep), check);
    r.samples = int(check[0].size());
    r.capacity = fitRelative(fit[0]);
    r.power = fitRelative(fit[1]);
    r.current = fitRelative(fit[2]);
    r.capacityError = fitError(r.capacity, check[0]);
    r.powerError = fitError(r.power, check[1]);
    r.currentError = fitError(r.current, check[2]);
    return true;
}

QVector<CatalogueRecord> CatalogueBuilder::build(const Catalogue& catalogue)
{
    QVector<CatalogueRecord> records;
    for (const Series& series : catalogue.series) {
        for (const Model& model : series.models) {
            const Supply* supply = catalogue.supply(model.supply);
            // A model without its own speeds uses its supply's speed; the supply lookup must
            // succeed here.
            const QVector<double> speeds = model.speeds.isEmpty() ? QVector<double>{supply->speed} : model.speeds;
            for (const SeriesRefrigerant& refrigerant : series.refrigerants) {
                for (double speed : speeds) {
                    CatalogueRecord record;
                    // Records point into the catalogue, which must outlive them.
                    record.series = &series;
                    record.model = &model;
                    record.supply = supply;
                    record.refrigerant = refrigerant;
                    record.speed = speed;
                    // An exception ends only this record; the loops go on with the next.
                    try {
                        if (buildRecord(record))
                            records.append(record);
                    } catch (const std::exception& error) {
                        std::fprintf(stderr, "%s %s: %s\n", qUtf8Printable(model.name),
                                     qUtf8Printable(refrigerant.refrigerant), error.what());
                    }
                }
            }
        }
    }
    return records;
}

}  // namespace catalog
