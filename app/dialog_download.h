#pragma once
// The notice shown while the new program package downloads: a line of text
// and the download's progress. Nothing in it can be operated; closing it
// cancels the download.

#include <QDialog>

namespace Ui {
class downloadPackage;
}

class downloadPackage : public QDialog
{
    Q_OBJECT

public:
    explicit downloadPackage(QWidget* parent = nullptr);
    ~downloadPackage() override;

public slots:
    // The part downloaded in tenths of a percent; negative while the size is
    // unknown, when the bar only shows that the download is busy.
    void setProgress(int permille);

private:
    Ui::downloadPackage* ui;
};
