/*
 * Runs a caller's fill step on a new libxlsxwriter workbook inside a temporary folder, closes the
 * workbook and reads the file back as the document's bytes. Any failure gives empty bytes and a
 * reason text instead.
 */
#include "workbook_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace exporting {

namespace {

QString reason(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

}  // namespace

Document writtenWorkbook(const std::function<lxw_error(lxw_workbook*)>& fill)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {{}, folder.errorString()};
    const QString path = folder.filePath(QStringLiteral("workbook.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return {{}, reason(LXW_ERROR_MEMORY_MALLOC_FAILED)};
    const lxw_error filled = fill(book);
    const lxw_error closed = workbook_close(book);  // also frees the workbook
    // The workbook is closed even when filling failed, and a fill error is reported before a close
    // error.
    if (filled != LXW_NO_ERROR)
        return {{}, reason(filled)};
    if (closed != LXW_NO_ERROR)
        return {{}, reason(closed)};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return {file.readAll(), {}};
}

}  // namespace exporting
