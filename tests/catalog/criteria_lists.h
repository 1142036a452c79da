#pragma once
// The choices of the selection form, as the catalogue stores them: every one
// of them must find models in the shipped catalogue.

#include <QPair>
#include <QStringList>
#include <QVector>

// Each application field with the refrigerants the form offers for it.
inline const QVector<QPair<QString, QStringList>>& applicationRefrigerants()
{
    static const QVector<QPair<QString, QStringList>> fields{
        {"商用空调", {"R22", "R32", "R404A", "R407C", "R410A", "R454B", "R454C", "R134a", "R513A", "R290"}},
        {"巴士应用", {"R410A", "R407C"}},
        {"列车应用", {"R407C", "R410A"}},
        {"冷藏应用", {"R22", "R404A"}},
        {"冷冻应用", {"R22", "R404A", "R410A", "R448A", "R449A"}},
        {"热泵应用", {"R22", "R407C", "R410A"}},
        {"烘干应用", {"R134a"}},
    };
    return fields;
}

inline const QStringList fixedSpeedVoltages{"200", "380", "440", "105~220", "190~380", "200~220",
                                            "200~240", "208~230", "220~240", "380~415", "440~460"};
inline const QStringList compressorTypes{"普通", "喷液", "补气", "并联", "补气并联", "T3"};
