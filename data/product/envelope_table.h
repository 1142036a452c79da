#pragma once
// The operating envelopes: per envelope key the polylines of the permitted
// evaporating/condensing region with their legend names and pens, the chart
// titles, and the axis ranges and tick counts in both unit systems. Read
// from a JSON file (normally ":/product/envelopes.json").

#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>

namespace product {

// One vertex, both temperatures in °C.
struct EnvelopePoint {
    double evaporating = 0;
    double condensing = 0;
};

struct EnvelopePen {
    QString color;                     // a colour name such as "blue"
    Qt::PenStyle style = Qt::SolidLine;
    int width = 2;
};

struct EnvelopeLine {
    QString name;                      // legend text; empty for an unnamed line
    EnvelopePen pen;
    QVector<EnvelopePoint> points;     // 2 or more, in drawing order
    // A closed line (last vertex repeats the first) outlines a region.
    bool isClosed() const;
};

struct AxisRange {
    double minimum = 0;
    double maximum = 0;
};

struct EnvelopeAxes {
    AxisRange evaporating;
    AxisRange condensing;
};

struct Envelope {
    QStringList keys;                  // the envelope keys that select it
    QString title;
    QString subtitle;
    QVector<EnvelopeLine> lines;       // 1 to 6; the first is the outer boundary
    bool legendVisible = false;
    EnvelopeAxes si;                   // °C
    EnvelopeAxes ip;                   // °F
    int evaporatingTicks = 0;
    int condensingTicks = 0;
};

using EnvelopeTable = QVector<Envelope>;

// The table in file order; empty (with a debug line) when the file is
// missing or malformed.
EnvelopeTable loadEnvelopeTable(const QString& path = QStringLiteral(":/product/envelopes.json"));

// The first envelope listing the key (exact comparison), or null.
const Envelope* findEnvelope(const EnvelopeTable& table, const QString& key);

}  // namespace product
