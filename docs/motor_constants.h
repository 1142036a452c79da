#pragma once
// The contents of the two motor-constant tables of a model: the fixed labels
// and its motor group's values, as cell placements the window applies. The
// cells the display hub writes from the record and the result list (power,
// voltage, speed, current, motor input power, speed range) are not among them.

#include <QString>
#include <QVector>

#include "data/product/motor_groups.h"

namespace docs {

enum class MotorTable {
    Ratings,    // one row: poles, rated power, voltage, speed, current, rating
    Constants,  // 27 rows: series, resistance, inductances, flux, Ke, Kt, inertia, demagnetisation
};

struct MotorCell {
    MotorTable table;
    int row = 0;
    int column = 0;
    QString text;
    bool translated = false;  // a Chinese text of the translation catalogue
};

// The cells in writing order: the fixed labels, then, when the model name
// (compared exactly) is in a group, the group's values.
QVector<MotorCell> motorConstantCells(const product::MotorGroupTable& groups, const QString& model);

}  // namespace docs
