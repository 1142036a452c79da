#pragma once
// A request file: a heading line naming the request fields (the long option
// names: application, refrigerant, ..., te, tc, sh, sc, model), then one
// request per line. Blank lines and lines starting with '#' are skipped. A
// line that cannot be read or checked is reported with its line number and
// left out; the others still run.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "request.h"
#include "selector.h"

namespace cli {

struct BatchRun {
    QList<std::pair<int, Answer>> answers;  // by request number (1 for the first request line)
    QStringList refused;                    // "line 4: unknown refrigerant ..." for each line left out
    QStringList unmatched;                  // "line 6 (request 5): no model matches" notes
};

// Reads the request file and answers every request that can be read. A
// heading that names an unknown field refuses the whole file (BadInput); a
// database or property-library failure ends the run.
BatchRun runBatch(const QString& path, Selector& selector, selection::UnitSystem unitSystem);

}  // namespace cli
