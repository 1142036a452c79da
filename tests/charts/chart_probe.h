/*
 * Small gtest helpers that read a built QChart back. The PrintTo overloads let gtest print QString
 * and QStringList values in failure messages. The other functions fetch a value axis, an XY series
 * by position, or every series name in chart order.
 */
#pragma once
// Reading back what a built chart holds.

#include <QPointF>
#include <QStringList>
#include <QVector>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

inline QtCharts::QValueAxis* valueAxis(const QtCharts::QChart& chart, Qt::Orientation orientation)
{
    const auto axes = chart.axes(orientation);
    // Null unless exactly one axis has this orientation and that axis is a QValueAxis.
    return axes.size() == 1 ? qobject_cast<QtCharts::QValueAxis*>(axes.first()) : nullptr;
}

inline QtCharts::QXYSeries* xySeries(const QtCharts::QChart& chart, int i)
{
    return qobject_cast<QtCharts::QXYSeries*>(chart.series().at(i));
}

inline QStringList seriesNames(const QtCharts::QChart& chart)
{
    QStringList names;
    for (const QtCharts::QAbstractSeries* series : chart.series())
        names << series->name();
    return names;
}
