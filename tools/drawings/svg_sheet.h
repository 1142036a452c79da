#pragma once
// A drawing sheet written as SVG, in millimetres of paper. Elements are
// painted in the order they are added. Texts and balloons reserve the space
// they cover, so that a drawing whose annotations run into each other is
// reported instead of shipped.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drawings {

// The line kinds of a technical drawing.
enum class Pen { None, Outline, Thin, Centre, Dimension, Frame };

// Colours of the program's flat image style.
namespace colour {
inline const QString ink = QStringLiteral("#1E3A5F");        // outlines, text
inline const QString dimension = QStringLiteral("#3A6E9E");  // dimension lines and values
inline const QString centre = QStringLiteral("#C8871A");     // centre lines
inline const QString shell = QStringLiteral("#EAF2FA");
inline const QString steel = QStringLiteral("#C9D8E6");      // feet, rails, brackets
inline const QString box = QStringLiteral("#DCE6F1");        // terminal box
inline const QString copper = QStringLiteral("#E3AD7C");
inline const QString glass = QStringLiteral("#9CCCFF");
inline const QString heading = QStringLiteral("#9CCCFF");    // table headings, as in the program's tables
inline const QString white = QStringLiteral("#FFFFFF");
}  // namespace colour

// A path outline in paper coordinates.
class PathBuilder
{
public:
    PathBuilder& moveTo(QPointF p);
    PathBuilder& lineTo(QPointF p);
    PathBuilder& cubicTo(QPointF c1, QPointF c2, QPointF p);
    PathBuilder& close();
    const QString& data() const { return m_data; }
    // The points given, control points included: a box that holds the path.
    const QVector<QPointF>& points() const { return m_points; }

private:
    QString m_data;
    QVector<QPointF> m_points;
};

struct TextStyle {
    enum Anchor { Start, Middle, End };
    double size = 3.5;  // cap-to-descender height in mm
    Anchor anchor = Start;
    bool bold = false;
    bool vertical = false;  // turned 90° anticlockwise, read from the right
    QString colour = colour::ink;
    bool reserves = true;  // false inside an area reserved as a whole (a table, a balloon)
};

class SvgSheet
{
public:
    SvgSheet(QSizeF paper, int pixelWidth);

    void line(Pen pen, QPointF a, QPointF b);
    void polyline(Pen pen, const QVector<QPointF>& points, bool closed = false, const QString& fill = {});
    void rect(Pen pen, const QRectF& r, const QString& fill = {}, double radius = 0);
    void circle(Pen pen, QPointF centre, double radius, const QString& fill = {});
    void path(Pen pen, const PathBuilder& path, const QString& fill = {});
    // A copper tube along the centre line, with its outline.
    void tube(const QVector<QPointF>& centreLine, double width);
    // A filled dimension arrowhead whose tip points away from `tail`.
    void arrowhead(QPointF tip, QPointF tail);

    // Writes the text and, unless the style says otherwise, reserves its box; returns the box.
    QRectF text(QPointF baseline, const QString& text, const TextStyle& style);
    // The box the text would cover, without writing it.
    static QRectF textBox(QPointF baseline, const QString& text, const TextStyle& style);

    // Takes the box for an annotation; overlapping a taken box is a fault.
    void reserve(const QRectF& box, const QString& what);
    const QStringList& overlaps() const { return m_overlaps; }
    // The box holding everything drawn so far.
    const QRectF& extent() const { return m_extent; }

    QString svg() const;

private:
    void element(const QString& tag, Pen pen, const QString& fill, const QString& attributes);
    void grow(const QRectF& box);

    QSizeF m_paper;
    int m_pixelWidth;
    QString m_body;
    QVector<std::pair<QRectF, QString>> m_taken;
    QStringList m_overlaps;
    QRectF m_extent;
};

// A length in millimetres as a drawing writes it: no trailing zeros.
QString mm(double value);

}  // namespace drawings
