#pragma once
// What compsel-select writes: an answer as an aligned table, as CSV or as
// JSON, and the lines of a batch with their request numbers as one table.
// Cells are the window's texts; a value that could not be computed is an
// empty cell (null in JSON).

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "selector.h"
#include "words.h"

namespace cli {

void writeAnswer(QTextStream& out, const Answer& answer, Format format);

// The lines of many answers in one table: each line with its request number
// and the standard, condition class, conditions and duty it was computed at.
struct BatchTable {
    QStringList headings;
    QList<QStringList> rows;
};
BatchTable batchTable(const QList<std::pair<int, Answer>>& answers, selection::UnitSystem unitSystem);
void writeTable(QTextStream& out, const BatchTable& table, Format format);

// Names of the choices as the options take them.
QString standardName(selection::RatingStandard standard);
QString presetName(selection::ConditionClass conditionClass);

}  // namespace cli
