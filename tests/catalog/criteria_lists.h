#pragma once
// The choices of the selection form as the catalogue stores them, taken from
// the form's own lists: every one of them must find models in the shipped
// catalogue.

#include <QPair>
#include <QStringList>
#include <QVector>

#include "selection/criteria_lists.h"

namespace shipped_choices {

// The stored texts of a list's items, without "All".
inline QStringList storedTexts(const criteria::Items& items)
{
    QStringList texts;
    for (const criteria::Item& item : items)
        if (QLatin1String(item.text) != QLatin1String("All"))
            texts << QString::fromUtf8(item.text);
    return texts;
}

}  // namespace shipped_choices

// Each application field with the refrigerants the form offers for it.
inline QVector<QPair<QString, QStringList>> applicationRefrigerants()
{
    QVector<QPair<QString, QStringList>> fields;
    const QStringList keys = shipped_choices::storedTexts(criteria::applicationFields());
    for (int i = 0; i < keys.size(); ++i)
        fields.append({keys[i], shipped_choices::storedTexts(criteria::refrigerants(i + 1))});
    return fields;
}

inline QStringList fixedSpeedVoltages()
{
    return shipped_choices::storedTexts(criteria::voltages(criteria::SpeedKind::Fixed, QStringLiteral("All")));
}

inline QStringList compressorTypes()
{
    QStringList stored;
    for (const QString& shown : shipped_choices::storedTexts(criteria::compressorTypes()))
        stored << criteria::storedCompressorType(shown);
    return stored;
}
