#pragma once
// The compsel-select command: reads the command line, answers the request
// or the request file and writes the answer; failures become one line on
// the error stream and the exit code of their kind (see failure.h).

#include <QStringList>
#include <QTextStream>

namespace cli {

// Runs the command (arguments without the program name); returns its exit code.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace cli
