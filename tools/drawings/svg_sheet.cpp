/*
 * Builds an SVG document as one growing string, in paper millimetres. Each drawing call formats
 * its element through element() with the stroke attributes of its pen, appends it to the body and
 * enlarges the extent by the element's bounds. Texts also record an estimated box among the taken
 * boxes. Each new reservation is compared with every earlier one, and each intersection is logged
 * as an overlap message. PathBuilder keeps the points it is given beside its path data, so that
 * paths can be bounded in the same way. svg() wraps the body in a header whose viewBox is the
 * paper size and whose pixel height keeps the paper's proportions.
 */
#include "svg_sheet.h"

#include <QLineF>
#include <cmath>

namespace drawings {

namespace {

QString num(double v)
{
    // Always two fixed decimals, so 1.5 is written "1.50"; mm() trims them for values that are
    // shown to the reader.
    return QString::number(v, 'f', 2);
}

QString point(QPointF p)
{
    // The x and y are joined by a comma, as SVG point lists and path data take them, for example
    // "10.00,5.50".
    return num(p.x()) + ',' + num(p.y());
}

QString escaped(const QString& text)
{
    // Escaping keeps a text containing <, & or quotes from breaking the surrounding XML element.
    return text.toHtmlEscaped();
}

// Stroke attributes of a pen.
QString penAttributes(Pen pen)
{
    // Widths are in paper millimetres because the viewBox is in millimetres. The centre line
    // dashes repeat an 8 long dash, a 1.5 gap, a 1.5 dot and a 1.5 gap.
    switch (pen) {
    case Pen::None:
        return QStringLiteral("stroke=\"none\"");
    case Pen::Outline:
        return QStringLiteral("stroke=\"%1\" stroke-width=\"0.45\" stroke-linejoin=\"round\"").arg(colour::ink);
    case Pen::Thin:
        return QStringLiteral("stroke=\"%1\" stroke-width=\"0.2\"").arg(colour::ink);
    case Pen::Centre:
        return QStringLiteral("stroke=\"%1\" stroke-width=\"0.22\" stroke-dasharray=\"8,1.5,1.5,1.5\"")
            .arg(colour::centre);
    case Pen::Dimension:
        return QStringLiteral("stroke=\"%1\" stroke-width=\"0.2\"").arg(colour::dimension);
    case Pen::Frame:
        return QStringLiteral("stroke=\"%1\" stroke-width=\"0.6\"").arg(colour::ink);
    }
    // Reached only for a Pen value outside the listed ones; the element then gets no stroke
    // attributes.
    return {};
}

// Average advance of DejaVu Sans, in em: enough to keep annotations apart.
double advance(const QString& text, bool bold)
{
    // Per-glyph widths are ignored: "Ø28" at size 3.5 gives 3 × 0.6 × 3.5 = 6.3 mm, or 6.93 mm in
    // bold.
    return text.size() * (bold ? 0.66 : 0.6);
}

}  // namespace

QString mm(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Zeros and then the bare point are chopped only while a point remains: "12.50" becomes 12.5
    // and "40.00" becomes 40. The contains('.') test stops the loop before the zero of 40 is lost.
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

PathBuilder& PathBuilder::moveTo(QPointF p)
{
    // Every command records its points for bounding and ends with a space that separates it from
    // the next command.
    m_points << p;
    m_data += 'M' + point(p) + ' ';
    return *this;
}

PathBuilder& PathBuilder::lineTo(QPointF p)
{
    m_points << p;
    m_data += 'L' + point(p) + ' ';
    return *this;
}

PathBuilder& PathBuilder::cubicTo(QPointF c1, QPointF c2, QPointF p)
{
    // Keeping the control points is enough to hold the curve, because a cubic Bézier lies within
    // the hull of its four points.
    m_points << c1 << c2 << p;
    m_data += 'C' + point(c1) + ' ' + point(c2) + ' ' + point(p) + ' ';
    return *this;
}

PathBuilder& PathBuilder::close()
{
    // Closing adds no point, since the start of the subpath was already recorded by moveTo.
    m_data += QStringLiteral("Z");
    return *this;
}

SvgSheet::SvgSheet(QSizeF paper, int pixelWidth) : m_paper(paper), m_pixelWidth(pixelWidth) {}

void SvgSheet::grow(const QRectF& box)
{
    // The first non-null box replaces the empty extent. If the first box has no width and no
    // height, the extent stays null and the next box replaces it in turn.
    m_extent = m_extent.isNull() ? box : m_extent.united(box);
}

namespace {

QRectF boundsOf(const QVector<QPointF>& points)
{
    // The box is seeded with the first point, so points must not be empty.
    QRectF box(points.first(), points.first());
    for (const QPointF& p : points)
        box = box.united(QRectF(p, p));
    return box;
}

}  // namespace

void SvgSheet::element(const QString& tag, Pen pen, const QString& fill, const QString& attributes)
{
    // Attributes follow the order tag, geometry, fill, stroke. An empty fill becomes "none", so
    // shapes stay unfilled unless a colour is given.
    m_body += QStringLiteral("<%1 %2 fill=\"%3\" %4/>\n")
                  .arg(tag, attributes, fill.isEmpty() ? QStringLiteral("none") : fill, penAttributes(pen));
}

void SvgSheet::line(Pen pen, QPointF a, QPointF b)
{
    // Normalising is needed because a and b may come in any order, and the box would otherwise get
    // a negative width or height.
    grow(QRectF(a, b).normalized());
    element(QStringLiteral("line"), pen, {},
            QStringLiteral("x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"").arg(num(a.x()), num(a.y()), num(b.x()), num(b.y())));
}

void SvgSheet::polyline(Pen pen, const QVector<QPointF>& points, bool closed, const QString& fill)
{
    // Only the points count towards the bounds; the stroke width is not added.
    grow(boundsOf(points));
    QStringList list;
    for (const QPointF& p : points)
        list << point(p);
    // A polygon joins the last point back to the first, which a polyline does not.
    element(closed ? QStringLiteral("polygon") : QStringLiteral("polyline"), pen, fill,
            QStringLiteral("points=\"%1\"").arg(list.join(' ')));
}

void SvgSheet::rect(Pen pen, const QRectF& r, const QString& fill, double radius)
{
    grow(r);
    QString attributes = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                             .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
    // Corners are rounded only for a positive radius, with the same value on both axes.
    if (radius > 0)
        attributes += QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(num(radius));
    element(QStringLiteral("rect"), pen, fill, attributes);
}

void SvgSheet::circle(Pen pen, QPointF centre, double radius, const QString& fill)
{
    // The circle's box runs from the centre minus the radius to the centre plus the radius on both
    // axes.
    grow(QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius)));
    element(QStringLiteral("circle"), pen, fill,
            QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"").arg(num(centre.x()), num(centre.y()), num(radius)));
}

void SvgSheet::path(Pen pen, const PathBuilder& path, const QString& fill)
{
    grow(boundsOf(path.points()));
    element(QStringLiteral("path"), pen, fill, QStringLiteral("d=\"%1\"").arg(path.data()));
}

void SvgSheet::tube(const QVector<QPointF>& centreLine, double width)
{
    // The bounds are widened by half the width on every side because the thick stroke reaches that
    // far from the centre line.
    grow(boundsOf(centreLine).adjusted(-width / 2, -width / 2, width / 2, width / 2));
    QStringList list;
    for (const QPointF& p : centreLine)
        list << point(p);
    const QString points = list.join(' ');
    const QString common = QStringLiteral("points=\"%1\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"butt\"")
                               .arg(points);
    // Two polylines are painted over each other: ink at the full width, then copper narrower on
    // top, which leaves an ink rim on both sides. With width 6 the copper is max(5.1, 3) = 5.1, a
    // 0.45 rim each side. With width 1 it is max(0.1, 0.5) = 0.5. Butt caps end both strokes
    // exactly at the end points.
    m_body += QStringLiteral("<polyline %1 stroke=\"%2\" stroke-width=\"%3\"/>\n").arg(common, colour::ink, num(width));
    m_body += QStringLiteral("<polyline %1 stroke=\"%2\" stroke-width=\"%3\"/>\n")
                  .arg(common, colour::copper, num(std::max(width - 0.9, width * 0.5)));
}

void SvgSheet::arrowhead(QPointF tip, QPointF tail)
{
    const QLineF axis(tip, tail);
    // A zero-length axis gives no direction, so nothing is drawn.
    if (axis.length() <= 0)
        return;
    // Unit vector from the tip towards the tail. The base lies 2.5 mm back along it, so the 0.9 mm
    // wide head sits on the line with its point away from the tail.
    const QPointF along = (tail - tip) / axis.length();
    const QPointF across(-along.y(), along.x());
    const double length = 2.5, halfWidth = 0.45;
    const QPointF base = tip + along * length;
    // Drawn through polyline, so the head also grows the extent; it is filled in the dimension
    // colour with no stroke.
    polyline(Pen::None, {tip, base + across * halfWidth, base - across * halfWidth}, true, colour::dimension);
}

QRectF SvgSheet::textBox(QPointF baseline, const QString& text, const TextStyle& style)
{
    // The anchor moves the left edge: by half the estimated width for Middle and by the whole
    // width for End.
    const double width = advance(text, style.bold) * style.size;
    double start = baseline.x();
    if (style.anchor == TextStyle::Middle)
        start -= width / 2;
    else if (style.anchor == TextStyle::End)
        start -= width;
    // The box reaches 0.78 of the size above the baseline and 0.22 below it. For size 3.5 at
    // baseline y 50, it runs from 47.27 to 50.77.
    const QRectF flat(start, baseline.y() - 0.78 * style.size, width, style.size);
    if (!style.vertical)
        return flat;
    // Turned about the baseline point: x' = x0 + (y - y0), y' = y0 - (x - x0).
    const QPointF o = baseline;
    // Top and bottom become the new left and right, and right and left become the new top and
    // bottom. For baseline (100, 50), a flat box x 100..106.3, y 47.27..50.77 turns into x
    // 97.27..100.77, y 43.7..50.
    return QRectF(QPointF(o.x() + (flat.top() - o.y()), o.y() - (flat.right() - o.x())),
                  QPointF(o.x() + (flat.bottom() - o.y()), o.y() - (flat.left() - o.x())));
}

QRectF SvgSheet::text(QPointF baseline, const QString& text, const TextStyle& style)
{
    // Indexed by the Anchor value, so this order must match Start, Middle, End.
    static const char* const anchors[] = {"start", "middle", "end"};
    QString attributes = QStringLiteral("x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"%3\" fill=\"%4\" "
                                        "text-anchor=\"%5\"")
                             .arg(num(baseline.x()), num(baseline.y()), num(style.size), style.colour,
                                  QLatin1String(anchors[style.anchor]));
    if (style.bold)
        attributes += QStringLiteral(" font-weight=\"bold\"");
    // SVG rotate takes the angle and then the centre; the baseline point is written with a space
    // instead of point()'s comma.
    if (style.vertical)
        attributes += QStringLiteral(" transform=\"rotate(-90 %1)\"").arg(point(baseline).replace(',', ' '));
    m_body += QStringLiteral("<text %1>%2</text>\n").arg(attributes, escaped(text));
    // The reserved and returned box is the estimate from textBox, not a measured glyph box.
    const QRectF box = textBox(baseline, text, style);
    grow(box);
    // With reserves false the caller is expected to reserve a surrounding area itself. The label
    // uses the raw text, not the escaped one.
    if (style.reserves)
        reserve(box, '"' + text + '"');
    return box;
}

void SvgSheet::reserve(const QRectF& box, const QString& what)
{
    // Each earlier box is tested, and each intersecting pair yields one message. The new box is
    // appended even when it overlaps, so later boxes are checked against it too.
    for (const auto& [taken, name] : m_taken)
        if (taken.intersects(box))
            m_overlaps << what + QStringLiteral(" runs into ") + name;
    m_taken.append({box, what});
}

QString SvgSheet::svg() const
{
    // The pixel height keeps the paper's proportions: 1600 px wide on 420 × 297 mm gives 1131.43,
    // rounded to 1131.
    const int pixelHeight = qRound(m_pixelWidth * m_paper.height() / m_paper.width());
    // The viewBox in paper millimetres makes every body coordinate a millimetre, while width and
    // height set the pixel size. The white rectangle comes first, so the background sits beneath
    // the whole body.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                          "width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">\n"
                          "<rect x=\"0\" y=\"0\" width=\"%3\" height=\"%4\" fill=\"#FFFFFF\"/>\n%5</svg>\n")
        .arg(m_pixelWidth)
        .arg(pixelHeight)
        .arg(mm(m_paper.width()), mm(m_paper.height()), m_body);
}

}  // namespace drawings
