#pragma once
// The outline of a compressor housing as the drawings show it: shell, feet,
// connections, terminal box and the variant's extras. Read from the housing
// data file (resources/drawings/housings.json), one housing per drawing key.
//
// Coordinates are millimetres: x to the right and y to the back, both from
// the shell axis (the middle between the two shells of a tandem); z up from
// the mounting plane (the underside of the feet or rails).

#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace drawings {

enum class Kind { Rotary, Scroll };

// Where a connection leaves the housing.
enum class Side {
    Top,          // a vertical stub on the top dome
    Left,         // a horizontal stub, seen from the front on the left
    Right,
    Front,        // facing the viewer of the front view
    Accumulator,  // a vertical stub on the suction accumulator of a rotary
};

enum class PortStyle { Tube, SightGlass };

struct Port {
    QString name;       // "Suction", "Vapour injection", …
    PortStyle style = PortStyle::Tube;
    double od = 0;      // tube outside diameter or sight-glass diameter
    QString size;       // nominal size as sold, e.g. 3/4" (tubes only)
    Side side = Side::Top;
    double height = 0;  // z of the stub end (top, accumulator) or of the centre line (sides)
    double reach = 0;   // sides: distance of the stub end from the shell axis
    QPointF offset;     // top: position in plan from the shell axis; front: x of its centre
};

struct Feet {
    enum Pattern { Rectangle, Triangle };
    Pattern pattern = Rectangle;
    double spacingX = 0, spacingY = 0;  // rectangle: hole centre distances
    double pcd = 0;                     // triangle: pitch-circle diameter of three holes 120° apart
    double hole = 0;                    // hole diameter
    double thickness = 0;               // base plate
};

struct TerminalBox {
    Side side = Side::Front;  // Front (on the shell wall) or Top (on the dome)
    double width = 0, height = 0, depth = 0;
    double z = 0;             // front: centre height
    QPointF offset;           // top: centre in plan
};

struct Accumulator {
    double diameter = 0, height = 0;
    double bottom = 0;  // z of its lower end
    double offset = 0;  // x of its axis
    double inlet = 0;   // z where its outlet tube enters the shell
};

// Two shells side by side on common rails, joined by suction, discharge and
// oil-equalisation lines.
struct Tandem {
    double spacing = 0;  // distance between the shell axes
    double railHeight = 0, railWidth = 0;
    Port oilEqualisation;
};

struct Housing {
    QString key;
    QString description;
    Kind kind = Kind::Scroll;
    double diameter = 0, height = 0;  // shell; height is the top of the dome above the mounting plane
    Feet feet;
    Port suction, discharge;
    std::optional<Port> injection, sightGlass;
    TerminalBox terminal;
    std::optional<Accumulator> accumulator;  // rotaries
    std::optional<Tandem> tandem;
};

struct HousingSet {
    QMap<QString, Housing> housings;
    QStringList errors;  // one line per fault, naming the key and the field
};

// Reads the housing data file's text. Every fault is collected: a missing or
// non-positive dimension, an unknown side or kind, a part the kind does not
// have, a connection outside the shell's height.
HousingSet parseHousings(const QByteArray& json);

// The drawing keys of the product table (its JSON text) in table order, with
// their resource file names ("XZ-…_00"); errors for a malformed table.
struct DrawingKey {
    QString key;
    QString fileName;  // without directory and suffix
};
QVector<DrawingKey> parseDrawingKeys(const QByteArray& json, QStringList* errors);

// Faults between the two files: keys without a housing, housings without a key.
QStringList crossCheck(const HousingSet& housings, const QVector<DrawingKey>& keys);

}  // namespace drawings
