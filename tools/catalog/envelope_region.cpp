/*
 * Tests whether a point (evaporating, condensing) lies inside an envelope's permitted region, or
 * how far outside it lies, and uses this to mark performance-table cells. The region is the union
 * of the envelope's closed lines. insideRegion runs an even-odd test on each closed line.
 * condensingDistance measures the vertical gap to the nearest boundary segment that spans the
 * evaporating temperature. cellsOutside applies kGridTolerance to that distance for every grid
 * point.
 */
#include "tools/catalog/envelope_region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace catalog {

namespace {

using product::EnvelopeLine;
using product::EnvelopePoint;

// Absolute tolerance in temperature units, used both for collinearity and for bounding-box checks.
constexpr double kOnBoundary = 1e-9;

// A point is on the segment when the cross product of (b−a) and (p−a) is near zero and p lies
// within the segment's bounding box, widened by the tolerance.
bool onSegment(const EnvelopePoint& a, const EnvelopePoint& b, double x, double y)
{
    const double cross = (b.evaporating - a.evaporating) * (y - a.condensing)
                         - (b.condensing - a.condensing) * (x - a.evaporating);
    return std::abs(cross) <= kOnBoundary && x >= std::min(a.evaporating, b.evaporating) - kOnBoundary
           && x <= std::max(a.evaporating, b.evaporating) + kOnBoundary
           && y >= std::min(a.condensing, b.condensing) - kOnBoundary
           && y <= std::max(a.condensing, b.condensing) + kOnBoundary;
}

// Even-odd crossing test with the boundary counted inside.
bool insidePolygon(const EnvelopeLine& line, double x, double y)
{
    // j trails i by one vertex and starts at the last one, so the edge from the last point back to
    // the first is also tested.
    bool inside = false;
    const auto& p = line.points;
    for (int i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Points on any edge return true immediately, so boundary points count as inside
        // regardless of the parity computed so far.
        if (onSegment(p[j], p[i], x, y))
            return true;
        // The strict '>' test means a horizontal edge never straddles, so the division below never
        // has a zero denominator.
        const bool straddles = (p[i].condensing > y) != (p[j].condensing > y);
        if (straddles) {
            const double crossing = p[j].evaporating + (y - p[j].condensing)
                                    * (p[i].evaporating - p[j].evaporating)
                                    / (p[i].condensing - p[j].condensing);
            if (x < crossing)
                inside = !inside;
        }
    }
    return inside;
}

// Vertical distance from (x, y) to the segment a–b, infinite when the
// segment does not span x.
double verticalDistance(const EnvelopePoint& a, const EnvelopePoint& b, double x, double y)
{
    const double low = std::min(a.evaporating, b.evaporating);
    const double high = std::max(a.evaporating, b.evaporating);
    if (x < low || x > high)
        return std::numeric_limits<double>::infinity();
    // A vertical segment at exactly x gives zero inside its span, otherwise the gap to its nearer
    // end.
    if (high == low) {
        const double bottom = std::min(a.condensing, b.condensing);
        const double top = std::max(a.condensing, b.condensing);
        return y < bottom ? bottom - y : (y > top ? y - top : 0.0);
    }
    const double edge = a.condensing + (x - a.evaporating) * (b.condensing - a.condensing)
                                           / (b.evaporating - a.evaporating);
    return std::abs(y - edge);
}

}  // namespace

bool insideRegion(const product::Envelope& envelope, double evaporating, double condensing)
{
    return std::any_of(envelope.lines.begin(), envelope.lines.end(), [&](const EnvelopeLine& line) {
        return line.isClosed() && insidePolygon(line, evaporating, condensing);
    });
}

double condensingDistance(const product::Envelope& envelope, double evaporating, double condensing)
{
    // Points inside any closed line return 0, even if they lie outside another closed line.
    if (insideRegion(envelope, evaporating, condensing))
        return 0.0;
    double distance = std::numeric_limits<double>::infinity();
    for (const EnvelopeLine& line : envelope.lines) {
        if (!line.isClosed())
            continue;
        // Only consecutive point pairs are measured. If no segment spans the evaporating
        // temperature, the result stays infinite.
        for (int i = 1; i < line.points.size(); ++i)
            distance = std::min(distance, verticalDistance(line.points[i - 1], line.points[i],
                                                           evaporating, condensing));
    }
    return distance;
}

QVector<product::GridCell> cellsOutside(const product::Envelope& envelope,
                                        const std::array<double, 8>& evaporating,
                                        const std::array<double, 7>& condensing)
{
    QVector<product::GridCell> cells;
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 8; ++i) {
            // An infinite distance also marks the cell as outside, as does a distance of exactly 1
            // K. For example, distance 0.6 keeps the cell.
            if (condensingDistance(envelope, evaporating[i], condensing[j]) >= kGridTolerance)
                cells.append({j + 2, i + 1});
        }
    }
    return cells;
}

}  // namespace catalog
