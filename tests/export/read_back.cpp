/*
 * Runs the command-line tools unzip, pdfinfo, pdftotext and pdfimages through QProcess and turns
 * their output into values that tests compare. Workbook parts are extracted from the zip with
 * unzip -p and parsed with QXmlStreamReader. readSheet joins the shared-strings table and the
 * cell-format alignment list from the style sheet with sheet1.xml, so that each cell maps to its
 * text and alignment. expectedTexts builds the same reference-to-text map from a title and grid,
 * for direct comparison. Any tool that fails to finish, crashes or exits non-zero throws
 * std::runtime_error carrying the command line and its standard error.
 */
#include "read_back.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <QXmlStreamReader>
#include <stdexcept>

namespace readback {

namespace {

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 s. A program that never starts also makes waitForFinished return false, so
    // it throws too. Standard output is returned only on a clean exit 0.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                                  + QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    return process.readAllStandardOutput();
}

QByteArray zipEntry(const QString& path, const QString& entry)
{
    // -p writes the entry's bytes to standard output, which run returns.
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry});
}

QStringList sharedStrings(const QString& path)
{
    QStringList strings;
    // A workbook without a shared-strings part gives an empty list. Lookups through value() then
    // yield empty strings instead of failing.
    if (!zipEntries(path).contains(QStringLiteral("xl/sharedStrings.xml")))
        return strings;
    QXmlStreamReader xml(zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        // Each si element starts a new string, and every t inside it is appended, so a string
        // split into several runs is read back whole.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << QString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            strings.last() += xml.readElementText();
    }
    return strings;
}

// The alignment of each cell format, by its index in the style sheet.
QStringList formatAlignments(const QString& path)
{
    QStringList alignments;
    QXmlStreamReader xml(zipEntry(path, QStringLiteral("xl/styles.xml")));
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only xf elements inside cellXfs are counted, so each one's position in the list is the
        // index that a cell's s attribute refers to.
        if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = false;
        else if (inCellFormats && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            alignments << QString();
        else if (inCellFormats && xml.isStartElement() && xml.name() == QLatin1String("alignment")) {
            // The alignment becomes "center", "wrap" or "center+wrap". An xf without an alignment
            // element stays empty.
            QStringList parts;
            if (xml.attributes().value(QLatin1String("horizontal")) == QLatin1String("center"))
                parts << QStringLiteral("center");
            if (xml.attributes().value(QLatin1String("wrapText")) == QLatin1String("1"))
                parts << QStringLiteral("wrap");
            alignments.last() = parts.join(QLatin1Char('+'));
        }
    }
    return alignments;
}

}  // namespace

QStringList zipEntries(const QString& path)
{
    // -Z1 lists one entry name per line, with no sizes or headers.
    return QString::fromUtf8(run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int worksheetCount(const QString& path)
{
    QXmlStreamReader xml(zipEntry(path, QStringLiteral("xl/workbook.xml")));
    int sheets = 0;
    // Counts every sheet element in workbook.xml, one per worksheet the workbook declares.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            ++sheets;
    return sheets;
}

Sheet readSheet(const QString& path)
{
    const QStringList strings = sharedStrings(path);
    const QStringList alignments = formatAlignments(path);
    Sheet sheet;
    QXmlStreamReader xml(zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString cell, type;
    while (!xml.atEnd()) {
        xml.readNext();
        // cell and type persist from a c element until its v or t child is read, so those children
        // are credited to the right cell.
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringRef name = xml.name();
        if (name == QLatin1String("dimension")) {
            sheet.dimension = a.value(QLatin1String("ref")).toString();
        } else if (name == QLatin1String("row") && a.hasAttribute(QLatin1String("ht"))) {
            sheet.rowHeights[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toString();
        } else if (name == QLatin1String("col") && a.value(QLatin1String("min")) == QLatin1String("1")) {
            sheet.firstColumnWidth = a.value(QLatin1String("width")).toString();
        } else if (name == QLatin1String("mergeCell")) {
            sheet.merged << a.value(QLatin1String("ref")).toString();
        } else if (name == QLatin1String("c")) {
            cell = a.value(QLatin1String("r")).toString();
            type = a.value(QLatin1String("t")).toString();
            sheet.references << cell;
            // A missing s attribute reads as 0, so format 0 applies. An index past the list gives
            // an empty value, and no alignment is recorded.
            const int format = a.value(QLatin1String("s")).toInt();
            if (!alignments.value(format).isEmpty())
                sheet.alignments[cell] = alignments.value(format);
        } else if (name == QLatin1String("v")) {
            const QString value = xml.readElementText();
            // With t="s", the value is an index into the shared strings. Otherwise it is the
            // literal value.
            sheet.texts[cell] = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        } else if (name == QLatin1String("t")) {  // an inline string
            sheet.texts[cell] = xml.readElementText();
        }
    }
    return sheet;
}

QString cellReference(int row, int column)
{
    // Only one letter is produced, so this covers columns 1 to 26. For example, row 3, column 2
    // gives "B3".
    return QString(QLatin1Char(char('A' + column - 1))) + QString::number(row);
}

// The title goes in A1 and grid[0][0..1] in A2 and B2. grid[1][1..8] goes in B3 to I3, with
// grid[1][0] left unplaced. Grid rows 2 to 8 fill sheet rows 4 to 10, columns A to I; for example
// grid[2][0] goes in A4 and grid[8][8] in I10. Empty texts are left out, to match readSheet, which
// records only cells that hold text.
QMap<QString, QString> expectedTexts(const QString& title, const exporting::PerformanceGrid& grid)
{
    QMap<QString, QString> texts;
    auto put = [&texts](const QString& reference, const QString& text) {
        if (!text.isEmpty())
            texts[reference] = text;
    };
    put(QStringLiteral("A1"), title);
    put(QStringLiteral("A2"), grid[0][0]);
    put(QStringLiteral("B2"), grid[0][1]);
    for (int c = 1; c <= 8; ++c)
        put(cellReference(3, c + 1), grid[1][c]);
    for (int r = 2; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            put(cellReference(r + 2, c + 1), grid[r][c]);
    return texts;
}

QString pdfInfo(const QString& path)
{
    return QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
}

QString pdfText(const QString& path)
{
    // The "-" output name makes pdftotext write to standard output.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
}

int pdfImageCount(const QString& path)
{
    // Two heading lines, then one line per image.
    const QString list = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}));
    // Empty lines are skipped before the two heading lines are subtracted, so a page without
    // images gives 0.
    return list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() - 2;
}

TextSpan pdfTextSpan(const QString& path)
{
    const QString boxes =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    // The span starts at left 1e9 and right −1e9, so the first word sets both edges; with no words
    // these values remain. The page width comes from the first page element, and is 0 if none
    // matches.
    TextSpan span{1e9, -1e9, QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                                   .match(boxes).captured(1).toDouble()};
    // The pattern expects the attributes in the order xMin, yMin, xMax, as pdftotext -bbox writes
    // them.
    QRegularExpressionMatchIterator words =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.-]+)\" yMin=\"[0-9.-]+\" xMax=\"([0-9.-]+)\""))
            .globalMatch(boxes);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        span.left = std::min(span.left, word.captured(1).toDouble());
        span.right = std::max(span.right, word.captured(2).toDouble());
    }
    return span;
}

}  // namespace readback
