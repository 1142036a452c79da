#pragma once
// A housing's parts placed for drawing: one entry per shell, per connection
// instance (a tandem repeats the per-shell ones mirrored) and per item of the
// connection table, and the extents of the housing in both views.

#include "housing.h"

#include <QRectF>

namespace drawings {

// Model millimetres to paper millimetres for one view: x to the right, the
// second coordinate (z in the front view, y in the top view) upwards.
struct ViewMap {
    QPointF origin;  // paper position of the model origin
    double scale = 1;

    QPointF operator()(double x, double v) const { return {origin.x() + x * scale, origin.y() - v * scale}; }
    double length(double modelLength) const { return modelLength * scale; }
};

enum class Role { Suction, Discharge, Injection, OilEqualisation, SightGlass };

// One connection as drawn: the port with the axis of the shell it sits on.
struct PlacedPort {
    Port port;
    Role role = Role::Suction;
    double axis = 0;
    int item = 0;  // number of its row in the connection table and its balloon
    bool first = true;  // the instance that carries the balloon
};

struct TableItem {
    int number = 0;
    QString name;
    QString size;
};

struct Parts {
    const Housing* housing = nullptr;
    QVector<double> shells;  // axis x of each shell
    QVector<PlacedPort> ports;
    QVector<TableItem> items;
    int terminalItem = 0;

    double radius() const { return housing->diameter / 2; }
    // z of the shell's lower end (on its plate, or on the rails of a tandem).
    double shellBase() const;
    double domeHeight() const;
    // z of the top dome's surface at the distance dx from the shell axis.
    double domeSurface(double dx) const;
    // z of a tandem's discharge header.
    double dischargeHeader() const;
    // y of a tandem's suction header, in front of the shells.
    double suctionHeader() const;
    // Length of a tandem's rails.
    double railLength() const;

    QRectF frontExtent() const;  // x, z
    QRectF planExtent() const;   // x, y
};

Parts placeParts(const Housing& housing);

constexpr double kPlateEdge = 15;  // base plate or rail beyond the hole centres

// Radius of a rotary's mounting lug around its hole.
inline double lugRadius(const Feet& feet)
{
    return feet.hole * 0.9 + 6;
}

// Length of the brazing socket at a tube's end.
double socketLength(double od);

// "Ø28.58 (1-1/8")" and the like.
QString tubeSize(const Port& port);

}  // namespace drawings
