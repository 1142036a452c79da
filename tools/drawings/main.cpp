// Writes the outline drawings as SVG, one per key of the drawing table, from
// the housing data file.
//
//   drawgen housings.json drawings.json output-directory
//
// Each drawing is written as <resource file name>.svg ("XZ-…_00.svg"). Any
// fault in the data, a key without a housing, or a drawing whose views fit no
// scale or whose annotations run into each other fails the run with one line
// per fault, so that no incomplete drawing reaches the program.

#include "housing.h"
#include "outline_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray readAll(const QString& path, QStringList* faults)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *faults << path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    return file.readAll();
}

bool write(const QString& path, const QString& text, QStringList* faults)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    *faults << path + QStringLiteral(": ") + file.errorString();
    return false;
}

int report(const QStringList& faults)
{
    for (const QString& fault : faults)
        std::fprintf(stderr, "drawgen: %s\n", qPrintable(fault));
    return faults.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return report({QStringLiteral("usage: drawgen housings.json drawings.json output-directory")});

    QStringList faults;
    const drawings::HousingSet housings = drawings::parseHousings(readAll(args[1], &faults));
    const QVector<drawings::DrawingKey> keys = drawings::parseDrawingKeys(readAll(args[2], &faults), &faults);
    faults << housings.errors << drawings::crossCheck(housings, keys);
    if (!faults.isEmpty())
        return report(faults);

    const QDir output(args[3]);
    if (!output.mkpath(QStringLiteral(".")))
        return report({args[3] + QStringLiteral(": cannot create the directory")});
    for (const drawings::DrawingKey& key : keys) {
        const drawings::OutlineDrawing drawing = drawings::outlineDrawing(housings.housings[key.key], key.fileName);
        faults << drawing.faults;
        if (drawing.faults.isEmpty())
            write(output.filePath(key.fileName + QStringLiteral(".svg")), drawing.svg, &faults);
    }
    return report(faults);
}
