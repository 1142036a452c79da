/*
 * Draws dimension lines, leaders and balloons onto an SvgSheet in paper millimetres. horizontal
 * and vertical first order their two feature points, then draw an extension line from each
 * feature, the dimension line with arrowheads through dimensionLine, and the value: centred when
 * the span holds the value's text box plus both arrows, otherwise placed past one end. leader
 * draws an arrow, a knee and a shoulder sized to its text; balloon draws a leader ending in a dot,
 * then a white disc that it reserves on the sheet before writing the number inside.
 */
#include "dimensions.h"

#include <QLineF>
#include <cmath>

namespace drawings::dim {

namespace {

constexpr double kGap = 1.0;        // between a feature and its extension line
constexpr double kOvershoot = 2.0;  // of an extension line beyond the dimension line
// Arrowhead length, used both in the fit tests and in the offsets of arrows and values placed
// outside.
constexpr double kArrow = 2.5;

// An extension line from the feature towards the dimension line and past it.
void extension(SvgSheet& sheet, QPointF feature, QPointF onLine)
{
    const QLineF run(feature, onLine);
    // A feature closer than 1.5 mm to the dimension line gets no extension line, since the 1 mm
    // gap would leave almost nothing to draw.
    if (run.length() < kGap + 0.5)
        return;
    // The extension starts kGap from the feature and runs kOvershoot past the dimension line along
    // the same direction.
    const QPointF unit = (onLine - feature) / run.length();
    sheet.line(Pen::Dimension, feature + unit * kGap, onLine + unit * kOvershoot);
}

// The line between the ends with an arrowhead at each; arrows outside,
// pointing in, when they do not fit between the ends.
void dimensionLine(SvgSheet& sheet, QPointF from, QPointF to)
{
    const double length = QLineF(from, to).length();
    const QPointF unit = (to - from) / length;
    // Arrows fit inside when the line is at least 2·2.5 + 1 = 6 mm long.
    if (length >= 2 * kArrow + 1) {
        sheet.line(Pen::Dimension, from, to);
        sheet.arrowhead(from, to);
        sheet.arrowhead(to, from);
        return;
    }
    // Outside case: the line runs on kArrow + 3 = 5.5 mm beyond each end to carry the arrows
    // placed outside.
    sheet.line(Pen::Dimension, from - unit * (kArrow + 3), to + unit * (kArrow + 3));
    sheet.arrowhead(from, from - unit);
    sheet.arrowhead(to, to + unit);
}

TextStyle valueStyle(bool vertical, TextStyle::Anchor anchor)
{
    TextStyle style;
    style.size = kValueSize;
    style.vertical = vertical;
    style.anchor = anchor;
    style.colour = colour::ink;
    return style;
}

}  // namespace

void horizontal(SvgSheet& sheet, QPointF a, QPointF b, double y, const QString& value)
{
    // With a on the left, the fallback value always lands to the right of the line.
    if (a.x() > b.x())
        std::swap(a, b);
    extension(sheet, a, {a.x(), y});
    extension(sheet, b, {b.x(), y});
    dimensionLine(sheet, {a.x(), y}, {b.x(), y});
    const TextStyle centred = valueStyle(false, TextStyle::Middle);
    const double span = b.x() - a.x();
    // Measured at the origin; only the box's size is used.
    const QRectF box = SvgSheet::textBox({}, value, centred);
    // A 10 mm wide value needs a span of at least 10 + 5 + 2 = 17 mm to be centred; otherwise it
    // starts kArrow + 3.5 = 6 mm right of b, clear of the outside arrow.
    if (span >= box.width() + 2 * kArrow + 2)
        sheet.text({(a.x() + b.x()) / 2, y - 1.0}, value, centred);
    else
        sheet.text({b.x() + kArrow + 3.5, y - 1.0}, value, valueStyle(false, TextStyle::Start));
}

void vertical(SvgSheet& sheet, QPointF a, QPointF b, double x, const QString& value)
{
    if (a.y() > b.y())
        std::swap(a, b);  // a is the upper end
    extension(sheet, a, {x, a.y()});
    extension(sheet, b, {x, b.y()});
    dimensionLine(sheet, {x, a.y()}, {x, b.y()});
    const TextStyle centred = valueStyle(true, TextStyle::Middle);
    const double span = b.y() - a.y();
    const QRectF box = SvgSheet::textBox({}, value, centred);
    // The value is turned, so its box height is compared with the span; the fallback sits 6 mm
    // above the upper end.
    if (span >= box.height() + 2 * kArrow + 2)
        sheet.text({x - 1.0, (a.y() + b.y()) / 2}, value, centred);
    else
        sheet.text({x - 1.0, a.y() - kArrow - 3.5}, value, valueStyle(true, TextStyle::Start));
}

void leader(SvgSheet& sheet, QPointF feature, QPointF knee, const QString& text, bool toRight)
{
    TextStyle style = valueStyle(false, toRight ? TextStyle::Start : TextStyle::End);
    const double width = SvgSheet::textBox({}, text, style).width();
    // The shoulder runs 2 mm beyond the text width, on the side toward which the text reads.
    const QPointF shoulderEnd = knee + QPointF(toRight ? width + 2 : -width - 2, 0);
    sheet.line(Pen::Dimension, feature, knee);
    sheet.line(Pen::Dimension, knee, shoulderEnd);
    sheet.arrowhead(feature, knee);
    // The text starts 1 mm from the knee and 1 mm above the shoulder (y runs down).
    sheet.text(knee + QPointF(toRight ? 1 : -1, -1.0), text, style);
}

void balloon(SvgSheet& sheet, QPointF feature, QPointF centre, int number)
{
    const QLineF toFeature(centre, feature);
    // The leader is drawn only when the feature lies more than 0.5 mm outside the circle; it
    // starts at the circle's edge and ends in a 0.6 mm dot on the feature.
    if (toFeature.length() > kBalloonRadius + 0.5) {
        const QPointF unit = (feature - centre) / toFeature.length();
        sheet.line(Pen::Thin, centre + unit * kBalloonRadius, feature);
        sheet.circle(Pen::None, feature, 0.6, colour::ink);
    }
    sheet.circle(Pen::Thin, centre, kBalloonRadius, colour::white);
    TextStyle style;
    style.size = 3.4;
    style.anchor = TextStyle::Middle;
    style.bold = true;
    const QRectF disc(centre - QPointF(kBalloonRadius, kBalloonRadius),
                      QSizeF(2 * kBalloonRadius, 2 * kBalloonRadius));
    sheet.reserve(disc, QStringLiteral("balloon %1").arg(number));
    style.reserves = false;  // the number lies inside the disc just reserved
    // The number's anchor point lies 1.2 mm below the disc's centre.
    sheet.text(centre + QPointF(0, 1.2), QString::number(number), style);
}

}  // namespace drawings::dim
