#pragma once
// The generator's report: fit errors per record and overall, the rated
// values, and the records whose motor data do not cover what the compressor
// model draws.

#include "tools/catalog/catalogue_builder.h"

#include <QString>

namespace catalog {

QString fitReport(const QVector<CatalogueRecord>& records);

// One warning line per record whose rated current exceeds its RLA, whose
// largest current in the envelope exceeds its MCC, or whose largest power
// exceeds its motor input.
QStringList motorDataWarnings(const QVector<CatalogueRecord>& records);

}  // namespace catalog
