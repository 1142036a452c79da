#pragma once
// The few message boxes the program shows go through here, so that tests can
// answer them without a modal loop.

#include <QMessageBox>
#include <functional>

class QWidget;

namespace notice {

using Handler = std::function<QMessageBox::StandardButton(const QString& title, const QString& text)>;

// Shows an information box with the given buttons and returns the answer.
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Shows a warning box without waiting for it: the work goes on behind it.
void warning(QWidget* parent, const QString& title, const QString& text);

// Replaces the message box by a handler (tests); an empty handler restores it.
void setHandler(Handler handler);

}  // namespace notice
