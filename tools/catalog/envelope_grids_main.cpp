// Writes the performance-table grid table from the envelope table and the
// grid temperatures:
//   envelope_grids <envelopes.json> <grid_temperatures.json> <grids.json>

#include "tools/catalog/grid_source.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

// Exit code 2 means wrong usage. Code 1 means an input loaded empty or the output could not be
// written.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: envelope_grids <envelopes.json> <grid_temperatures.json> <grids.json>\n");
        return 2;
    }
    const product::EnvelopeTable envelopes = product::loadEnvelopeTable(arguments[1]);
    const auto temperatures = catalog::loadGridTemperatures(arguments[2]);
    // The loaders print their own diagnostics, so this only returns.
    if (envelopes.isEmpty() || temperatures.isEmpty())
        return 1;
    // QSaveFile writes to a temporary file and replaces the target only on a successful commit, so
    // a failed run leaves an existing grids file intact.
    QSaveFile out(arguments[3]);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(catalog::gridTableJson(catalog::buildGridTable(envelopes, temperatures)));
    return out.commit() ? 0 : 1;
}
