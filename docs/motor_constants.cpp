/*
 * Lists the cells of the two motor tables: a fixed set of labels first, then, when the model has a
 * motor group, that group's values after them. Cells are applied in order, so a value placed where
 * a label stands replaces that label.
 */
#include "docs/motor_constants.h"

namespace docs {

namespace {

constexpr int kLdRow = 4;   // first row of the Ld block, rows 4–12
constexpr int kLqRow = 13;  // first row of the Lq block, rows 13–21

// Label cells belong to the constants table and are marked for translation, unless a unit or
// symbol is passed with false.
MotorCell label(int row, int column, const char* text, bool translated = true)
{
    return {MotorTable::Constants, row, column, QString::fromUtf8(text), translated};
}

QVector<MotorCell> fixedLabels()
{
    return {
        label(0, 1, "系列"),
        label(0, 4, "参考"),
        label(1, 0, "电机输入功率"),
        label(1, 4, "MAX", false),
        label(2, 0, "转速范围"),
        label(3, 0, "电机阻值  [Ω]"),
        label(3, 4, "25℃", false),
        label(kLdRow, 0, "电感 [m H]"),
        label(kLdRow, 1, "Ld", false),
        label(kLqRow, 1, "Lq", false),
        label(kLdRow, 2, "电流"),
        label(kLqRow, 2, "电流"),
        label(22, 0, "磁通量(Fa)\n[Wb]"),
        label(23, 0, "感应电压常数（Ke）\n[[V/1000min-1]"),
        label(24, 0, "电机转矩常数(Kt)\n[Nm/A]"),
        label(25, 0, "转动惯量\n[kg･mm2]"),
        label(26, 0, "永磁体减磁电流\n[Apeak] "),
        label(22, 4, "计算值"),
        label(23, 4, "平均值20℃"),
        label(24, 4, "电机测试，约40℃时 "),
        label(25, 4, "转子+平衡块"),
        {MotorTable::Ratings, 0, 5, QStringLiteral("连续"), true},
    };
}

void appendGroup(QVector<MotorCell>& cells, const product::MotorGroup& g)
{
    // Group values are shown as stored, unless the call marks them for translation.
    auto value = [&](int row, int column, const QString& text, bool translated = false) {
        cells.append({MotorTable::Constants, row, column, text, translated});
    };
    value(0, 3, g.series);
    value(2, 3, g.speedRange);
    value(26, 2, g.demagnetisationCurrent);
    value(26, 4, g.demagnetisationCondition, true);
    value(3, 3, g.resistance);
    // Step i fills row kLdRow + i of the Ld block and row kLqRow + i of the Lq block. Each block
    // has nine rows, so the layout fits groups of up to nine steps.
    for (int i = 0; i < g.steps.size(); ++i) {
        value(kLdRow + i, 2, g.steps[i].current);
        value(kLqRow + i, 2, g.steps[i].current);
    }
    for (int i = 0; i < g.steps.size(); ++i)
        value(kLdRow + i, 3, g.steps[i].ld);
    for (int i = 0; i < g.steps.size(); ++i)
        value(kLqRow + i, 3, g.steps[i].lq);
    value(22, 2, g.flux);
    value(23, 2, g.backEmfConstant);
    value(24, 2, g.torqueConstant);
    value(25, 2, g.momentOfInertia);
    // Only a non-empty note replaces the fixed label at (25, 4).
    if (!g.inertiaNote.isEmpty())
        value(25, 4, g.inertiaNote, true);
    cells.append({MotorTable::Ratings, 0, 0, g.poles, false});
}

}  // namespace

QVector<MotorCell> motorConstantCells(const product::MotorGroupTable& groups, const QString& model)
{
    QVector<MotorCell> cells = fixedLabels();
    if (const product::MotorGroup* group = product::findMotorGroup(groups, model))
        appendGroup(cells, *group);
    return cells;
}

}  // namespace docs
