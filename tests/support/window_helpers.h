#pragma once
// Helpers for tests on the real main window.

#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include "notice.h"

// The named child widget or object; the test fails hard when it is missing.
template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Records the message boxes the program shows ("title|text") and answers
// them with the given button instead of opening them.
class NoticeRecorder
{
public:
    explicit NoticeRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        notice::setHandler([this, answer](const QString& title, const QString& text) {
            seen << title + QLatin1Char('|') + text;
            return answer;
        });
    }
    ~NoticeRecorder() { notice::setHandler({}); }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    QStringList seen;
};
