#pragma once
// SQL text of the Performance table: the table layout followed by one INSERT
// per record with every column in position order.

#include "tools/catalog/catalogue_builder.h"

#include <QByteArray>
#include <QString>

namespace catalog {

// The values of one record, columns 0…76, as SQL literals. The model name
// and a size factor (scaling displacement, capacity, power and current) can
// be replaced to make synthetic records.
QStringList sqlValues(const CatalogueRecord& record, const QString& modelName, double size = 1.0);

// The schema text followed by every record in one transaction.
QByteArray catalogueSql(const QString& schema, const QVector<CatalogueRecord>& records);

// The schema followed by n synthetic records: the catalogue's records
// repeated under new model names ("SYN00001-MODEL-A1", …) with varying sizes.
QByteArray syntheticSql(const QString& schema, const QVector<CatalogueRecord>& records, int n);

}  // namespace catalog
