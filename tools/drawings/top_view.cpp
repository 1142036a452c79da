// The top view: feet or rails with the mounting holes, shells, accumulator,
// connections and terminal boxes seen from above; the hole pattern, the
// connection offsets and the overall width and depth dimensioned; a row of
// balloons in front numbering the connections of the table.

#include "dimensions.h"
#include "views.h"

#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

// A balloon waiting to be placed: its table number and the paper point its leader goes to.
struct Callout {
    int number;
    QPointF feature;  // paper
};

class TopView : ViewContext
{
public:
    using ViewContext::ViewContext;

    // Elements paint in the order they are added, so feet and the accumulator come first and the
    // shells cover them. Ports and terminal boxes lie on top of the shells, and centre lines lie
    // over all of these. Dimensions and balloons come last because they read the plan extent and
    // reserve their text boxes.
    void draw()
    {
        drawFeet();
        // The accumulator's bracket runs to just inside the shell wall, and the shell circle drawn
        // next covers that end.
        if (h.accumulator)
            drawAccumulator(*h.accumulator);
        for (double axis : parts.shells)
            s.circle(Pen::Outline, map(axis, 0), map.length(r), colour::shell);
        if (h.tandem)
            drawOilLine(h.tandem->oilEqualisation);
        for (const PlacedPort& placed : parts.ports)
            drawPort(placed);
        for (double axis : parts.shells)
            drawTerminal(axis);
        drawCentreLines();
        dimensionAbove();
        dimensionRight();
        holeLeader();
        balloons();
    }

private:
    // Triangle: three holes on the pitch circle, 120° apart with the first at +y, the back. A
    // pitch circle of 100 gives (0, 50), (−43.3, −25) and (43.3, −25). Rectangle: the four
    // corners, back left first. holeLeader relies on first() being one of the back holes.
    QVector<QPointF> holes() const
    {
        const Feet& f = h.feet;
        if (f.pattern == Feet::Triangle) {
            QVector<QPointF> points;
            for (double degrees : {90.0, 210.0, 330.0}) {
                const double a = degrees * M_PI / 180;
                points.append({f.pcd / 2 * std::cos(a), f.pcd / 2 * std::sin(a)});
            }
            return points;
        }
        const double x = f.spacingX / 2, y = f.spacingY / 2;
        return {{-x, y}, {x, y}, {-x, -y}, {x, -y}};  // back left first
    }

    // ---- outline ----

    void drawFeet()
    {
        const Feet& f = h.feet;
        if (h.tandem) {
            // A tandem stands on two rails along x at ±spacingY/2, each railWidth wide and
            // railLength long, whatever the hole pattern.
            const double half = parts.railLength() / 2, w = h.tandem->railWidth / 2;
            for (double y : {f.spacingY / 2, -f.spacingY / 2})
                s.rect(Pen::Outline, box(-half, y - w, half, y + w), colour::steel);
        } else if (f.pattern == Feet::Rectangle) {
            // The plate reaches kPlateEdge beyond the hole centres on every side, with corners
            // rounded by 6 model mm.
            const double x = f.spacingX / 2 + kPlateEdge, y = f.spacingY / 2 + kPlateEdge;
            s.rect(Pen::Outline, box(-x, -y, x, y), colour::steel, map.length(6));
        } else {
            // Lugs come before the ring and the pitch circle, so the ring, 6 wider than the shell,
            // covers their inner ends.
            for (const QPointF& hole : holes())
                drawLug(hole, lugRadius(f));
            s.circle(Pen::Outline, map(0, 0), map.length(r + 6), colour::steel);
            s.circle(Pen::Centre, map(0, 0), map.length(f.pcd / 2));
        }
        // Holes are drawn over every kind of foot: a white disc crossed by centre lines that reach
        // 2 paper mm past its rim.
        for (const QPointF& hole : holes()) {
            const QPointF c = map(hole.x(), hole.y());
            const double radius = map.length(f.hole / 2);
            s.circle(Pen::Outline, c, radius, colour::white);
            s.line(Pen::Centre, c - QPointF(radius + 2, 0), c + QPointF(radius + 2, 0));
            s.line(Pen::Centre, c - QPointF(0, radius + 2), c + QPointF(0, radius + 2));
        }
    }

    // A mounting lug from the plate's centre out to a hole, rounded about the hole.
    void drawLug(QPointF hole, double radius)
    {
        // The band is 2 × radius wide from the plate centre out to the hole and ends in a half
        // circle about the hole. That half circle is built from two cubic quarter arcs whose
        // handles are scaled by kBezier. A hole at the origin would give zero length, and the
        // division would have no direction.
        const double length = std::hypot(hole.x(), hole.y());
        const QPointF dir = hole / length, across(-dir.y(), dir.x());
        auto at = [&](QPointF p) { return map(p.x(), p.y()); };
        const QPointF a = hole + across * radius, tip = hole + dir * radius, b = hole - across * radius;
        PathBuilder lug;
        lug.moveTo(at(across * radius))
            .lineTo(at(a))
            .cubicTo(at(a + dir * kBezier * radius), at(tip + across * kBezier * radius), at(tip))
            .cubicTo(at(tip - across * kBezier * radius), at(b + dir * kBezier * radius), at(b))
            .lineTo(at(-across * radius))
            .close();
        s.path(Pen::Outline, lug, colour::steel);
    }

    void drawAccumulator(const Accumulator& a)
    {
        // inner is the accumulator's edge nearest the shell: offset −200 with diameter 100 gives
        // −150. The bracket runs from there, 8 model mm deep, to 1 inside the shell wall so that
        // no gap shows.
        const double half = a.diameter / 2, inner = a.offset < 0 ? a.offset + half : a.offset - half;
        const double wall = a.offset < 0 ? -r + 1 : r - 1;
        s.rect(Pen::Outline, box(inner, -4, wall, 4), colour::steel);
        // A steel ring 1.5 larger than the accumulator, then its shell on top.
        s.circle(Pen::Outline, map(a.offset, 0), map.length(half + 1.5), colour::steel);
        s.circle(Pen::Outline, map(a.offset, 0), map.length(half), colour::shell);
    }

    void drawOilLine(const Port& oil)
    {
        // A straight tube at y 0 from 1 inside the first shell's wall to 1 inside the second's, so
        // a tandem needs at least two shells.
        s.tube({map(parts.shells[0] + r - 1, 0), map(parts.shells[1] - r + 1, 0)}, map.length(oil.od));
    }

    void drawPort(const PlacedPort& placed)
    {
        const Port& p = placed.port;
        // The oil line was drawn whole in draw(), so the per-shell oil ports add nothing here.
        if (placed.role == Role::OilEqualisation)
            return;
        // On a tandem, suction and discharge are drawn as headers instead of per-shell stubs.
        if (h.tandem && placed.role == Role::Suction)
            return drawSuctionHeader(placed);
        if (h.tandem && placed.role == Role::Discharge)
            return drawDischargeHeader(p);
        switch (p.side) {
        case Side::Left:
        case Side::Right: {
            // Side stubs run along x, from 1 inside the wall out to the port's reach.
            const int dir = p.side == Side::Left ? -1 : 1;
            drawStub(p, {placed.axis + dir * (r - 1), 0}, {placed.axis + dir * p.reach, 0});
            break;
        }
        case Side::Front: {
            const double x = p.offset.x();
            // A front stub starts where the line x = offset meets the circle, 1 inside it. With
            // radius 100 and x 60 it starts at y −(80 − 1) = −79.
            drawStub(p, {placed.axis + x, -(std::sqrt(r * r - x * x) - 1)}, {placed.axis + x, -p.reach});
            break;
        }
        case Side::Top:
            drawEndOn(p, map(placed.axis + p.offset.x(), p.offset.y()));
            break;
        case Side::Accumulator:
            drawEndOn(p, map(h.accumulator->offset, 0));
            break;
        }
    }

    // A horizontal stub from the wall to its end, seen from above.
    void drawStub(const Port& p, QPointF wall, QPointF end)
    {
        // band draws a rectangle of the given width centred on a segment. Wall and end must
        // differ, or the unit vector is undefined.
        const QPointF unit = (end - wall) / std::hypot(end.x() - wall.x(), end.y() - wall.y());
        const QPointF across(-unit.y(), unit.x());
        auto band = [&](QPointF from, QPointF to, double width, const QString& fill) {
            const QPointF side = across * (width / 2);
            s.polyline(Pen::Outline, {map(from.x() + side.x(), from.y() + side.y()), map(to.x() + side.x(), to.y() + side.y()),
                                      map(to.x() - side.x(), to.y() - side.y()), map(from.x() - side.x(), from.y() - side.y())},
                       true, fill);
        };
        // A sight glass is a steel body with its last 6 mm in glass. Other ports are a tube up to
        // the socket, then a socket 1.24 × od wide.
        if (p.style == PortStyle::SightGlass) {
            band(wall, end - unit * 6, p.od * 0.9, colour::steel);
            band(end - unit * 6, end, p.od, colour::glass);
        } else {
            const QPointF socketStart = end - unit * socketLength(p.od);
            s.tube({map(wall.x(), wall.y()), map(socketStart.x(), socketStart.y())}, map.length(p.od));
            band(socketStart, end, p.od * 1.24, colour::copper);
        }
        // The centre line goes past the end by kOvershoot. The unit's y is negated because the map
        // turns model y upwards into paper y downwards.
        s.line(Pen::Centre, map(wall.x(), wall.y()), map(end.x(), end.y()) + QPointF(unit.x(), -unit.y()) * kOvershoot);
    }

    void drawEndOn(const Port& p, QPointF centre)
    {
        // Seen end on, a connection is a copper disc of 1.24 × od diameter, matching the socket
        // width, with a white bore of 0.8 × od.
        s.circle(Pen::Outline, centre, map.length(p.od * 0.62), colour::copper);
        s.circle(Pen::Thin, centre, map.length(p.od * 0.4), colour::white);
    }

    void drawSuctionHeader(const PlacedPort& placed)
    {
        const Port& p = placed.port;
        const int dir = p.side == Side::Left ? -1 : 1;
        // The header runs from the socket start along y to x = −axis, the mirror of the port's
        // shell, then back to the wall line. A second branch joins the port's own shell. With axis
        // 150, dir +1 and reach 250, the header starts at 400 minus the socket length and runs to
        // −150.
        const double y = parts.suctionHeader(), end = placed.axis + dir * p.reach, socket = socketLength(p.od);
        const double far = -placed.axis, wall = -(r - 1);
        s.tube({map(end - dir * socket, y), map(far, y), map(far, wall)}, map.length(p.od));
        s.tube({map(placed.axis, y), map(placed.axis, wall)}, map.length(p.od));
        s.rect(Pen::Outline, box(end - dir * socket, y - p.od * 0.62, end, y + p.od * 0.62), colour::copper);
        // The centre line spans the whole header, overshooting at both the mirrored end and the
        // socket end.
        s.line(Pen::Centre, map(far, y) - QPointF(dir * kOvershoot, 0), map(end, y) + QPointF(dir * kOvershoot, 0));
    }

    void drawDischargeHeader(const Port& p)
    {
        // The header joins the first two shells at the port's y, with a copper riser circle over
        // each axis and the connection seen end on at x 0.
        const double y = p.offset.y();
        s.tube({map(parts.shells[0], y), map(parts.shells[1], y)}, map.length(p.od));
        for (double axis : parts.shells)
            s.circle(Pen::Outline, map(axis, y), map.length(p.od / 2), colour::copper);
        drawEndOn(p, map(0, y));
    }

    void drawTerminal(double axis)
    {
        const TerminalBox& t = h.terminal;
        // A front box spans from 8 inside the shell's front out to the box's depth beyond it,
        // centred on the axis.
        if (t.side == Side::Front) {
            s.rect(Pen::Outline, box(axis - t.width / 2, -(r + t.depth), axis + t.width / 2, -(r - 8)), colour::box,
                   map.length(3));
            return;
        }
        // Any other side: a box centred at the offset from the shell's axis.
        const QPointF c(axis + t.offset.x(), t.offset.y());
        s.rect(Pen::Outline, box(c.x() - t.width / 2, c.y() - t.depth / 2, c.x() + t.width / 2, c.y() + t.depth / 2),
               colour::box, map.length(3));
    }

    void drawCentreLines()
    {
        // One horizontal line spans all shells, with a vertical line through each shell and
        // through the accumulator.
        const double left = parts.shells.first() - r, right = parts.shells.last() + r;
        s.line(Pen::Centre, map(left, 0) - QPointF(kOvershoot, 0), map(right, 0) + QPointF(kOvershoot, 0));
        for (double axis : parts.shells)
            s.line(Pen::Centre, map(axis, r) - QPointF(0, kOvershoot), map(axis, -r) + QPointF(0, kOvershoot));
        if (h.accumulator) {
            const Accumulator& a = *h.accumulator;
            s.line(Pen::Centre, map(a.offset, a.diameter / 2) - QPointF(0, kOvershoot),
                   map(a.offset, -a.diameter / 2) + QPointF(0, kOvershoot));
        }
    }

    // ---- dimensions ----

    // The paper points of the outline that are farthest out in plan.
    QVector<QPointF> outlinePoints() const
    {
        // The coordinates are model millimetres, not paper ones, and callers map them. Only the
        // extremes are used, so points that never win are harmless.
        QVector<QPointF> points;
        for (double axis : parts.shells)
            points << QPointF(axis - r, 0) << QPointF(axis + r, 0) << QPointF(axis, r) << QPointF(axis, -r);
        const Feet& f = h.feet;
        if (f.pattern == Feet::Rectangle) {
            // Rails or plate edges give the corners for a rectangle pattern; otherwise the lug
            // tips count.
            const double x = h.tandem ? parts.railLength() / 2 : f.spacingX / 2 + kPlateEdge;
            const double y = f.spacingY / 2 + (h.tandem ? h.tandem->railWidth / 2 : kPlateEdge);
            points << QPointF(-x, y) << QPointF(x, y) << QPointF(-x, -y) << QPointF(x, -y);
        } else {
            for (const QPointF& hole : holes())
                points << hole + hole / std::hypot(hole.x(), hole.y()) * lugRadius(f);
        }
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            if (p.side == Side::Left)
                points << QPointF(placed.axis - p.reach, h.tandem && placed.role == Role::Suction ? parts.suctionHeader() : 0);
            else if (p.side == Side::Right)
                points << QPointF(placed.axis + p.reach, h.tandem && placed.role == Role::Suction ? parts.suctionHeader() : 0);
            else if (p.side == Side::Front)
                points << QPointF(placed.axis + p.offset.x(), -p.reach);
        }
        if (h.accumulator)
            points << QPointF(h.accumulator->offset + (h.accumulator->offset < 0 ? -1 : 1) * h.accumulator->diameter / 2, 0);
        const TerminalBox& t = h.terminal;
        if (t.side == Side::Front)
            points << QPointF(parts.shells.first(), -(r + t.depth));
        if (h.tandem)
            points << QPointF(0, parts.suctionHeader() - h.suction.od * 0.62);
        return points;
    }

    // Paper y runs downwards, so the model extent's bottom, its largest y, maps to the paper top.
    double paperTop() const { return map(0, parts.planExtent().bottom()).y(); }
    double paperRight() const { return map(parts.planExtent().right(), 0).x(); }
    double paperLeft() const { return map(parts.planExtent().left(), 0).x(); }
    double paperBottom() const { return map(0, parts.planExtent().top()).y(); }

    void dimensionAbove()
    {
        // Dimension rows are stacked outwards from the view's top edge, each kStep further.
        double y = paperTop() - dim::kStep;
        const Feet& f = h.feet;
        if (f.pattern == Feet::Rectangle) {
            // Measured at the back holes' rims, so the extension lines start at the holes. Only
            // the rectangle pattern, tandem rails included, gets this dimension.
            const double hy = f.spacingY / 2 + f.hole / 2;
            dim::horizontal(s, map(-f.spacingX / 2, hy), map(f.spacingX / 2, hy), y, mm(f.spacingX));
            y -= dim::kStep;
        }
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            // Only first instances of offset top ports get a dimension, from the axis at the
            // shell's back to the port's far edge. Near-central offsets under 0.5 and a tandem's
            // central discharge are skipped.
            if (p.side != Side::Top || !placed.first || std::abs(p.offset.x()) < 0.5 || (h.tandem && placed.role == Role::Discharge))
                continue;
            dim::horizontal(s, map(placed.axis, r), map(placed.axis + p.offset.x(), p.offset.y() + p.od * 0.62), y,
                            mm(std::abs(p.offset.x())));
            y -= dim::kStep;
        }
        const QVector<QPointF> points = outlinePoints();
        const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                       [](QPointF a, QPointF b) { return a.x() < b.x(); });
        // The overall width is taken between the leftmost and rightmost outline points, rounded to
        // whole millimetres.
        dim::horizontal(s, map(left->x(), left->y()), map(right->x(), right->y()), y,
                        mm(std::round(right->x() - left->x())));
    }

    void dimensionRight()
    {
        // Rows are stacked rightwards from the view's right edge.
        double x = paperRight() + dim::kStep;
        const Feet& f = h.feet;
        if (f.pattern == Feet::Rectangle) {
            const double hx = f.spacingX / 2 + f.hole / 2;
            dim::vertical(s, map(hx, f.spacingY / 2), map(hx, -f.spacingY / 2), x, mm(f.spacingY));
            x += dim::kStep;
        }
        const QVector<QPointF> points = outlinePoints();
        const auto [front, back] = std::minmax_element(points.begin(), points.end(),
                                                       [](QPointF a, QPointF b) { return a.y() < b.y(); });
        // The depth runs from the back, the largest y, to the front; the map puts the back higher
        // on paper.
        dim::vertical(s, map(back->x(), back->y()), map(front->x(), front->y()), x, mm(std::round(back->y() - front->y())));
    }

    void holeLeader()
    {
        const Feet& f = h.feet;
        const QPointF hole = holes().first();
        // The leader leaves the first, back hole at its rim in the up-left direction, towards the
        // text placed above and left of the view.
        const QPointF edge = hole + QPointF(-1, 1) / std::sqrt(2.0) * (f.hole / 2);
        const QString text = f.pattern == Feet::Rectangle
                                 ? QStringLiteral("4× Ø%1").arg(mm(f.hole))
                                 : QStringLiteral("3× Ø%1 on PCD Ø%2").arg(mm(f.hole), mm(f.pcd));
        dim::leader(s, map(edge.x(), edge.y()), QPointF(paperLeft() - 3, paperTop() - 3), text, false);
    }

    // One balloon per table row, in a row in front of the view.
    void balloons()
    {
        QVector<Callout> callouts;
        // Only first instances get balloons, so the mirrored tandem repeats are not numbered
        // twice.
        for (const PlacedPort& placed : parts.ports)
            if (placed.first)
                callouts.append({placed.item, map(featureOf(placed).x(), featureOf(placed).y())});
        const TerminalBox& t = h.terminal;
        // The terminal balloon points at the first shell's box: its front face, or the centre at
        // its offset.
        const QPointF terminal = t.side == Side::Front ? QPointF(parts.shells.first(), -(r + t.depth))
                                                       : QPointF(parts.shells.first() + t.offset.x(), t.offset.y());
        callouts.append({parts.terminalItem, map(terminal.x(), terminal.y())});
        // Sorting by paper x lets the row be pushed right from left to right.
        std::sort(callouts.begin(), callouts.end(), [](const Callout& a, const Callout& b) {
            return a.feature.x() < b.feature.x();
        });
        const double gap = 2 * dim::kBalloonRadius + 2.5;
        QVector<double> xs;
        double pushed = 0;
        for (const Callout& c : callouts) {
            // Each balloon sits over its feature or is pushed right to keep the gap. With a gap of
            // 10.5 and features at 100, 105, 200, xs are 100, 110.5, 200. The push is 5.5 and the
            // shift −1.83.
            xs.append(xs.isEmpty() ? c.feature.x() : std::max(c.feature.x(), xs.last() + gap));
            pushed += xs.last() - c.feature.x();
        }
        // Centre the row again on the features it was pushed away from.
        const double shift = -pushed / callouts.size();
        // The row lies 12 paper mm below the view.
        const double y = paperBottom() + 12;
        for (int i = 0; i < callouts.size(); ++i)
            dim::balloon(s, callouts[i].feature, QPointF(xs[i] + shift, y), callouts[i].number);
    }

    // The model point each balloon's leader aims at, matching where drawPort draws the connection.
    // The oil line points at the origin, and a tandem's discharge at its end-on centre.
    QPointF featureOf(const PlacedPort& placed) const
    {
        const Port& p = placed.port;
        if (placed.role == Role::OilEqualisation)
            return {0, 0};
        if (h.tandem && placed.role == Role::Discharge)
            return {0, p.offset.y()};
        const int dir = p.side == Side::Left ? -1 : 1;
        switch (p.side) {
        case Side::Left:
        case Side::Right:
            return {placed.axis + dir * p.reach, h.tandem && placed.role == Role::Suction ? parts.suctionHeader() : 0};
        case Side::Front:
            return {placed.axis + p.offset.x(), -p.reach};
        case Side::Top:
            return {placed.axis + p.offset.x(), p.offset.y()};
        case Side::Accumulator:
            return {h.accumulator->offset, 0};
        }
        // Reached only for a side outside the listed ones.
        return {};
    }
};

}  // namespace

void drawTopView(SvgSheet& sheet, const Parts& parts, const ViewMap& map)
{
    // A TopView lives for this one call and keeps nothing afterwards.
    TopView(sheet, parts, map).draw();
}

}  // namespace drawings
