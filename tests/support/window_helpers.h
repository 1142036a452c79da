#pragma once
// Helpers for tests on the real main window.

#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include "notice.h"
#include "save_dialog.h"

// The named child widget or object; the test fails hard when it is missing.
template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The text of a table cell; empty where the cell has no item.
inline QString cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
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

// Answers the save dialogs with one file name (empty: cancelled) instead of
// opening them, and records what they asked ("caption|directory|filter").
class SaveDialogAnswer
{
public:
    explicit SaveDialogAnswer(const QString& fileName)
    {
        savedialog::setHandler([this, fileName](const QString& caption, const QString& directory, const QString& filter) {
            asked << caption + QLatin1Char('|') + directory + QLatin1Char('|') + filter;
            return fileName;
        });
    }
    ~SaveDialogAnswer() { savedialog::setHandler({}); }
    SaveDialogAnswer(const SaveDialogAnswer&) = delete;
    SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

    QStringList asked;
};
