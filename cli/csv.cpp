/*
 * Converts between string lists and single CSV lines: csvLine quotes a field only when it needs it
 * and joins the fields with commas, while csvFields walks a line one character at a time and
 * tracks whether it is inside quotes.
 */
#include "csv.h"

namespace cli {

namespace {

QString csvField(QString field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    // Each quote is doubled before the field is wrapped, so it cannot end the field: a"b becomes
    // "a""b".
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

}  // namespace

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(','));
}

std::optional<QStringList> csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch != QLatin1Char('"'))
                field += ch;
            else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else
                quoted = false;
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += ch;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field is always appended, so "a," gives two fields and an empty line gives one
    // empty field.
    fields << field;
    return fields;
}

}  // namespace cli
