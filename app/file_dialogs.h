#pragma once
// The save-file question goes through here, so that tests can answer it
// without the toolkit's dialog and its modal loop.

#include <QString>
#include <functional>

class QWidget;

namespace filedialogs {

// Gets caption, start directory and filter; returns the chosen name or an
// empty text for a cancelled dialog.
using SaveHandler = std::function<QString(const QString& caption, const QString& directory, const QString& filter)>;

// The toolkit's save-file dialog, or the handler a test has set.
QString saveFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

// Replaces the dialog by a handler (tests); an empty handler restores it.
void setSaveHandler(SaveHandler handler);

}  // namespace filedialogs
