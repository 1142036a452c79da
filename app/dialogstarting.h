#pragma once
// The start dialog: cover picture, disclaimer and the tick box that must be
// ticked before the main window opens.

#include <QDialog>
#include <memory>

namespace Ui {
class DialogStarting;
}
class MainWindow;

class DialogStarting : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStarting(QWidget* parent = nullptr);
    ~DialogStarting() override;

    // The main window opened by the start button, or null.
    MainWindow* mainWindow() const { return m_mainWindow.get(); }

    void on_pushButton_startClicked();

private:
    Ui::DialogStarting* ui;
    std::unique_ptr<MainWindow> m_mainWindow;
};
