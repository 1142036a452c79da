/*
 * Reads a request CSV and gives one answer per request line. The file is decoded as UTF-8, and the
 * first line that is neither blank nor a '#' comment fixes the column order. Each later line maps
 * its non-empty fields to those column names; readRequest turns them into a request and the
 * selector answers it. A BadInput failure on a line is recorded and the line is left out, while
 * any other failure ends the run.
 */
#include "batch.h"

#include <QFile>

#include "csv.h"
#include "failure.h"

namespace cli {

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{BadInput, QStringLiteral("cannot read the request file %1: %2").arg(path, file.errorString())};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))  // the byte-order mark spreadsheets write
        text.remove(0, 1);
    // Windows line ends are reduced to '\n' so no field keeps a trailing '\r'. A final newline
    // still leaves an empty last line, which skipped() drops.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

bool skipped(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

QStringList headingFields(const QString& line)
{
    const auto fields = csvFields(line);
    if (!fields)
        throw Failure{BadInput, QStringLiteral("heading line: a quoted field is not closed")};
    QStringList names;
    QStringList valid;
    for (const Field& field : requestFields())
        valid << QLatin1String(field.name);
    for (const QString& field : *fields) {
        // Column names are matched without surrounding spaces and in any case, so " TE " is read
        // as te.
        const QString name = field.trimmed().toLower();
        if (!valid.contains(name))
            throw Failure{BadInput, QStringLiteral("heading line: unknown column '%1'; valid: %2")
                                        .arg(field.trimmed(), valid.join(QStringLiteral(", ")))};
        if (names.contains(name))
            throw Failure{BadInput, QStringLiteral("heading line: column '%1' named twice").arg(name)};
        names << name;
    }
    return names;
}

FieldTexts requestTexts(const QString& line, const QStringList& columns)
{
    const auto fields = csvFields(line);
    if (!fields)
        throw Failure{BadInput, QStringLiteral("a quoted field is not closed")};
    // A line may have fewer fields than columns: the missing ones are simply absent from the
    // texts, the same as empty fields.
    if (fields->size() > columns.size())
        throw Failure{BadInput, QStringLiteral("%1 fields, but the heading names %2 columns")
                                    .arg(fields->size())
                                    .arg(columns.size())};
    FieldTexts texts;
    for (int i = 0; i < fields->size(); ++i) {
        // Empty or all-space fields are left out, so readRequest sees only the columns that carry
        // a value.
        if (!fields->at(i).trimmed().isEmpty())
            texts.insert(columns[i], fields->at(i).trimmed());
    }
    return texts;
}

}  // namespace

BatchRun runBatch(const QString& path, Selector& selector, selection::UnitSystem unitSystem)
{
    const QStringList lines = readLines(path);
    int index = 0;
    // Blank and '#' lines before the heading are passed over; the heading is the first other line.
    while (index < lines.size() && skipped(lines[index]))
        ++index;
    if (index == lines.size())
        throw Failure{BadInput, QStringLiteral("the request file %1 has no heading line").arg(path)};
    const QStringList columns = headingFields(lines[index]);

    BatchRun run;
    int request = 0;
    for (++index; index < lines.size(); ++index) {
        if (skipped(lines[index]))
            continue;
        ++request;
        // index is zero-based, so adding 1 gives the line number a text editor shows.
        const int lineNumber = index + 1;
        try {
            const Answer answer = selector.answer(readRequest(requestTexts(lines[index], columns), unitSystem));
            // A request that matches nothing is still appended to answers with its empty answer,
            // and is also noted in unmatched.
            if (answer.lines.isEmpty())
                run.unmatched << QStringLiteral("line %1 (request %2): no model matches").arg(lineNumber).arg(request);
            run.answers.append({request, answer});
        } catch (const Failure& failure) {
            // Only BadInput is handled per line; database, property-library and other failures are
            // rethrown and end the whole batch.
            if (failure.code != BadInput)
                throw;
            run.refused << QStringLiteral("line %1 (request %2): %3").arg(lineNumber).arg(request).arg(failure.message);
        }
    }
    return run;
}

}  // namespace cli
