#pragma once
// The progress dialog of a long fill or evaluation: titled "数据库匹配",
// labelled "数据处理中...", without cancel button or window buttons, modal
// to its window.

#include <QProgressDialog>
#include <memory>

// Shown at once, for steps 0 to total.
std::unique_ptr<QProgressDialog> showProgressDialog(QWidget* parent, int total);
