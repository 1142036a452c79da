#pragma once
// Draws every cell's text centred, whatever alignment its item carries, so a
// table filled by several hands reads like one datasheet table.

#include <QStyledItemDelegate>

class CentredItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};
