/*
 * Turns the statuses of result lines into messages for the user, using the "selection" translation
 * context. It gives notices about the property library, each one issued once per key, and a single
 * hint for the first condition error.
 */
#include "selection/notices.h"

#include <QCoreApplication>

namespace selection {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("selection", text);
}

QString refrigerantOf(const ResultLine& line)
{
    return line.record.text(data::col::Refrigerant);
}

}  // namespace

QVector<Notice> evaluationNotices(const std::vector<ResultLine>& lines, const Evaluator& evaluator)
{
    QVector<Notice> notices;
    // Keeps only the first notice for each key: one library notice in all, and one refusal notice
    // for each refrigerant.
    const auto add = [&notices](const QString& key, const QString& text) {
        for (const Notice& n : notices)
            if (n.key == key)
                return;
        notices.push_back({key, text});
    };
    for (const ResultLine& line : lines) {
        switch (line.evaluation.status) {
        case EvaluationStatus::LibraryNotLoaded:
            add(QStringLiteral("library"),
                tr("物性库无法从%1加载：%2\n冷量、COP和质量流量无法计算。")
                    .arg(evaluator.libraryDirectory(), evaluator.libraryError()));
            break;
        case EvaluationStatus::FluidRefused:
            add(QStringLiteral("refused:") + refrigerantOf(line),
                tr("物性库不接受制冷剂%1：其冷量、COP和质量流量无法计算。").arg(refrigerantOf(line)));
            break;
        default:
            break;
        }
    }
    return notices;
}

QString conditionHint(const std::vector<ResultLine>& lines)
{
    // The first line with a condition status gives the hint and ends the search; with no such
    // line, the hint is empty.
    for (const ResultLine& line : lines) {
        switch (line.evaluation.status) {
        case EvaluationStatus::EvaporatingNotBelowCondensing:
            return tr("蒸发温度必须低于冷凝温度。");
        case EvaluationStatus::EvaporatingOutOfRange:
            return tr("蒸发温度超出%1的物性范围。").arg(refrigerantOf(line));
        case EvaluationStatus::CondensingOutOfRange:
            return tr("冷凝温度超出%1的物性范围。").arg(refrigerantOf(line));
        default:
            break;
        }
    }
    return {};
}

}  // namespace selection
