#pragma once
// The statement of a criteria search: the criteria form's choices turned into
// one select over the Performance table. Every value the user chose is bound
// to a placeholder; the statement text holds only fixed SQL.

#include <QString>

#include "data/compressor_database.h"

namespace data {

// The criteria as the database stores them: application field and compressor
// type already mapped from their shown names ("All" means no restriction).
struct SelectionCriteria {
    QString application = QStringLiteral("All");     // 领域
    QString compressorType = QStringLiteral("All");  // CompType
    QString refrigerant = QStringLiteral("All");
    QString supply = QStringLiteral("All");           // power supply: a frequency, "AC" or "DC"
    QString voltage = QStringLiteral("All");
    QString phase = QStringLiteral("All");
    bool fixedSpeed = true;
    bool variableSpeed = true;
    bool heating = false;  // heating capacity chosen instead of cooling capacity
    // The capacity window, when the capacity filter is on: the limits in W,
    // written with six decimals.
    bool capacityFilter = false;
    QString capacityLow, capacityHigh;
};

// The limits of a required capacity q (W) with a tolerance in percent.
struct CapacityWindow {
    QString low, high;
};
CapacityWindow capacityWindow(double capacityW, double tolerancePercent);

Statement selectionStatement(const SelectionCriteria& criteria);

}  // namespace data
