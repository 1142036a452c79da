/*
 * Sends the program's message boxes through one shared handler. Once setHandler stores a non-empty
 * handler, information and warning pass it the title and text instead of opening a box, and
 * information returns its answer. Otherwise Qt boxes are shown.
 */
#include "notice.h"

namespace notice {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
}  // namespace

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    if (handler())
        return handler()(title, text);
    return QMessageBox::information(parent, title, text, buttons, defaultButton);
}

void warning(QWidget* parent, const QString& title, const QString& text)
{
    if (handler()) {
        handler()(title, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Nothing keeps the pointer, so Qt deletes the box when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

}  // namespace notice
