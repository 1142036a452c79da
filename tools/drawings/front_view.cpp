// The front view: shells, base, accumulator, connections and terminal boxes
// as seen from the front; heights from the mounting plane stacked on both
// sides, the diameter across the shell and the reaches of the side
// connections below the base.

#include "dimensions.h"
#include "views.h"

#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

// A height to dimension: its value and the paper point the extension leaves from.
struct Height {
    // z is the model height written as the value; point is already in paper coordinates.
    double z;
    QPointF point;
};

// A horizontal distance to dimension below the base.
struct Reach {
    // from and to are paper points; value is the model length written on the line, not a length
    // measured between the points.
    QPointF from, to;
    double value;
};

// Inherits ViewContext privately (the class default) together with its constructors.
class FrontView : ViewContext
{
public:
    using ViewContext::ViewContext;

    // Outlines come first and the three dimension passes last, each pass reading parts and the
    // housing independently.
    void draw()
    {
        drawBase();
        if (h.accumulator)
            drawAccumulator(*h.accumulator);
        for (double axis : parts.shells)
            drawShell(axis);
        if (h.tandem)
            drawOilLine(h.tandem->oilEqualisation);
        for (double axis : parts.shells)
            drawTerminal(axis);
        for (const PlacedPort& placed : parts.ports)
            drawPort(placed);
        drawCentreLines();
        dimensionHeights();
        dimensionDiameter();
        dimensionReaches();
    }

private:
    bool isHeader(const PlacedPort& placed) const
    {
        // In a tandem, suction and discharge are drawn as headers shared by both shells rather
        // than as stubs on each shell.
        return h.tandem && (placed.role == Role::Suction || placed.role == Role::Discharge);
    }

    // ---- outline ----

    void drawBase()
    {
        const Feet& feet = h.feet;
        // Tandem: a rail across the whole rail length, one foot plate per shell spanning 0.84 of
        // the diameter on top of it, and hole centres at rail height.
        if (h.tandem) {
            const double half = parts.railLength() / 2, rail = h.tandem->railHeight;
            s.rect(Pen::Outline, box(-half, 0, half, rail), colour::steel);
            for (double axis : parts.shells)
                s.rect(Pen::Outline, box(axis - 0.42 * h.diameter, rail, axis + 0.42 * h.diameter, rail + feet.thickness),
                       colour::steel);
            holeCentres({-feet.spacingX / 2, feet.spacingX / 2}, rail);
            return;
        }
        // Triangle feet lie on a pitch circle at 30° from the view plane, so they appear at
        // ±pcd/2·cos 30°; a pcd of 200 gives ±86.6.
        const double holeX = feet.pattern == Feet::Rectangle ? feet.spacingX / 2 : feet.pcd / 2 * std::cos(M_PI / 6);
        const double edge = feet.pattern == Feet::Rectangle ? kPlateEdge : lugRadius(feet);
        s.rect(Pen::Outline, box(-holeX - edge, 0, holeX + edge, feet.thickness), colour::steel);
        holeCentres({-holeX, holeX}, feet.thickness);
    }

    void holeCentres(const QVector<double>& xs, double top)
    {
        // Each hole's centre line reaches 2 mm beyond the plate at both ends.
        for (double x : xs)
            s.line(Pen::Centre, map(x, 0) + QPointF(0, 2), map(x, top) - QPointF(0, 2));
    }

    void drawShell(double axis)
    {
        const double zb = parts.shellBase(), zt = h.height, dome = parts.domeHeight();
        PathBuilder outline;
        // Straight sides up to the start of the dome, then two cubic quarter arcs meeting at the
        // apex; kBezier sets the control points.
        outline.moveTo(map(axis - r, zb))
            .lineTo(map(axis - r, zt - dome))
            .cubicTo(map(axis - r, zt - dome + kBezier * dome), map(axis - kBezier * r, zt), map(axis, zt))
            .cubicTo(map(axis + kBezier * r, zt), map(axis + r, zt - dome + kBezier * dome), map(axis + r, zt - dome))
            .lineTo(map(axis + r, zb))
            .close();
        s.path(Pen::Outline, outline, colour::shell);
        s.line(Pen::Thin, map(axis - r, zt - dome), map(axis + r, zt - dome));
        // Seam lines at the start of the dome and 6 % of the diameter above the shell base.
        s.line(Pen::Thin, map(axis - r, zb + 0.06 * h.diameter), map(axis + r, zb + 0.06 * h.diameter));
    }

    void drawAccumulator(const Accumulator& a)
    {
        const double x = a.offset, half = a.diameter / 2, bottom = a.bottom, top = a.bottom + a.height;
        // wall is the shell side facing the accumulator, 1 mm inside the radius; the inlet tube
        // rises from the lower dome to the inlet height and runs across to it.
        const double dome = 0.22 * a.diameter, wall = x < 0 ? -r + 1 : r - 1;
        s.tube({map(x, bottom + dome / 2), map(x, a.inlet), map(wall, a.inlet)}, map.length(h.suction.od * 0.9));
        PathBuilder body;
        body.moveTo(map(x - half, bottom + dome))
            .lineTo(map(x - half, top - dome))
            .cubicTo(map(x - half, top - dome + kBezier * dome), map(x - kBezier * half, top), map(x, top))
            .cubicTo(map(x + kBezier * half, top), map(x + half, top - dome + kBezier * dome), map(x + half, top - dome))
            .lineTo(map(x + half, bottom + dome))
            .cubicTo(map(x + half, bottom + dome - kBezier * dome), map(x + kBezier * half, bottom), map(x, bottom))
            .cubicTo(map(x - kBezier * half, bottom), map(x - half, bottom + dome - kBezier * dome),
                     map(x - half, bottom + dome))
            .close();
        s.path(Pen::Outline, body, colour::shell);
        // A clamp at half the accumulator's height: a bracket from its inner side to the shell
        // wall and a strap 12 mm high, 1.5 mm wider than the body each side.
        const double band = bottom + 0.5 * a.height;
        const double inner = x < 0 ? x + half : x - half;
        s.rect(Pen::Outline, box(inner, band - 4, wall, band + 4), colour::steel);
        s.rect(Pen::Outline, box(x - half - 1.5, band - 6, x + half + 1.5, band + 6), colour::steel);
    }

    void drawOilLine(const Port& oil)
    {
        // The oil line spans the gap between the facing walls of the two shells, 1 mm inside each,
        // with a socket at both ends.
        const double from = parts.shells[0] + r - 1, to = parts.shells[1] - r + 1;
        const double socket = socketLength(oil.od);
        s.tube({map(from, oil.height), map(to, oil.height)}, map.length(oil.od));
        for (double x : {from, to - socket})
            s.rect(Pen::Outline, box(x, oil.height - oil.od * 0.62, x + socket, oil.height + oil.od * 0.62),
                   colour::copper);
        s.line(Pen::Centre, map(from, oil.height), map(to, oil.height));
    }

    void drawTerminal(double axis)
    {
        const TerminalBox& t = h.terminal;
        if (t.side == Side::Top) {
            // A top box starts 3 mm below the dome surface at its x offset and rises height + 3
            // from there.
            const double x = axis + t.offset.x(), base = parts.domeSurface(t.offset.x()) - 3;
            s.rect(Pen::Outline, box(x - t.width / 2, base, x + t.width / 2, base + 3 + t.height), colour::box,
                   map.length(3));
            return;
        }
        // A front box gets a neck below the face, 24 % of its width and 10 % of its height, then
        // the face and four screw circles inset 7 model mm from its corners.
        const QRectF face = box(axis - t.width / 2, t.z - t.height / 2, axis + t.width / 2, t.z + t.height / 2);
        s.rect(Pen::Outline, box(axis - t.width * 0.12, t.z - t.height / 2 - t.height * 0.1, axis + t.width * 0.12,
                                 t.z - t.height / 2),
               colour::steel);
        s.rect(Pen::Outline, face, colour::box, map.length(4));
        const double inset = map.length(7);
        for (const QPointF& corner : {face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight()}) {
            const QPointF towardsCentre((face.center().x() > corner.x() ? 1 : -1) * inset,
                                        (face.center().y() > corner.y() ? 1 : -1) * inset);
            s.circle(Pen::Thin, corner + towardsCentre, 0.7, colour::white);
        }
    }

    void drawPort(const PlacedPort& placed)
    {
        if (placed.role == Role::OilEqualisation)
            return;  // drawn with the shells
        if (isHeader(placed)) {
            // Header roles replace the per-port drawing entirely.
            placed.role == Role::Suction ? drawSuctionHeader(placed) : drawDischargeHeader(placed.port);
            return;
        }
        const Port& p = placed.port;
        // Side ports get a horizontal stub, front ports an end-on circle, top and accumulator
        // ports an upright tube standing 2 mm below the surface it rises from.
        switch (p.side) {
        case Side::Left:
        case Side::Right:
            drawSideStub(p, placed.axis, p.side == Side::Left ? -1 : 1);
            break;
        case Side::Front:
            drawEndOn(p, map(placed.axis + p.offset.x(), p.height));
            break;
        case Side::Top:
            drawUpright(p, placed.axis + p.offset.x(), parts.domeSurface(p.offset.x()) - 2);
            break;
        case Side::Accumulator:
            // readHousing reports an accumulator port on a housing without an accumulator, and
            // parseHousings keeps no housing with faults; this dereference relies on that check.
            drawUpright(p, h.accumulator->offset, h.accumulator->bottom + h.accumulator->height - 2);
            break;
        }
    }

    void drawSideStub(const Port& p, double axis, int dir)
    {
        // dir is −1 for the left side and +1 for the right; the stub starts 1 mm inside the shell
        // wall and ends reach from the axis.
        const double z = p.height, wall = axis + dir * (r - 1), end = axis + dir * p.reach;
        if (p.style == PortStyle::SightGlass) {
            // A sight glass is a steel body 0.9 od high ending in a 6 mm glass; a tube ends in a
            // socket 1.24 od high.
            const double glass = 6;
            s.rect(Pen::Outline, box(wall, z - p.od * 0.45, end - dir * glass, z + p.od * 0.45), colour::steel);
            s.rect(Pen::Outline, box(end - dir * glass, z - p.od / 2, end, z + p.od / 2), colour::glass);
        } else {
            const double socket = socketLength(p.od);
            s.tube({map(wall, z), map(end - dir * socket, z)}, map.length(p.od));
            s.rect(Pen::Outline, box(end - dir * socket, z - p.od * 0.62, end, z + p.od * 0.62), colour::copper);
        }
        // The centre line starts 4 mm inside the wall and runs kOvershoot paper mm past the end.
        s.line(Pen::Centre, map(wall - dir * 4, z), map(end, z) + QPointF(dir * kOvershoot, 0));
    }

    void drawEndOn(const Port& p, QPointF centre)
    {
        // Sight glass: a 5 mm steel ring around the glass; tube: a socket of 1.24 od with a bore
        // of 0.8 od.
        const double outer = map.length(p.style == PortStyle::SightGlass ? p.od / 2 + 5 : p.od * 0.62);
        const double inner = map.length(p.style == PortStyle::SightGlass ? p.od / 2 : p.od * 0.4);
        s.circle(Pen::Outline, centre, outer, p.style == PortStyle::SightGlass ? colour::steel : colour::copper);
        s.circle(Pen::Thin, centre, inner, p.style == PortStyle::SightGlass ? colour::glass : colour::white);
        s.line(Pen::Centre, centre - QPointF(outer + 2, 0), centre + QPointF(outer + 2, 0));
        s.line(Pen::Centre, centre - QPointF(0, outer + 2), centre + QPointF(0, outer + 2));
    }

    void drawUpright(const Port& p, double x, double base)
    {
        const double socket = socketLength(p.od);
        // The tube reaches the socket, whose top is the port height.
        s.tube({map(x, base), map(x, p.height - socket)}, map.length(p.od));
        s.rect(Pen::Outline, box(x - p.od * 0.62, p.height - socket, x + p.od * 0.62, p.height), colour::copper);
        s.line(Pen::Centre, map(x, base), map(x, p.height) - QPointF(0, kOvershoot));
    }

    // A tandem's suction header runs in front of both shells from the inlet
    // to the far shell; the branches into the shells point away from the viewer.
    void drawSuctionHeader(const PlacedPort& placed)
    {
        const Port& p = placed.port;
        const int dir = p.side == Side::Left ? -1 : 1;
        // far is the inlet's axis mirrored about x = 0; the header runs from the inlet socket to
        // it, with a circle at each shell axis for the branches seen end-on.
        const double end = placed.axis + dir * p.reach, far = -placed.axis, socket = socketLength(p.od);
        s.tube({map(end - dir * socket, p.height), map(far, p.height)}, map.length(p.od));
        s.rect(Pen::Outline, box(end - dir * socket, p.height - p.od * 0.62, end, p.height + p.od * 0.62),
               colour::copper);
        for (double axis : parts.shells)
            s.circle(Pen::Outline, map(axis, p.height), map.length(p.od / 2), colour::copper);
        s.line(Pen::Centre, map(far, p.height) - QPointF(dir * kOvershoot, 0), map(end, p.height) + QPointF(dir * kOvershoot, 0));
    }

    // A tandem's discharge: a stub from each dome into a header, one outlet in the middle.
    void drawDischargeHeader(const Port& p)
    {
        // Stubs rise from each dome, 2 mm below its surface at the dome's centre, to the header,
        // and the single outlet stands on the header at x = 0.
        const double header = parts.dischargeHeader(), base = parts.domeSurface(0) - 2;
        const double left = parts.shells[0], right = parts.shells[1];
        s.tube({map(left, base), map(left, header), map(right, header), map(right, base)}, map.length(p.od));
        drawUpright(p, 0, header);
    }

    void drawCentreLines()
    {
        // bottom() of the extent is its largest z, used here as the top of the centre lines.
        const double top = parts.frontExtent().bottom();
        for (double axis : parts.shells)
            s.line(Pen::Centre, map(axis, 0) + QPointF(0, kOvershoot), map(axis, top) - QPointF(0, kOvershoot));
        if (h.accumulator)
            s.line(Pen::Centre, map(h.accumulator->offset, 0) + QPointF(0, kOvershoot),
                   map(h.accumulator->offset, h.accumulator->bottom + h.accumulator->height) - QPointF(0, kOvershoot));
    }

    // ---- dimensions ----

    // Heights from the mounting plane, stacked on the side the feature lies on.
    void dimensionHeights()
    {
        QVector<Height> left, right;
        collectHeights(left, right);
        const QRectF extent = parts.frontExtent();
        // The first vertical line on each side is one kStep outside the front extent.
        const double xRight = map(extent.right(), 0).x() + dim::kStep;
        const double xLeft = map(extent.left(), 0).x() - dim::kStep;
        stack(right, xRight, +1, map(extent.right(), 0));
        stack(left, xLeft, -1, map(extent.left(), 0));
    }

    void collectHeights(QVector<Height>& left, QVector<Height>& right) const
    {
        // A height within 0.5 mm of one already collected on either side is dropped, so the first
        // side to add it keeps it.
        auto add = [&](QVector<Height>& side, double z, QPointF point) {
            for (const QVector<Height>* list : {&left, &right})
                for (const Height& known : *list)
                    if (std::abs(known.z - z) < 0.5)
                        return;
            side.append({z, point});
        };
        // The right-hand stack first, so that a height found on both sides is
        // dimensioned on the right.
        const double outer = parts.shells.last();
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            const double x = placed.axis;
            if (placed.role == Role::OilEqualisation)
                continue;  // dimensioned in the gap between the shells
            if (isHeader(placed) && placed.role == Role::Discharge)
                add(right, p.height, map(p.od * 0.62, p.height));
            else if (p.side == Side::Right)
                add(right, p.height, map(x + p.reach, p.height));
            else if (p.side == Side::Front)
                add(right, p.height, map(x + p.offset.x(), p.height) + QPointF(map.length(p.od * 0.62), 0));
            else if (p.side == Side::Top)
                add(right, p.height, map(x + p.offset.x() + p.od * 0.62, p.height));
        }
        const TerminalBox& t = h.terminal;
        if (t.side == Side::Front)
            add(right, t.z, map(outer + t.width / 2, t.z));
        // The overall height, taken at the apex of the outermost shell.
        add(right, h.height, map(outer, h.height));
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            if (placed.role == Role::OilEqualisation)
                continue;
            if (p.side == Side::Left)
                add(left, p.height, map(placed.axis - p.reach, p.height));
            else if (p.side == Side::Accumulator)
                add(left, p.height, map(h.accumulator->offset - p.od * 0.62, p.height));
        }
    }

    void stack(QVector<Height> heights, double firstLine, int dir, QPointF base)
    {
        // Sorted upward so the lowest height lies on the innermost line; heights 120, 350 and 80
        // give 80 on the first line, 120 one step out, 350 two steps out.
        std::sort(heights.begin(), heights.end(), [](const Height& a, const Height& b) { return a.z < b.z; });
        for (int i = 0; i < heights.size(); ++i) {
            const double x = firstLine + dir * i * dim::kStep;
            // Each dimension runs from the feature to the extent's edge on the mounting plane.
            dim::vertical(s, heights[i].point, base, x, mm(heights[i].z));
        }
    }

    // The diameter across the shell, at a height no front part covers.
    void dimensionDiameter()
    {
        const double axis = parts.shells.first(), zb = parts.shellBase(), zt = h.height - parts.domeHeight();
        // Fractions of the cylinder between shell base and dome, tried in this order; with zb = 30
        // and zt = 330 the first tried is 264. If all are covered, no diameter is drawn.
        for (double fraction : {0.78, 0.62, 0.45, 0.3, 0.88}) {
            const double z = zb + fraction * (zt - zb);
            if (coveredInFront(axis, z))
                continue;
            // The dimension line lies at the same height, so the value is written across the
            // shell.
            dim::horizontal(s, map(axis - r, z), map(axis + r, z), map(0, z).y(), QStringLiteral("Ø") + mm(h.diameter));
            return;
        }
    }

    bool coveredInFront(double axis, double z) const
    {
        // Five divided by map.scale, the clearance margin in model units.
        const double margin = 5 / map.scale;  // paper mm of clearance for the value
        auto covers = [&](double centre, double halfHeight) { return std::abs(centre - z) < halfHeight + margin; };
        // A front terminal covers its face plus the neck below it.
        if (h.terminal.side == Side::Front && covers(h.terminal.z, h.terminal.height / 2 + h.terminal.height * 0.1))
            return true;
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            // Front ports on this shell and a tandem's suction header, which crosses both shells;
            // the margin is added to the full od rather than the radius.
            const bool inFront = (p.side == Side::Front && placed.axis == axis) || (isHeader(placed) && placed.role == Role::Suction);
            if (inFront && covers(p.height, p.od))
                return true;
        }
        return false;
    }

    // Reaches of the side connections from their shell axis, the
    // accumulator's offset and a tandem's axis distance, in rows below the base.
    void dimensionReaches()
    {
        QVector<Reach> left, right, single;
        for (const PlacedPort& placed : parts.ports) {
            const Port& p = placed.port;
            if (!placed.first)
                continue;  // a tandem's second shell mirrors the first
            const QPointF axis = map(placed.axis, 0);
            if (p.side == Side::Left)
                left.append({map(placed.axis - p.reach, p.height - p.od / 2), axis, p.reach});
            else if (p.side == Side::Right)
                right.append({axis, map(placed.axis + p.reach, p.height - p.od / 2), p.reach});
        }
        if (h.accumulator)
            left.append({map(h.accumulator->offset, h.accumulator->bottom), map(0, 0), std::abs(h.accumulator->offset)});
        if (h.tandem)
            single.append({map(parts.shells[0], 0), map(parts.shells[1], 0), h.tandem->spacing});
        auto byValue = [](const Reach& a, const Reach& b) { return a.value < b.value; };
        std::sort(left.begin(), left.end(), byValue);
        std::sort(right.begin(), right.end(), byValue);
        // Rows start kStep + 2 below the mounting plane; left and right share rows, each sorted so
        // the shortest lies nearest the base.
        double y = map(0, 0).y() + dim::kStep + 2;
        for (int row = 0; row < std::max(left.size(), right.size()); ++row, y += dim::kStep) {
            if (row < left.size())
                dim::horizontal(s, left[row].from, left[row].to, y, mm(left[row].value));
            if (row < right.size())
                dim::horizontal(s, right[row].from, right[row].to, y, mm(right[row].value));
        }
        // Unpaired rows follow the last shared row, continuing y from where that loop stopped.
        for (const Reach& reach : single) {
            dim::horizontal(s, reach.from, reach.to, y, mm(reach.value));
            y += dim::kStep;
        }
        if (h.tandem)
            dimensionOilLine(h.tandem->oilEqualisation);
    }

    void dimensionOilLine(const Port& oil)
    {
        const QPointF centre = map(0, oil.height);
        dim::vertical(s, centre + QPointF(0, map.length(oil.od / 2)), map(0, 0), centre.x() + map.length(r * 0.35),
                      mm(oil.height));
    }
};

}  // namespace

void drawFrontView(SvgSheet& sheet, const Parts& parts, const ViewMap& map)
{
    // A fresh FrontView is built for each call, so no state is carried between drawings.
    FrontView(sheet, parts, map).draw();
}

}  // namespace drawings
