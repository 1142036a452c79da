/*
 * Parses the housing description JSON into Housing records and checks them against the drawing
 * table. parseHousings hands each top-level key to readHousing, whose Reader appends every fault
 * to a shared list as "KEY: path message", returns defaults on faults and keeps reading, so one
 * pass reports all faults of a housing. Shape checks run only when reading added no fault, and
 * only a housing with no fault at all enters the set. parseDrawingKeys takes keys from resource
 * paths, and crossCheck reports keys present in only one of the two sources.
 */
#include "housing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace drawings {

namespace {

// Reads one housing's members, collecting every fault under "KEY: path".
class Reader
{
public:
    // m_errors is not owned; the list must outlive the Reader.
    Reader(QString key, QStringList* errors) : m_key(std::move(key)), m_errors(errors) {}

    void fail(const QString& path, const QString& what) { *m_errors << m_key + ": " + path + ' ' + what; }

    QJsonObject object(const QJsonObject& parent, const QString& name)
    {
        const QJsonValue value = parent.value(name);
        if (!value.isObject())
            fail(name, value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not an object"));
        return value.toObject();
    }

    // A length: present and above zero.
    double length(const QJsonObject& parent, const QString& path, const QString& name)
    {
        const QJsonValue value = parent.value(name);
        if (!value.isDouble()) {
            fail(path + '.' + name, value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not a number"));
            // A non-number returns 0; a number at or below zero is reported but still returned.
            return 0;
        }
        if (value.toDouble() <= 0)
            fail(path + '.' + name, QStringLiteral("must be above zero"));
        return value.toDouble();
    }

    // A coordinate: present, any sign.
    double coordinate(const QJsonObject& parent, const QString& path, const QString& name)
    {
        const QJsonValue value = parent.value(name);
        if (!value.isDouble())
            fail(path + '.' + name, value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not a number"));
        return value.toDouble();
    }

    // An [x, y] position in plan; absent means the axis.
    QPointF offset(const QJsonObject& parent, const QString& path)
    {
        const QJsonValue value = parent.value(QStringLiteral("offset"));
        if (value.isUndefined())
            return {};
        // A present non-array gives an empty array, which fails the size check.
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
            fail(path + ".offset", QStringLiteral("needs two numbers"));
            return {};
        }
        return {pair[0].toDouble(), pair[1].toDouble()};
    }

    QString text(const QJsonObject& parent, const QString& path, const QString& name)
    {
        const QString value = parent.value(name).toString();
        // Absent, non-string and empty values are all reported as missing.
        if (value.isEmpty())
            fail(path + '.' + name, QStringLiteral("is missing"));
        return value;
    }

    Side side(const QJsonObject& parent, const QString& path)
    {
        static const QMap<QString, Side> sides = {{QStringLiteral("top"), Side::Top},
                                                  {QStringLiteral("left"), Side::Left},
                                                  {QStringLiteral("right"), Side::Right},
                                                  {QStringLiteral("front"), Side::Front},
                                                  {QStringLiteral("accumulator"), Side::Accumulator}};
        const QString name = parent.value(QStringLiteral("side")).toString();
        // An unknown or absent side is reported and Top is returned so reading can go on.
        if (!sides.contains(name))
            fail(path + ".side", QStringLiteral("\"%1\" is none of top, left, right, front, accumulator").arg(name));
        return sides.value(name, Side::Top);
    }

private:
    QString m_key;
    QStringList* m_errors;
};

Port readPort(Reader& r, const QJsonObject& parent, const QString& path, const QString& name, PortStyle style)
{
    // path doubles as the member name, so faults read as, e.g., "suction.height".
    const QJsonObject o = r.object(parent, path);
    Port port;
    port.name = name;
    port.style = style;
    // Tubes have an od and a size; sight glasses a diameter and no size.
    port.od = r.length(o, path, style == PortStyle::Tube ? QStringLiteral("od") : QStringLiteral("diameter"));
    if (style == PortStyle::Tube)
        port.size = r.text(o, path, QStringLiteral("size"));
    port.side = r.side(o, path);
    port.height = r.length(o, path, QStringLiteral("height"));
    // Only stub-like sides need a reach and only top and front use an offset; other ports keep the
    // defaults.
    if (port.side == Side::Left || port.side == Side::Right || port.side == Side::Front)
        port.reach = r.length(o, path, QStringLiteral("reach"));
    if (port.side == Side::Top || port.side == Side::Front)
        port.offset = r.offset(o, path);
    return port;
}

Feet readFeet(Reader& r, const QJsonObject& parent)
{
    const QJsonObject o = r.object(parent, QStringLiteral("feet"));
    Feet feet;
    // An unknown pattern is reported and leaves spacing and pcd at their defaults; hole and
    // thickness are still read.
    const QString pattern = o.value(QStringLiteral("pattern")).toString();
    if (pattern == QLatin1String("rectangle")) {
        feet.pattern = Feet::Rectangle;
        feet.spacingX = r.length(o, QStringLiteral("feet"), QStringLiteral("spacingX"));
        feet.spacingY = r.length(o, QStringLiteral("feet"), QStringLiteral("spacingY"));
    } else if (pattern == QLatin1String("triangle")) {
        feet.pattern = Feet::Triangle;
        feet.pcd = r.length(o, QStringLiteral("feet"), QStringLiteral("pcd"));
    } else {
        r.fail(QStringLiteral("feet.pattern"), QStringLiteral("\"%1\" is neither rectangle nor triangle").arg(pattern));
    }
    feet.hole = r.length(o, QStringLiteral("feet"), QStringLiteral("hole"));
    feet.thickness = r.length(o, QStringLiteral("feet"), QStringLiteral("thickness"));
    return feet;
}

TerminalBox readTerminal(Reader& r, const QJsonObject& parent)
{
    const QString path = QStringLiteral("terminal");
    const QJsonObject o = r.object(parent, path);
    TerminalBox box;
    box.side = r.side(o, path);
    // side() also accepts left, right and accumulator, so this narrows the terminal to front or
    // top.
    if (box.side != Side::Front && box.side != Side::Top)
        r.fail(path + ".side", QStringLiteral("must be front or top"));
    box.width = r.length(o, path, QStringLiteral("width"));
    box.height = r.length(o, path, QStringLiteral("height"));
    box.depth = r.length(o, path, QStringLiteral("depth"));
    // A front box is placed by its centre height, a top box by its plan offset.
    if (box.side == Side::Front)
        box.z = r.length(o, path, QStringLiteral("z"));
    else
        box.offset = r.offset(o, path);
    return box;
}

Accumulator readAccumulator(Reader& r, const QJsonObject& parent)
{
    const QString path = QStringLiteral("accumulator");
    const QJsonObject o = r.object(parent, path);
    Accumulator a;
    a.diameter = r.length(o, path, QStringLiteral("diameter"));
    a.height = r.length(o, path, QStringLiteral("height"));
    a.bottom = r.length(o, path, QStringLiteral("bottom"));
    // A coordinate may be negative, so the accumulator can stand on either side of the axis.
    a.offset = r.coordinate(o, path, QStringLiteral("offset"));
    a.inlet = r.length(o, path, QStringLiteral("inlet"));
    return a;
}

Tandem readTandem(Reader& r, const QJsonObject& parent)
{
    const QString path = QStringLiteral("tandem");
    const QJsonObject o = r.object(parent, path);
    Tandem t;
    t.spacing = r.length(o, path, QStringLiteral("spacing"));
    t.railHeight = r.length(o, path, QStringLiteral("railHeight"));
    t.railWidth = r.length(o, path, QStringLiteral("railWidth"));
    // The line between the shells: a size and a height, no side of its own.
    const QString linePath = QStringLiteral("tandem.oilEqualisation");
    // Only od, size and height are read; side, reach and offset keep their defaults.
    const QJsonObject line = r.object(o, QStringLiteral("oilEqualisation"));
    Port& oil = t.oilEqualisation;
    oil.name = QStringLiteral("Oil equalisation");
    oil.od = r.length(line, linePath, QStringLiteral("od"));
    oil.size = r.text(line, linePath, QStringLiteral("size"));
    oil.height = r.length(line, linePath, QStringLiteral("height"));
    return t;
}

std::optional<Port> readOptionalPort(Reader& r, const QJsonObject& o, const QString& path, PortStyle style)
{
    // An absent key gives no port; a sight glass has a fixed name, other ports read theirs from
    // the object before readPort checks it.
    if (!o.contains(path))
        return std::nullopt;
    const QString name = style == PortStyle::SightGlass
                             ? QStringLiteral("Oil sight glass")
                             : r.text(o.value(path).toObject(), path, QStringLiteral("name"));
    return readPort(r, o, path, name, style);
}

// Faults of a housing that reads well but cannot be drawn as described.
void checkShape(Reader& r, const Housing& h)
{
    const double radius = h.diameter / 2;
    // base is the top of the feet, plus the rail in a tandem; side ports must lie strictly between
    // it and the shell height.
    const double base = h.feet.thickness + (h.tandem ? h.tandem->railHeight : 0);
    QVector<std::pair<QString, const Port*>> ports = {{QStringLiteral("suction"), &h.suction},
                                                      {QStringLiteral("discharge"), &h.discharge}};
    if (h.injection)
        ports.append({QStringLiteral("injection"), &*h.injection});
    if (h.sightGlass)
        ports.append({QStringLiteral("sightGlass"), &*h.sightGlass});
    for (const auto& [path, port] : ports) {
        const bool onSide = port->side == Side::Left || port->side == Side::Right || port->side == Side::Front;
        if (onSide && (port->height <= base || port->height >= h.height))
            r.fail(path + ".height", QStringLiteral("lies outside the shell"));
        if (onSide && port->reach <= radius)
            r.fail(path + ".reach", QStringLiteral("ends inside the shell"));
        // A top port must rise above the shell and stand inside the radius; with a 120 diameter an
        // offset of (40, 50), length 64, is reported.
        if (port->side == Side::Top && (port->height <= h.height || QLineF({}, port->offset).length() >= radius))
            r.fail(path, QStringLiteral("does not stand on the top dome"));
        // A front port's x offset must stay within 75 % of the radius.
        if (port->side == Side::Front && std::abs(port->offset.x()) > 0.75 * radius)
            r.fail(path + ".offset", QStringLiteral("leaves the front of the shell"));
        if (port->side == Side::Accumulator && !h.accumulator)
            r.fail(path + ".side", QStringLiteral("names an accumulator the housing does not have"));
        // An accumulator port must rise above the accumulator's top.
        if (port->side == Side::Accumulator && h.accumulator
            && port->height <= h.accumulator->bottom + h.accumulator->height)
            r.fail(path + ".height", QStringLiteral("ends inside the accumulator"));
    }
    if (h.kind == Kind::Rotary && !h.accumulator)
        r.fail(QStringLiteral("accumulator"), QStringLiteral("is missing"));
    if (h.kind == Kind::Scroll && h.accumulator)
        r.fail(QStringLiteral("accumulator"), QStringLiteral("belongs to rotaries only"));
    if (h.tandem && h.tandem->spacing <= h.diameter)
        r.fail(QStringLiteral("tandem.spacing"), QStringLiteral("puts the shells into each other"));
    if (h.terminal.side == Side::Front && (h.terminal.z <= base || h.terminal.z >= h.height))
        r.fail(QStringLiteral("terminal.z"), QStringLiteral("lies outside the shell"));
    if (h.tandem && (h.tandem->oilEqualisation.height <= base || h.tandem->oilEqualisation.height >= h.height))
        r.fail(QStringLiteral("tandem.oilEqualisation.height"), QStringLiteral("lies outside the shells"));
}

Housing readHousing(const QString& key, const QJsonObject& o, QStringList* errors)
{
    Reader r(key, errors);
    // The list is shared across housings, so only faults added after this count belong to this
    // housing.
    const int faultsBefore = errors->size();
    Housing h;
    h.key = key;
    h.description = r.text(o, QStringLiteral("housing"), QStringLiteral("description"));
    const QString kind = o.value(QStringLiteral("kind")).toString();
    if (kind != QLatin1String("rotary") && kind != QLatin1String("scroll"))
        r.fail(QStringLiteral("kind"), QStringLiteral("\"%1\" is neither rotary nor scroll").arg(kind));
    // An invalid kind is reported and Scroll is used so reading can continue.
    h.kind = kind == QLatin1String("rotary") ? Kind::Rotary : Kind::Scroll;
    const QJsonObject shell = r.object(o, QStringLiteral("shell"));
    h.diameter = r.length(shell, QStringLiteral("shell"), QStringLiteral("diameter"));
    h.height = r.length(shell, QStringLiteral("shell"), QStringLiteral("height"));
    h.feet = readFeet(r, o);
    h.suction = readPort(r, o, QStringLiteral("suction"), QStringLiteral("Suction"), PortStyle::Tube);
    h.discharge = readPort(r, o, QStringLiteral("discharge"), QStringLiteral("Discharge"), PortStyle::Tube);
    h.injection = readOptionalPort(r, o, QStringLiteral("injection"), PortStyle::Tube);
    h.sightGlass = readOptionalPort(r, o, QStringLiteral("sightGlass"), PortStyle::SightGlass);
    h.terminal = readTerminal(r, o);
    if (o.contains(QStringLiteral("accumulator")))
        h.accumulator = readAccumulator(r, o);
    if (o.contains(QStringLiteral("tandem")))
        h.tandem = readTandem(r, o);
    if (errors->size() == faultsBefore)  // shape checks need every part read
        checkShape(r, h);
    return h;
}

}  // namespace

HousingSet parseHousings(const QByteArray& json)
{
    HousingSet set;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        set.errors << QStringLiteral("housing data: ") + parseError.errorString();
        return set;
    }
    const QJsonObject all = document.object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const int before = set.errors.size();
        // A non-object value reads as an empty object, so every required member is reported
        // missing.
        const Housing housing = readHousing(it.key(), it.value().toObject(), &set.errors);
        if (set.errors.size() == before)
            set.housings.insert(it.key(), housing);
    }
    return set;
}

QVector<DrawingKey> parseDrawingKeys(const QByteArray& json, QStringList* errors)
{
    QVector<DrawingKey> keys;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray()) {
        *errors << QStringLiteral("drawing table: not a JSON array");
        return keys;
    }
    // Capture 2 is the two or three capital letters before the first hyphen and must equal the
    // key; capture 1 is the file stem ending in _00, so a file AB-12_00.png under key AB yields
    // AB-12_00.
    static const QRegularExpression pathPattern(QStringLiteral("^:/png/waiguantu/(([A-Z]{2,3})-[^/]+_00)\\.png$"));
    for (const QJsonValue& entry : document.array()) {
        const QString key = entry.toObject().value(QStringLiteral("key")).toString();
        const QRegularExpressionMatch match =
            pathPattern.match(entry.toObject().value(QStringLiteral("path")).toString());
        if (!match.hasMatch() || match.captured(2) != key) {
            *errors << QStringLiteral("drawing table: the entry of \"%1\" names no drawing resource of its key").arg(key);
            continue;
        }
        keys.append({key, match.captured(1)});
    }
    return keys;
}

QStringList crossCheck(const HousingSet& housings, const QVector<DrawingKey>& keys)
{
    QStringList errors;
    QSet<QString> named;
    for (const DrawingKey& k : keys) {
        // Keys named twice in the table collapse into one; each direction of mismatch gives its
        // own fault.
        named.insert(k.key);
        if (!housings.housings.contains(k.key))
            errors << k.key + QStringLiteral(": the drawing table names this key, but no housing is described");
    }
    for (const QString& key : housings.housings.keys())
        if (!named.contains(key))
            errors << key + QStringLiteral(": a housing is described, but the drawing table has no such key");
    return errors;
}

}  // namespace drawings
