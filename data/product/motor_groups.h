#pragma once
// The motor constants of the variable-speed models, grouped by motor: every
// value is a text shown exactly as stored. Read from a JSON file (normally
// ":/product/motorgroups.json").

#include <QString>
#include <QStringList>
#include <QVector>

namespace product {

// One current step of the inductance measurement.
struct InductanceStep {
    QString current;  // "电流 10A" for the first step, "12.5A" for the others
    QString ld;       // mH
    QString lq;       // mH
};

struct MotorGroup {
    QStringList models;                  // 1 to 4 model names, exact
    QString series;
    QString speedRange;                  // may be empty
    QString resistance;                  // two lines: line to line, phase
    QVector<InductanceStep> steps;       // 3 to 8
    QString flux;                        // Wb
    QString backEmfConstant;             // Ke, V per 1000 min⁻¹
    QString torqueConstant;              // Kt, Nm/A
    QString momentOfInertia;             // kg·mm²
    QString inertiaNote;                 // replaces the default note when not empty
    QString demagnetisationCurrent;      // A peak
    QString demagnetisationCondition;    // "排气温度…℃以下"
    QString poles;                       // "4" or "6"
};

using MotorGroupTable = QVector<MotorGroup>;

// The groups in file order; empty (with a debug line) when the file is
// missing or malformed, or when a model name appears in two groups.
MotorGroupTable loadMotorGroupTable(const QString& path = QStringLiteral(":/product/motorgroups.json"));

// The group listing the model name (exact comparison), or null.
const MotorGroup* findMotorGroup(const MotorGroupTable& table, const QString& model);

}  // namespace product
