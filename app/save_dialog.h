#pragma once
// The save-file dialog of every save button goes through here, so that
// tests can give a file name without a modal dialog.

#include <QString>
#include <functional>

class QWidget;

namespace savedialog {

// The one format a save writes.
enum class Format { Workbook, Pdf };

using Handler = std::function<QString(const QString& caption, const QString& directory, const QString& filter)>;

// Asks for the name of the file to write in the format, starting in the
// user's documents folder and offering only that format. Returns the name
// with the format's suffix added where it has none, or an empty text when
// the user cancelled.
QString askFileName(QWidget* parent, const QString& caption, Format format);

// Where the dialog starts: the user's documents folder, or the home folder
// where there is none.
QString startDirectory();

// Replaces the dialog by a handler (tests); an empty handler restores it.
void setHandler(Handler handler);

}  // namespace savedialog
