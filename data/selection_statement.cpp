/*
 * Builds the parameterised SELECT for a search of the Performance table from the selection
 * criteria. selectionStatement asks each criterion in a fixed order whether it restricts anything
 * and, if so, has ClauseWriter add its clause and bound values; supplyClause, voltageClause and
 * capacityClause pick among several clause forms. ClauseWriter joins the clauses with "and" and
 * makes sure the FACTOR ='0' condition appears in the final statement. When nothing restricts, the
 * plain FACTOR ='0' statement is returned.
 */
#include "data/selection_statement.h"

#include "data/performance_record.h"

namespace data {

namespace {

const QString kAll = QStringLiteral("All");
const QString kListable = QStringLiteral("and FACTOR ='0'");

// Collects the clauses of the WHERE part in order. The first clause is
// written without "and ", every later one with it; "?" stands for a bound
// value and is kept apart from the text that follows it.
class ClauseWriter
{
public:
    // Each "?" in the text needs one entry in values, in the same order, since the values are
    // appended in call order.
    void clause(const QString& text, const QVariantList& values = {}, bool listableOnly = false)
    {
        if (m_count++ > 0)
            append(QStringLiteral("and "));
        append(text);
        if (listableOnly)
            append(kListable);
        // A clause that is itself FACTOR ='0' counts the same as one written with the listable
        // guard.
        m_listableOnly = m_listableOnly || listableOnly || text == QStringLiteral("FACTOR ='0'");
        m_values += values;
    }
    bool isEmpty() const { return m_count == 0; }
    // Records that may not be listed stay out whatever the clauses are.
    Statement statement()
    {
        // Appended only when no clause carried the guard, so the condition is written once.
        if (!m_listableOnly)
            append(kListable);
        return {QStringLiteral("select * from Performance WHERE ") + m_text, m_values};
    }

private:
    void append(const QString& piece)
    {
        // A bound "?" followed directly by text would run into it, so a blank goes between: "REF =
        // ?" then "and " gives "REF = ? and ".
        if (m_text.endsWith(QLatin1Char('?')) && !piece.startsWith(QLatin1Char(' ')))
            m_text += QLatin1Char(' ');
        m_text += piece;
    }

    QString m_text;
    QVariantList m_values;
    int m_count = 0;
    bool m_listableOnly = false;
};

bool restricts(const QString& choice)
{
    // "All" is the only value that means no restriction; an empty text still restricts.
    return choice != kAll;
}

// The supply clauses, written only for a definite speed kind.
void supplyClause(ClauseWriter& w, const SelectionCriteria& c)
{
    const bool fixedOnly = c.fixedSpeed && !c.variableSpeed;
    const bool variableOnly = c.variableSpeed && !c.fixedSpeed;
    // With no supply chosen, only a variable-speed-only search adds the FACTOR ='0' clause.
    if (c.supply.isEmpty() || c.supply == kAll) {
        if (variableOnly)
            w.clause(QStringLiteral("FACTOR ='0'"));
    } else if (fixedOnly) {
        // For fixed-speed-only searches the supply is compared with the FREQUENCY column.
        w.clause(QStringLiteral("FREQUENCY = ?"), {c.supply});
    } else if (variableOnly && (c.supply == QStringLiteral("AC") || c.supply == QStringLiteral("DC"))) {
        // AC is stored as kind 2 and DC as kind 3; other supply texts for variable speed add
        // nothing.
        w.clause(QStringLiteral("定频变频 = ?"), {c.supply == QStringLiteral("AC") ? QStringLiteral("2") : QStringLiteral("3")},
                 true);
    }
}

void voltageClause(ClauseWriter& w, const QString& voltage)
{
    // A voltage with "~" is a whole range and is matched exactly.
    if (voltage.contains(QLatin1Char('~')))
        w.clause(QStringLiteral("POWERRANGE = ?"), {voltage});
    else if (voltage.contains(QLatin1Char('C')))
        w.clause(QStringLiteral("Power = ?"), {voltage}, true);
    else if (voltage == QStringLiteral("200"))
        w.clause(QStringLiteral("POWERRANGE in  ('105~220','190~380','200~220','200')"), {}, true);
    else
        w.clause(QStringLiteral("POWERRANGE like ?"), {QString(QLatin1Char('%') + voltage + QLatin1Char('%'))}, true);
}

void capacityClause(ClauseWriter& w, const SelectionCriteria& c)
{
    // The low and high bounds bind both "?" of whichever window clause is chosen.
    const QVariantList window = {c.capacityLow, c.capacityHigh};
    if (c.capacityFilter && !c.heating) {
        // For a heat-producing application the window applies to the heat-pump cooling column
        // instead of the rated capacity.
        if (isHeatProducingField(c.application))
            w.clause(QStringLiteral("热泵制冷量 >= ? and 热泵制冷量 <= ?"), window);
        else
            w.clause(QStringLiteral("额定冷量 >= ? and 额定冷量 <= ?"), window);
    } else if (c.capacityFilter) {
        // When heating is chosen the window applies to the rated capacity and the record must have
        // a heat-pump cooling capacity.
        w.clause(QStringLiteral("额定冷量 >= ? and 额定冷量 <= ? and 热泵制冷量 >0"), window);
    } else if (c.heating) {
        // Written first, the clause keeps a leading blank.
        w.clause(w.isEmpty() ? QStringLiteral(" 热泵制冷量 >0") : QStringLiteral("热泵制冷量 >0"));
    }
}

bool restrictsNothing(const SelectionCriteria& c)
{
    // Only the criteria named here are checked; a supply counts as chosen unless it is empty or
    // "All".
    return !restricts(c.application) && !restricts(c.compressorType) && !restricts(c.refrigerant)
        && !restricts(c.voltage) && !restricts(c.phase) && (c.supply.isEmpty() || c.supply == kAll)
        && !c.capacityFilter && c.fixedSpeed == c.variableSpeed;
}

}  // namespace

CapacityWindow capacityWindow(double capacityW, double tolerancePercent)
{
    // With 10000 W and 10 % the window is "9000.000000" to "11000.000000".
    return {QString::number((100.0 - tolerancePercent) / 100.0 * capacityW, 'f', 6),
            QString::number((tolerancePercent + 100.0) / 100.0 * capacityW, 'f', 6)};
}

Statement selectionStatement(const SelectionCriteria& c)
{
    const Statement unrestricted{QStringLiteral("select * from Performance WHERE FACTOR ='0'"), {}};
    // Returned early so the common unrestricted search skips the clause building.
    if (restrictsNothing(c))
        return unrestricted;

    ClauseWriter w;
    if (restricts(c.application))
        w.clause(QStringLiteral("领域 = ?"), {c.application}, true);
    if (restricts(c.refrigerant))
        w.clause(QStringLiteral("REF = ?"), {c.refrigerant}, true);
    // A fixed-speed-only search keeps kind 1; a variable-speed-only search keeps every kind above
    // 1.
    if (c.fixedSpeed && !c.variableSpeed)
        w.clause(QStringLiteral("定频变频 = ?"), {QStringLiteral("1")}, true);
    if (c.variableSpeed && !c.fixedSpeed)
        w.clause(QStringLiteral("定频变频 > ?"), {QStringLiteral("1")}, true);
    supplyClause(w, c);
    if (restricts(c.phase))
        w.clause(QStringLiteral("PHASE = ?"), {c.phase}, true);
    if (restricts(c.voltage))
        voltageClause(w, c.voltage);
    if (restricts(c.compressorType))
        w.clause(QStringLiteral("CompType = ?"), {c.compressorType}, true);
    capacityClause(w, c);

    // A supply chosen while both or neither speed kind is ticked writes no
    // clause; with nothing else chosen the search then lists everything.
    return w.isEmpty() ? unrestricted : w.statement();
}

}  // namespace data
