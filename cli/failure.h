#pragma once
// The exit codes of compsel-select and the failure that ends a command with
// one of them: a one-line message for the user and the code.

#include <QString>

namespace cli {

enum ExitCode : int {
    Success = 0,
    NothingFound = 1,      // no model matches, or the model has no performance grid
    BadInput = 2,          // an unknown option, name or number, or a malformed request file
    DatabaseProblem = 3,   // the database is missing or holds no Performance table
    LibraryProblem = 4,    // the property library is missing or refuses a refrigerant
    OutputProblem = 5,     // the output file could not be written
    RequestsSkipped = 6,   // a batch ran, but some of its request lines were refused
};

struct Failure {
    ExitCode code;
    QString message;
};

}  // namespace cli
