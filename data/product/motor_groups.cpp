/*
 * Turns the motor-groups JSON into MotorGroup values and finds the group of a model. parseGroup
 * reads every constant as text, with parseStep for each inductance step, and enforces the counts
 * of models and steps. After loadTable succeeds, loadMotorGroupTable rejects the whole table when
 * modelsUnique finds a model in more than one place, so findMotorGroup can never have two groups
 * to choose between.
 */
#include "data/product/motor_groups.h"

#include "data/product/product_json.h"

#include <QSet>

namespace product {

namespace {

using namespace product::json;

InductanceStep parseStep(const QJsonObject& step)
{
    // All three step values are required texts; numbers in the JSON are rejected rather than
    // converted.
    return {text(step, QStringLiteral("current")), text(step, QStringLiteral("ld")),
            text(step, QStringLiteral("lq"))};
}

MotorGroup parseGroup(const QJsonObject& group)
{
    MotorGroup result;
    result.models = texts(group, QStringLiteral("models"));
    // Between one and four model names are accepted.
    require(!result.models.isEmpty() && result.models.size() <= 4,
            QStringLiteral("a motor group needs 1 to 4 models"));
    result.series = text(group, QStringLiteral("series"));
    result.speedRange = text(group, QStringLiteral("speedRange"));
    result.resistance = text(group, QStringLiteral("resistance"));
    for (const QJsonValue& step : array(group, QStringLiteral("steps")))
        result.steps.append(parseStep(object(step, QStringLiteral("step"))));
    // Between three and eight current steps are accepted.
    require(result.steps.size() >= 3 && result.steps.size() <= 8,
            result.models.first() + QStringLiteral(": a motor group needs 3 to 8 current steps"));
    result.flux = text(group, QStringLiteral("flux"));
    result.backEmfConstant = text(group, QStringLiteral("ke"));
    result.torqueConstant = text(group, QStringLiteral("kt"));
    result.momentOfInertia = text(group, QStringLiteral("inertia"));
    // Only the inertia note may be absent or null; every other constant is required.
    result.inertiaNote = optionalText(group, QStringLiteral("inertiaNote"));
    result.demagnetisationCurrent = text(group, QStringLiteral("demagnetisationCurrent"));
    result.demagnetisationCondition = text(group, QStringLiteral("demagnetisationCondition"));
    result.poles = text(group, QStringLiteral("poles"));
    return result;
}

bool modelsUnique(const MotorGroupTable& table)
{
    // One set spans all groups, so a name repeated inside a single group fails as well as one
    // shared by two groups.
    QSet<QString> seen;
    for (const MotorGroup& group : table) {
        for (const QString& model : group.models) {
            if (seen.contains(model))
                return false;
            seen.insert(model);
        }
    }
    return true;
}

}  // namespace

MotorGroupTable loadMotorGroupTable(const QString& path)
{
    MotorGroupTable table = loadTable<MotorGroup>(path, "motor groups", parseGroup);
    // A table that already failed to load is empty and passes this check, returning empty as it
    // is.
    if (!modelsUnique(table)) {
        qDebug().noquote() << "Product table motor groups unusable (" + path + "): a model is in two groups";
        return {};
    }
    return table;
}

const MotorGroup* findMotorGroup(const MotorGroupTable& table, const QString& model)
{
    // Exact comparison of the model name, so a name differing only in case finds nothing.
    for (const MotorGroup& group : table) {
        if (group.models.contains(model))
            return &group;
    }
    return nullptr;
}

}  // namespace product
