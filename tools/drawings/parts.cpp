/*
 * Turns a Housing into what the views draw. That means the shell axes (one at x 0, or two at ±
 * half the tandem spacing), every port with its role, the axis it belongs to and its number in the
 * connection table, and the terminal box's number. Parts keeps a pointer to the housing, so the
 * housing must outlive it. Its methods derive heights from the shell and dome. The front extent
 * covers x and z and the plan extent covers x and y in model millimetres, both before scaling.
 */
#include "parts.h"

#include "svg_sheet.h"

#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

// For the right shell of a tandem: left and right swap, and an x offset changes sign.
Port mirrored(Port port)
{
    if (port.side == Side::Left)
        port.side = Side::Right;
    else if (port.side == Side::Right)
        port.side = Side::Left;
    port.offset.setX(-port.offset.x());
    return port;
}

QString glassSize(const Port& port)
{
    return QStringLiteral("Ø%1 glass").arg(mm(port.od));
}

// Grows the rectangle (left/top = minimum, right/bottom = maximum) to hold the span.
void include(QRectF& r, double x0, double x1, double v0, double v1)
{
    // Each span may be given in either order; only its minimum and maximum matter.
    r.setLeft(std::min({r.left(), x0, x1}));
    r.setRight(std::max({r.right(), x0, x1}));
    r.setTop(std::min({r.top(), v0, v1}));
    r.setBottom(std::max({r.bottom(), v0, v1}));
}

}  // namespace

double socketLength(double od)
{
    // Never shorter than 8 mm. An od of 12 gives 9.6; an od of 6 gives 8.
    return std::max(od * 0.8, 8.0);
}

QString tubeSize(const Port& port)
{
    return QStringLiteral("Ø%1 (%2)").arg(mm(port.od), port.size);
}

Parts placeParts(const Housing& h)
{
    Parts parts;
    parts.housing = &h;
    // A single shell gives half = 0, so every axis below collapses to 0.
    const double half = h.tandem ? h.tandem->spacing / 2 : 0;
    parts.shells = h.tandem ? QVector<double>{-half, half} : QVector<double>{0};

    // Items are numbered in the order added: suction, discharge, injection, oil equalisation,
    // sight glass, then the terminal box. A tandem with injection gives 1 to 5, with no sight
    // glass.
    int number = 0;
    auto addItem = [&](const QString& name, const QString& size) {
        parts.items.append({++number, name, size});
        return number;
    };
    auto addOnce = [&](const Port& port, Role role, double axis) {
        // The item size is always a tube size, because these ports are tubes.
        parts.ports.append({port, role, axis, addItem(port.name, tubeSize(port)), true});
    };
    // Ports every shell of a tandem carries, the right shell's mirrored.
    auto addPerShell = [&](const Port& port, Role role) {
        const QString size = port.style == PortStyle::Tube ? tubeSize(port) : glassSize(port);
        const int item = addItem(h.tandem ? port.name + QStringLiteral(" (2×)") : port.name, size);
        // The left (or only) shell's port carries true and the mirrored copy false; the copy
        // shares the item number, so the table lists it once as "(2×)".
        parts.ports.append({port, role, -half, item, true});
        if (h.tandem)
            parts.ports.append({mirrored(port), role, half, item, false});
    };

    // The suction joins at the shell on the side it leaves from; discharge and oil equalisation
    // sit on the middle axis.
    addOnce(h.suction, Role::Suction, h.suction.side == Side::Left ? -half : half);
    addOnce(h.discharge, Role::Discharge, 0);
    if (h.injection)
        addPerShell(*h.injection, Role::Injection);
    if (h.tandem)
        addOnce(h.tandem->oilEqualisation, Role::OilEqualisation, 0);
    if (h.sightGlass)
        addPerShell(*h.sightGlass, Role::SightGlass);
    const TerminalBox& box = h.terminal;
    parts.terminalItem = addItem(h.tandem ? QStringLiteral("Terminal box (2×)") : QStringLiteral("Terminal box"),
                                 QStringLiteral("%1 × %2 × %3").arg(mm(box.width), mm(box.height), mm(box.depth)));
    return parts;
}

double Parts::shellBase() const
{
    // Tandem shells stand on the rails as well as the base plate.
    return housing->feet.thickness + (housing->tandem ? housing->tandem->railHeight : 0);
}

double Parts::domeHeight() const
{
    // A 200 mm scroll shell has a 40 mm dome; a rotary of the same size has 32 mm.
    return housing->diameter * (housing->kind == Kind::Rotary ? 0.16 : 0.2);
}

double Parts::domeSurface(double dx) const
{
    // u is |dx| over radius(), capped at 1. The dome is treated as a quarter ellipse: dx 0 gives
    // the full height, and dx at or beyond the radius gives height − domeHeight().
    const double u = std::min(std::abs(dx) / radius(), 1.0);
    return housing->height - domeHeight() + domeHeight() * std::sqrt(1 - u * u);
}

double Parts::dischargeHeader() const
{
    // Halfway between the dome top and the discharge stub end.
    return (housing->height + housing->discharge.height) / 2;
}

double Parts::suctionHeader() const
{
    // A y in front of the shells: their radius plus 1.5 suction diameters toward the viewer.
    return -(radius() + housing->suction.od * 1.5);
}

double Parts::railLength() const
{
    return housing->feet.spacingX + 2 * kPlateEdge;
}

QRectF Parts::frontExtent() const
{
    const Housing& h = *housing;
    const double r = radius();
    // Starts as a zero-width span at x 0, from the mounting plane to the dome top.
    QRectF e(QPointF(0, 0), QPointF(0, h.height));
    for (double axis : shells)
        include(e, axis - r, axis + r, 0, h.height);
    const Feet& feet = h.feet;
    const double plateHalf = feet.pattern == Feet::Rectangle ? feet.spacingX / 2 + kPlateEdge
                                                             : feet.pcd / 2 * std::cos(M_PI / 6) + lugRadius(feet);
    include(e, -plateHalf, plateHalf, 0, 0);
    for (const PlacedPort& placed : ports) {
        const Port& p = placed.port;
        const double x = placed.axis;
        if (p.side == Side::Left)
            include(e, x - p.reach, x, p.height, p.height);
        else if (p.side == Side::Right)
            include(e, x, x + p.reach, p.height, p.height);
        else if (p.side == Side::Top)
            include(e, x + p.offset.x(), x + p.offset.x(), 0, p.height);
        else if (p.side == Side::Accumulator)
            include(e, h.accumulator->offset, h.accumulator->offset, 0, p.height);
    }
    if (h.accumulator)
        include(e, h.accumulator->offset - h.accumulator->diameter / 2, h.accumulator->offset + h.accumulator->diameter / 2,
                0, 0);
    const TerminalBox& box = h.terminal;
    if (box.side == Side::Top)
        include(e, box.offset.x() - box.width / 2, box.offset.x() + box.width / 2, 0,
                domeSurface(box.offset.x()) + box.height);
    return e;
}

QRectF Parts::planExtent() const
{
    const Housing& h = *housing;
    const double r = radius();
    // Starts as the shell circle's y range at x 0; y is negative toward the viewer.
    QRectF e(QPointF(0, -r), QPointF(0, r));
    for (double axis : shells)
        include(e, axis - r, axis + r, -r, r);
    const Feet& feet = h.feet;
    if (feet.pattern == Feet::Rectangle) {
        const double hx = feet.spacingX / 2 + kPlateEdge;
        // Tandem rails widen the span by half a rail width; otherwise by the plate edge.
        const double hy = feet.spacingY / 2 + (h.tandem ? h.tandem->railWidth / 2 : kPlateEdge);
        include(e, -hx, hx, -hy, hy);
    } else {
        const double reach = feet.pcd / 2 + lugRadius(feet);
        // A square around the whole pitch circle plus a lug.
        include(e, -reach, reach, -reach, reach);
    }
    for (const PlacedPort& placed : ports) {
        const Port& p = placed.port;
        if (p.side == Side::Left)
            include(e, placed.axis - p.reach, placed.axis, 0, 0);
        else if (p.side == Side::Right)
            include(e, placed.axis, placed.axis + p.reach, 0, 0);
        else if (p.side == Side::Front)
            include(e, placed.axis + p.offset.x(), placed.axis + p.offset.x(), -p.reach, 0);
    }
    if (h.tandem)
        include(e, 0, 0, suctionHeader() - h.suction.od, 0);
    if (h.accumulator)
        include(e, h.accumulator->offset - h.accumulator->diameter / 2, 0, -h.accumulator->diameter / 2,
                h.accumulator->diameter / 2);
    const TerminalBox& box = h.terminal;
    for (double axis : shells) {
        // Each shell carries a box. On the front it reaches from the shell axis out past the wall
        // by its depth; on top it is centred on its plan offset.
        if (box.side == Side::Front)
            include(e, axis - box.width / 2, axis + box.width / 2, -(r + box.depth), 0);
        else
            include(e, axis + box.offset.x() - box.width / 2, axis + box.offset.x() + box.width / 2,
                    box.offset.y() - box.depth / 2, box.offset.y() + box.depth / 2);
    }
    return e;
}

}  // namespace drawings
