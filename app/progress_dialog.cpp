/*
 * Creates and shows a window-modal progress dialog for steps 0 to total, with no cancel button and
 * only a title in its frame. The caller owns it, and releasing the returned pointer destroys the
 * dialog.
 */
#include "progress_dialog.h"

#include <QCoreApplication>

std::unique_ptr<QProgressDialog> showProgressDialog(QWidget* parent, int total)
{
    auto dialog = std::make_unique<QProgressDialog>(QCoreApplication::translate("MainWindow", "数据处理中..."),
                                                    QString(), 0, total, parent,
                                                    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "数据库匹配"));
    dialog->setCancelButton(nullptr);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->show();
    return dialog;
}
