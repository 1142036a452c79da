#pragma once
// The workbook file libxlsxwriter writes: made in a private temporary
// folder, closed and handed back as bytes, so that saving stays one safe
// step. For the writers of this library only.

#include <functional>
#include <xlsxwriter.h>

#include "export/document.h"

namespace exporting {

// Creates a workbook, lets fill add its sheets (answering the first error it
// met) and gives back the closed file's bytes, or why it was not written.
Document writtenWorkbook(const std::function<lxw_error(lxw_workbook*)>& fill);

}  // namespace exporting
