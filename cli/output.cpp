/*
 * Turns answers into text in three formats. writeAnswer writes one answer's header row and lines,
 * plus an optional performance grid. In the table format a conditions line comes first, CSV writes
 * blocks separated by a blank line, and JSON writes one object. batchTable flattens many answers
 * into one table whose rows start with the request number and the settings they were computed at,
 * and writeTable writes that table in the same three formats.
 */
#include "output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "csv.h"
#include "words.h"
#include "selection/operating_conditions.h"

namespace cli {

namespace {

// Keys of the list columns in JSON, by column.
const char* const kColumnKeys[] = {"model", "refrigerant", "capacity", "power", "cop", "speed",
                                   "voltage", "current", "displacement", "massFlow", "supply"};

QString temperatureUnit(selection::UnitSystem unitSystem)
{
    // The unit labels are trimmed of surrounding spaces before they go into headings and JSON.
    return conditions::temperatureUnitLabel(unitSystem).trimmed();
}

QString differenceUnit(selection::UnitSystem unitSystem)
{
    return conditions::differenceUnitLabel(unitSystem).trimmed();
}

QString fieldText(double value)
{
    // Texts always have two decimals, so -6.7 becomes "-6.70".
    return QString::number(value, 'f', 2);
}

QStringList conditionTexts(const thermo::OperatingConditions& c)
{
    return {fieldText(c.te), fieldText(c.tc), fieldText(c.sh), fieldText(c.sc)};
}

QString conditionsLine(const Answer& a)
{
    const QStringList values = conditionTexts(a.shown);
    const QString t = temperatureUnit(a.unitSystem);
    const QString d = differenceUnit(a.unitSystem);
    // %7 and %8 each appear twice, so the temperature unit follows Te and Tc and the difference
    // unit follows SH and SC.
    return QStringLiteral("%1, %2 preset: Te %3 %7, Tc %4 %7, SH %5 %8, SC %6 %8")
        .arg(standardName(a.standard), presetName(a.conditionClass), values[0], values[1], values[2], values[3], t, d);
}

// The performance table as rows: the heading row of evaporating
// temperatures, then a row per condensing temperature.
QList<QStringList> gridRows(const GridAnswer& g, selection::UnitSystem unitSystem)
{
    QList<QStringList> rows;
    // The corner cell names the quantity, its unit and the temperature unit, and the evaporating
    // temperatures follow as column headings.
    rows << (QStringList{QStringLiteral("%1(%2) Tc\\Te(%3)")
                             .arg(wordFor(quantityWords(), g.quantity), g.unit, temperatureUnit(unitSystem))}
             + g.evaporating);
    for (int r = 0; r < int(g.cells.size()); ++r) {
        // value(r) gives an empty heading when the condensing list is shorter than the cell rows.
        QStringList row{g.condensing.value(r)};
        for (const QString& cell : g.cells[r])
            row << cell;
        rows << row;
    }
    return rows;
}

void writeAligned(QTextStream& out, const QList<QStringList>& rows)
{
    QVector<int> widths;
    for (const QStringList& row : rows) {
        // The width list grows to the longest row, so rows of different lengths share one set of
        // columns.
        widths.resize(std::max(widths.size(), row.size()));
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], int(row[c].size()));
    }
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        out << line.trimmed() << '\n';
    }
}

void writeCsv(QTextStream& out, const QList<QStringList>& rows)
{
    for (const QStringList& row : rows)
        out << csvLine(row) << '\n';
}

QJsonValue cellValue(const QString& text)
{
    // Empty text becomes JSON null rather than an empty string.
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject lineObject(const QStringList& cells, const QStringList& keys)
{
    QJsonObject object;
    // The keys drive the loop: cells beyond the last key are dropped, and missing cells become
    // null through value.
    for (int c = 0; c < keys.size(); ++c)
        object.insert(keys[c], cellValue(cells.value(c)));
    return object;
}

QStringList listKeys()
{
    QStringList keys;
    // The key order has to follow the list's column order, because lineObject pairs keys with
    // cells by position.
    for (const char* key : kColumnKeys)
        keys << QLatin1String(key);
    return keys;
}

QJsonObject conditionsObject(const Answer& a)
{
    // Conditions go out as JSON numbers at full precision, unlike the two-decimal texts of the
    // table and CSV formats.
    return {{QStringLiteral("standard"), standardName(a.standard)},
            {QStringLiteral("preset"), presetName(a.conditionClass)},
            {QStringLiteral("evaporating"), a.shown.te},
            {QStringLiteral("condensing"), a.shown.tc},
            {QStringLiteral("superheat"), a.shown.sh},
            {QStringLiteral("subcooling"), a.shown.sc},
            {QStringLiteral("temperatureUnit"), temperatureUnit(a.unitSystem)},
            {QStringLiteral("differenceUnit"), differenceUnit(a.unitSystem)}};
}

QJsonObject gridObject(const GridAnswer& g)
{
    QJsonArray values;
    for (const auto& row : g.cells) {
        QJsonArray cells;
        for (const QString& cell : row)
            cells << cellValue(cell);
        values << cells;
    }
    // The values array holds one array per condensing row, in the order of the condensing list.
    return {{QStringLiteral("model"), g.model},
            {QStringLiteral("refrigerant"), g.refrigerant},
            {QStringLiteral("quantity"), wordFor(quantityWords(), g.quantity)},
            {QStringLiteral("unit"), g.unit},
            {QStringLiteral("evaporating"), QJsonArray::fromStringList(g.evaporating)},
            {QStringLiteral("condensing"), QJsonArray::fromStringList(g.condensing)},
            {QStringLiteral("values"), values}};
}

void writeJson(QTextStream& out, const QJsonObject& object)
{
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

}  // namespace

QString standardName(selection::RatingStandard standard)
{
    return wordFor(standardWords(), standard);
}

QString presetName(selection::ConditionClass conditionClass)
{
    return wordFor(presetWords(), conditionClass);
}

void writeAnswer(QTextStream& out, const Answer& a, Format format)
{
    // The header row goes first, so the aligned widths cover the headings as well.
    const QList<QStringList> list = QList<QStringList>{a.headers} + a.lines;
    switch (format) {
    case Format::Table:
        // Only the table format writes the conditions line; CSV leaves them out, and JSON puts
        // them in their own object.
        out << conditionsLine(a) << "\n\n";
        writeAligned(out, list);
        if (a.grid) {
            out << '\n' << a.grid->model << ' ' << a.grid->refrigerant << '\n';
            writeAligned(out, gridRows(*a.grid, a.unitSystem));
        }
        return;
    case Format::Csv:
        writeCsv(out, list);
        if (a.grid) {
            // A blank line separates the list from the grid, so a reader has to split the CSV on
            // it.
            out << '\n';
            writeCsv(out, gridRows(*a.grid, a.unitSystem));
        }
        return;
    case Format::Json: {
        QJsonArray lines;
        for (const QStringList& cells : a.lines)
            lines << lineObject(cells, listKeys());
        QJsonObject object{{QStringLiteral("conditions"), conditionsObject(a)},
                           {QStringLiteral("columns"), QJsonArray::fromStringList(a.headers)},
                           {QStringLiteral("lines"), lines}};
        if (a.grid)
            object.insert(QStringLiteral("grid"), gridObject(*a.grid));
        writeJson(out, object);
        return;
    }
    }
}

BatchTable batchTable(const QList<std::pair<int, Answer>>& answers, selection::UnitSystem unitSystem)
{
    BatchTable table;
    const QString t = temperatureUnit(unitSystem);
    const QString d = differenceUnit(unitSystem);
    // The list headings are the cooling ones (false) for every answer; the Duty column tells
    // heating lines apart.
    table.headings = QStringList{QStringLiteral("Request"),
                                 QStringLiteral("Standard"),
                                 QStringLiteral("Preset"),
                                 QStringLiteral("Te(%1)").arg(t),
                                 QStringLiteral("Tc(%1)").arg(t),
                                 QStringLiteral("SH(%1)").arg(d),
                                 QStringLiteral("SC(%1)").arg(d),
                                 QStringLiteral("Duty")}
                     + conditions::resultListHeaders(unitSystem, false);
    for (const auto& [request, a] : answers) {
        // The eight leading texts are repeated on each line of an answer, and an answer with no
        // lines adds no row.
        const QStringList leading = QStringList{QString::number(request), standardName(a.standard),
                                                presetName(a.conditionClass)}
                                    + conditionTexts(a.shown)
                                    + QStringList{a.heating ? QStringLiteral("heating") : QStringLiteral("cooling")};
        for (const QStringList& cells : a.lines)
            table.rows << leading + cells;
    }
    return table;
}

void writeTable(QTextStream& out, const BatchTable& table, Format format)
{
    const QList<QStringList> rows = QList<QStringList>{table.headings} + table.rows;
    switch (format) {
    case Format::Table:
        writeAligned(out, rows);
        return;
    case Format::Csv:
        writeCsv(out, rows);
        return;
    case Format::Json: {
        // These keys follow the order of the leading headings and are followed by the list keys,
        // so each row's cells pair with them by position.
        QStringList keys = {QStringLiteral("request"),     QStringLiteral("standard"),   QStringLiteral("preset"),
                            QStringLiteral("evaporating"), QStringLiteral("condensing"), QStringLiteral("superheat"),
                            QStringLiteral("subcooling"),  QStringLiteral("duty")};
        keys += listKeys();
        QJsonArray lines;
        for (const QStringList& row : table.rows)
            lines << lineObject(row, keys);
        // Unlike writeAnswer, there is no conditions object here; each line carries its own
        // conditions.
        writeJson(out, {{QStringLiteral("columns"), QJsonArray::fromStringList(table.headings)},
                        {QStringLiteral("lines"), lines}});
        return;
    }
    }
}

}  // namespace cli
