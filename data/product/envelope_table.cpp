/*
 * Turns the envelopes JSON into Envelope values and finds one by any of its keys. parseEnvelope
 * drives the other parsers: each line goes through parseLine, which uses parsePen and parsePoint,
 * and the axes object goes through parseAxes twice, once for "si" and once for "ip", each reading
 * two ranges with parseRange. Every reader throws FormatError on a wrong shape, so loadTable keeps
 * either every envelope or none.
 */
#include "data/product/envelope_table.h"

#include "data/product/product_json.h"

namespace product {

namespace {

using namespace product::json;

EnvelopePen parsePen(const QJsonObject& pen)
{
    // Only the names "solid", "dashed" and "dotted" are accepted; any other style name throws.
    const Qt::PenStyle style = choice<Qt::PenStyle>(
        pen, QStringLiteral("style"), {{"solid", Qt::SolidLine}, {"dashed", Qt::DashLine}, {"dotted", Qt::DotLine}});
    // The colour is kept as text and is not checked here; the width must be a whole number.
    return {text(pen, QStringLiteral("color")), style,
            integer(pen.value(QStringLiteral("width")), QStringLiteral("pen width"))};
}

EnvelopePoint parsePoint(const QJsonValue& value)
{
    // A vertex is written as [evaporating, condensing]; anything that is not a two-element array
    // has size 0 here and fails the check.
    const QJsonArray pair = value.toArray();
    require(pair.size() == 2, QStringLiteral("a vertex is not a pair of temperatures"));
    return {number(pair[0], QStringLiteral("an evaporating temperature")),
            number(pair[1], QStringLiteral("a condensing temperature"))};
}

EnvelopeLine parseLine(const QJsonObject& line)
{
    EnvelopeLine result;
    // An absent or null name leaves the line unnamed (empty text).
    result.name = optionalText(line, QStringLiteral("name"));
    result.pen = parsePen(object(line.value(QStringLiteral("pen")), QStringLiteral("pen")));
    for (const QJsonValue& point : array(line, QStringLiteral("points")))
        result.points.append(parsePoint(point));
    // A single vertex cannot be drawn as a line, so at least two are required.
    require(result.points.size() >= 2, QStringLiteral("a line has fewer than two vertices"));
    return result;
}

AxisRange parseRange(const QJsonObject& axes, const QString& key)
{
    const QJsonArray range = array(axes, key);
    require(range.size() == 2, QStringLiteral("axis range \"%1\" is not a pair").arg(key));
    // For [-30, 20] the range is minimum -30 and maximum 20; [20, 20] or [20, -30] fail the next
    // check because the minimum must be strictly smaller.
    const AxisRange result{number(range[0], key), number(range[1], key)};
    require(result.minimum < result.maximum, QStringLiteral("axis range \"%1\" is empty").arg(key));
    return result;
}

EnvelopeAxes parseAxes(const QJsonObject& axes, const QString& system)
{
    // Each unit system's object must hold both an "evaporating" and a "condensing" range.
    const QJsonObject ranges = object(axes.value(system), system);
    return {parseRange(ranges, QStringLiteral("evaporating")),
            parseRange(ranges, QStringLiteral("condensing"))};
}

Envelope parseEnvelope(const QJsonObject& entry)
{
    Envelope result;
    // The keys list must hold only texts and may not be empty, since findEnvelope matches on it
    // and the error messages below name the first key.
    result.keys = texts(entry, QStringLiteral("keys"));
    require(!result.keys.isEmpty(), QStringLiteral("an envelope has no key"));
    result.title = text(entry, QStringLiteral("title"));
    result.subtitle = text(entry, QStringLiteral("subtitle"));
    result.legendVisible = boolean(entry, QStringLiteral("legend"));
    for (const QJsonValue& line : array(entry, QStringLiteral("lines")))
        result.lines.append(parseLine(object(line, QStringLiteral("line"))));
    // Between one and six lines are accepted; the first is the outer boundary.
    require(!result.lines.isEmpty() && result.lines.size() <= 6,
            result.keys.first() + QStringLiteral(": an envelope needs 1 to 6 lines"));
    const QJsonObject axes = object(entry.value(QStringLiteral("axes")), QStringLiteral("axes"));
    result.si = parseAxes(axes, QStringLiteral("si"));
    result.ip = parseAxes(axes, QStringLiteral("ip"));
    const QJsonObject ticks = object(entry.value(QStringLiteral("ticks")), QStringLiteral("ticks"));
    result.evaporatingTicks = integer(ticks.value(QStringLiteral("evaporating")), QStringLiteral("tick count"));
    result.condensingTicks = integer(ticks.value(QStringLiteral("condensing")), QStringLiteral("tick count"));
    // Fewer than two ticks would leave an axis without a start and an end mark.
    require(result.evaporatingTicks >= 2 && result.condensingTicks >= 2,
            result.keys.first() + QStringLiteral(": an axis needs at least two ticks"));
    return result;
}

}  // namespace

bool EnvelopeLine::isClosed() const
{
    // The vertices are compared with exact floating-point equality; a two-vertex line whose ends
    // coincide still counts as open.
    return points.size() > 2 && points.first().evaporating == points.last().evaporating
           && points.first().condensing == points.last().condensing;
}

EnvelopeTable loadEnvelopeTable(const QString& path)
{
    return loadTable<Envelope>(path, "envelopes", parseEnvelope);
}

const Envelope* findEnvelope(const EnvelopeTable& table, const QString& key)
{
    // A key listed by two envelopes selects the earlier one in file order.
    for (const Envelope& envelope : table) {
        if (envelope.keys.contains(key))
            return &envelope;
    }
    return nullptr;
}

}  // namespace product
