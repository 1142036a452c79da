#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "export/save_file.h"

namespace savedialog {

namespace {

Handler& handler()
{
    static Handler h;
    return h;
}

// The dialog adds the suffix itself, so that its question before replacing
// an existing file is about the file that will be written.
QString ask(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
            const QString& suffix)
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString startDirectory()
{
    // A folder that does not exist would be taken for the file's name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString askFileName(QWidget* parent, const QString& caption, Format format)
{
    const QString suffix = format == Format::Workbook ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    const QString filter = format == Format::Workbook ? QStringLiteral("excel (*.xlsx)") : QStringLiteral("pdf (*.pdf)");
    const QString directory = startDirectory();
    const QString name = handler() ? handler()(caption, directory, filter) : ask(parent, caption, directory, filter, suffix);
    return name.isEmpty() ? name : exporting::withSuffix(name, suffix);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

}  // namespace savedialog
