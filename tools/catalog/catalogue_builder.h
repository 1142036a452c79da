#pragma once
// Turns the catalogue source into Performance records: for every model,
// refrigerant and speed point the compressor model is evaluated over the
// model's operating envelope, the three rating polynomials are fitted to it,
// and the rated values are taken at the application's rating point.

#include "data/product/envelope_table.h"
#include "tools/catalog/catalogue_source.h"
#include "tools/catalog/compressor_model.h"
#include "tools/catalog/polynomial_fit.h"

#include <map>
#include <memory>
#include <tuple>

namespace catalog {

// Condition class and rating point of an application field.
struct FieldRating {
    int conditionClass = 3;
    double te = 7.2, tc = 54.4;  // °C
};
FieldRating fieldRating(const QString& field);

struct CatalogueRecord {
    const Series* series = nullptr;
    const Model* model = nullptr;
    const Supply* supply = nullptr;
    SeriesRefrigerant refrigerant;
    double speed = 0;  // r/s
    Coefficients capacity{}, power{}, current{};
    FitError capacityError, powerError, currentError;
    int samples = 0;
    FieldRating rating;
    Performance rated;
    Performance maximum;  // the largest power and current met in the envelope
};

class CatalogueBuilder
{
public:
    explicit CatalogueBuilder(const product::EnvelopeTable& envelopes);
    ~CatalogueBuilder();

    // The records in catalogue order; a record whose refrigerant or envelope
    // is unknown, or whose properties cannot be computed, is reported on
    // stderr and left out.
    QVector<CatalogueRecord> build(const Catalogue& catalogue);

private:
    bool buildRecord(CatalogueRecord& record);
    const RatingStates& states(const QString& refrigerant, int conditionClass, double te, double tc);

    const product::EnvelopeTable& envelopes_;
    std::map<QString, std::unique_ptr<RefrigerantProperties>> fluids_;
    std::map<std::tuple<QString, int, int, int>, RatingStates> states_;
};

}  // namespace catalog
