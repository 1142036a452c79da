#pragma once
// The two views of an outline drawing, each with its centre lines and
// dimensions; the top view carries the balloons of the connection table.

#include "parts.h"
#include "svg_sheet.h"

namespace drawings {

constexpr double kOvershoot = 4;    // paper mm of a centre line beyond the outline
constexpr double kBezier = 0.5523;  // control distance of a quarter ellipse, per radius

// What both views draw with: the sheet, the housing's parts and the view's map.
struct ViewContext {
    ViewContext(SvgSheet& sheet, const Parts& parts, const ViewMap& map)
        : s(sheet), parts(parts), h(*parts.housing), map(map), r(parts.radius())
    {
    }

    // The paper rectangle between two model corners.
    QRectF box(double x0, double v0, double x1, double v1) const
    {
        return QRectF(map(x0, v0), map(x1, v1)).normalized();
    }

    SvgSheet& s;
    const Parts& parts;
    const Housing& h;
    const ViewMap map;
    const double r;  // shell radius
};

void drawFrontView(SvgSheet& sheet, const Parts& parts, const ViewMap& map);
void drawTopView(SvgSheet& sheet, const Parts& parts, const ViewMap& map);

}  // namespace drawings
