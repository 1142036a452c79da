#pragma once
// The words the options and request fields take for their choices, with
// what each stands for: one table per choice serves both reading a word and
// naming a value.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "failure.h"
#include "selection/criteria_lists.h"
#include "selection/selection_types.h"

namespace cli {

enum class Format { Table, Csv, Json };

template <typename T>
using Words = std::vector<std::pair<const char*, T>>;

const Words<selection::RatingStandard>& standardWords();
const Words<selection::ConditionClass>& presetWords();
const Words<units::ShownQuantity>& quantityWords();
const Words<units::System>& unitWords();
const Words<Format>& formatWords();
const Words<criteria::SpeedKind>& speedTypeWords();
const Words<bool>& dutyWords();  // heating: true

// The value a word (in any letter case) stands for; another word is refused
// with the list of valid ones.
template <typename T>
T valueOf(const Words<T>& words, const QString& word, const QString& what)
{
    QStringList names;
    for (const auto& [name, value] : words) {
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
        names << QLatin1String(name);
    }
    throw Failure{BadInput,
                  QStringLiteral("unknown %1 '%2'; valid: %3").arg(what, word, names.join(QStringLiteral(", ")))};
}

template <typename T>
QString wordFor(const Words<T>& words, T value)
{
    for (const auto& [name, v] : words) {
        if (v == value)
            return QLatin1String(name);
    }
    return QString();
}

}  // namespace cli
