/*
 * Routes save-file requests to a replaceable handler held in one function-local static, and falls
 * back to the toolkit dialog while that handler is empty.
 */
#include "file_dialogs.h"

#include <QFileDialog>

namespace filedialogs {

namespace {
SaveHandler& handler()
{
    static SaveHandler h;
    return h;
}
}  // namespace

QString saveFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    if (handler())
        return handler()(caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void setSaveHandler(SaveHandler h)
{
    handler() = std::move(h);
}

}  // namespace filedialogs
