/*
 * Lays out one housing's A3 sheet. The frame, connection table and notes are drawn first, since
 * the table's top bounds the room left for the top view. Then each standard reduction from 1:1 to
 * 1:10 is tried in turn: both views are drawn on throwaway sheets to measure them, and the first
 * scale at which they fit is kept. After that the title block is drawn with that scale, the views
 * are moved onto their places and labelled, and every overlap the sheet reports becomes a fault.
 * When no scale fits, the result carries only the fault and no SVG.
 */
#include "outline_sheet.h"

#include "parts.h"
#include "svg_sheet.h"
#include "views.h"

#include <optional>

namespace drawings {

namespace {

// A3 landscape, in millimetres.
const QSizeF kPaper(420, 297);
// Runs from x 10 to 410 and y 10 to 287, so the title block below shares its right and bottom
// edges.
const QRectF kFrame(10, 10, 400, 277);
// Three rows of 11, 10 and 11 mm fill these 32 mm; each row's cells add up to the full 170 mm
// width.
const QRectF kTitleBlock(240, 255, 170, 32);
const QRectF kNotes(14, 256, 222, 29);
constexpr double kViewTop = 36;     // upper edge of the view area
constexpr double kLabelGap = 7;     // from a view's name down to the view
constexpr double kViewGap = 10;     // between the two views
constexpr double kRowHeight = 6;    // connection table
// Tried in this order, so the first that fits is the least reduction and gives the largest views.
const double kScales[] = {1, 2, 2.5, 3, 4, 5, 6, 8, 10};  // standard reductions 1:n

using DrawView = void (*)(SvgSheet&, const Parts&, const ViewMap&);

// The chosen 1:n and the sheet boxes the two views will occupy.
struct Placement {
    double denominator = 1;
    QRectF front, top;  // where the views land, with their dimensions
};

// The box a view covers with its model origin at (0, 0).
QRectF viewBox(DrawView draw, const Parts& parts, double scale)
{
    // The probe is never output; drawing at origin (0, 0) measures where the view lands relative
    // to its model origin, which outlineDrawing needs again to shift the real view.
    SvgSheet probe(kPaper, kPixelWidth);
    draw(probe, parts, {{0, 0}, scale});
    return probe.extent();
}

// The largest standard scale at which the views fit side by side between the
// frame's sides, the front view above the notes and the top view above the
// connection table. The free width is shared out evenly; each view sits in
// the middle of its height.
std::optional<Placement> place(const Parts& parts, double left, double right, double frontBottom, double topBottom)
{
    for (double denominator : kScales) {
        const QRectF front = viewBox(drawFrontView, parts, 1 / denominator);
        const QRectF top = viewBox(drawTopView, parts, 1 / denominator);
        // The width left after both views and the gap between them. With room 16 to 404, views 150
        // and 130 wide: 388 − 10 − 280 = 98.
        const double slack = right - left - kViewGap - front.width() - top.width();
        if (slack < 0 || front.height() > frontBottom - kViewTop || top.height() > topBottom - kViewTop)
            continue;
        // The slack is split in thirds: before, between and after the views. Continuing the
        // example: frontLeft 16 + 32.7 = 48.7, topLeft 48.7 + 150 + 10 + 32.7 = 241.3, leaving
        // 32.7 on the right.
        const double frontLeft = left + slack / 3, topLeft = frontLeft + front.width() + kViewGap + slack / 3;
        auto landed = [](const QRectF& box, double x, double bottom) {
            // Shifts the box so its left edge is at x and its centre lies halfway between kViewTop
            // and the given bottom.
            return box.translated(x - box.left(), (kViewTop + bottom) / 2 - box.center().y());
        };
        return Placement{denominator, landed(front, frontLeft, frontBottom), landed(top, topLeft, topBottom)};
    }
    // Even 1:10 was too big for one of the limits.
    return std::nullopt;
}

TextStyle style(double size, bool bold = false, TextStyle::Anchor anchor = TextStyle::Start)
{
    TextStyle t;
    t.size = size;
    t.bold = bold;
    t.anchor = anchor;
    // Texts within the table, notes and title block do not reserve space of their own, because
    // each of those areas reserves its whole rectangle first.
    t.reserves = false;  // inside areas reserved as a whole
    return t;
}

// A title-block cell: a small caption over its value.
void cell(SvgSheet& s, const QRectF& r, const QString& caption, const QString& value, const TextStyle& valueStyle,
          const QString& fill = {})
{
    s.rect(Pen::Thin, r, fill);
    TextStyle small = style(2);
    // Captions in filled cells, which here is only the maker cell, take the heading colour so they
    // show on the fill.
    small.colour = fill.isEmpty() ? colour::dimension : colour::heading;
    s.text({r.left() + 1.2, r.top() + 2.6}, caption, small);
    s.text({r.left() + 1.5, r.bottom() - 2.2}, value, valueStyle);
}

void titleBlock(SvgSheet& s, const Housing& h, const QString& number, const QString& scale)
{
    const QRectF& b = kTitleBlock;
    // Reserved before anything is drawn in it, like the table and the notes.
    s.reserve(b, QStringLiteral("the title block"));
    s.rect(Pen::Frame, b, colour::white);
    TextStyle maker = style(5, true);
    maker.colour = colour::white;
    // The one filled cell: its value is white on ink.
    cell(s, {b.left(), b.top(), 50, 11}, QStringLiteral("Maker"), QStringLiteral("KORVEN"), maker, colour::ink);
    cell(s, {b.left() + 50, b.top(), 120, 11}, QStringLiteral("Title"),
         QStringLiteral("Outline drawing  ") + h.key, style(4.5, true));
    cell(s, {b.left(), b.top() + 11, 170, 10}, QStringLiteral("Housing"), h.description, style(3.5));
    const double y = b.top() + 21;
    cell(s, {b.left(), y, 62, 11}, QStringLiteral("Drawing no."), number, style(2.8));
    cell(s, {b.left() + 62, y, 22, 11}, QStringLiteral("Key"), h.key, style(4, true));
    cell(s, {b.left() + 84, y, 22, 11}, QStringLiteral("Scale"), scale, style(4));
    cell(s, {b.left() + 106, y, 64, 11}, QStringLiteral("Units"), QStringLiteral("Dimensions in mm"), style(3.5, true));
}

// The numbered connections, bottom edge on the title block; returns its top.
double connectionTable(SvgSheet& s, const QVector<TableItem>& items)
{
    // 10 + 46 + 44 = 100 mm, so the table spans x 310 to 410, right-aligned with the title block.
    const double widths[] = {10, 46, 44};
    const double right = kTitleBlock.right(), left = right - (widths[0] + widths[1] + widths[2]);
    // One heading row plus one row per item, stacked upward from the title block. Five items give
    // 255 − 6 × 6 = 219.
    const double top = kTitleBlock.top() - (items.size() + 1) * kRowHeight;
    s.reserve(QRectF(QPointF(left, top), QPointF(right, kTitleBlock.top())), QStringLiteral("the connection table"));
    auto row = [&](double y, const QStringList& texts, bool heading) {
        double x = left;
        for (int c = 0; c < 3; ++c) {
            s.rect(Pen::Thin, {x, y, widths[c], kRowHeight}, heading ? colour::heading : colour::white);
            // The number column is centred and bold; the other columns start 1.5 mm in from the
            // cell edge.
            s.text({c == 0 ? x + widths[c] / 2 : x + 1.5, y + kRowHeight - 1.8}, texts[c],
                   style(3, heading || c == 0, c == 0 ? TextStyle::Middle : TextStyle::Start));
            x += widths[c];
        }
    };
    row(top, {QStringLiteral("No."), QStringLiteral("Connection"), QStringLiteral("Size")}, true);
    for (int i = 0; i < items.size(); ++i)
        row(top + (i + 1) * kRowHeight, {QString::number(items[i].number), items[i].name, items[i].size}, false);
    return top;
}

void notes(SvgSheet& s, const Housing& h)
{
    // Spans from the frame's left side, plus 4 mm, to just left of the title block.
    s.reserve(kNotes, QStringLiteral("the notes"));
    const QStringList lines = {
        QStringLiteral("1.  Dimensions in mm; general tolerance ±2 mm."),
        QStringLiteral("2.  Connections are copper stubs for brazing; sizes are tube outside diameters."),
        h.tandem ? QStringLiteral("3.  Heights are measured from the mounting plane, the underside of the rails.")
                 : QStringLiteral("3.  Heights are measured from the mounting plane, the underside of the feet."),
    };
    s.text({kNotes.left(), kNotes.top() + 4}, QStringLiteral("NOTES"), style(3, true));
    // With notes starting at 256, the lines sit at 266, 271.5 and 277.
    for (int i = 0; i < lines.size(); ++i)
        s.text({kNotes.left(), kNotes.top() + 10 + i * 5.5}, lines[i], style(2.8));
}

}  // namespace

OutlineDrawing outlineDrawing(const Housing& housing, const QString& drawingNumber)
{
    OutlineDrawing result;
    const Parts parts = placeParts(housing);
    SvgSheet sheet(kPaper, kPixelWidth);
    sheet.rect(Pen::Frame, kFrame);
    const double tableTop = connectionTable(sheet, parts.items);
    notes(sheet, housing);

    // Both views keep 6 mm from the frame sides and 4 mm clear of the notes and the table.
    const std::optional<Placement> placement = place(parts, kFrame.left() + 6, kFrame.right() - 6, kNotes.top() - 4,
                                                     tableTop - 4);
    if (!placement) {
        result.faults << housing.key + QStringLiteral(": the views fit the sheet at no standard scale");
        return result;
    }
    const double scale = 1 / placement->denominator;
    result.scale = QStringLiteral("1:") + mm(placement->denominator);
    titleBlock(sheet, housing, drawingNumber, result.scale);

    const QRectF& front = placement->front;
    const QRectF& top = placement->top;
    // Measured again at the chosen scale. Subtracting these origin-relative corners from the
    // placed corners gives the origin that puts each drawn view exactly on its placement.
    const QRectF frontModel = viewBox(drawFrontView, parts, scale), topModel = viewBox(drawTopView, parts, scale);
    drawFrontView(sheet, parts, {front.topLeft() - frontModel.topLeft(), scale});
    drawTopView(sheet, parts, {top.topLeft() - topModel.topLeft(), scale});
    TextStyle label = style(4, true, TextStyle::Middle);
    // The view names count as reserving their own boxes, so a name running into a view or another
    // area is reported.
    label.reserves = true;
    sheet.text({front.center().x(), front.top() - kLabelGap}, QStringLiteral("FRONT VIEW"), label);
    sheet.text({top.center().x(), top.top() - kLabelGap}, QStringLiteral("TOP VIEW"), label);

    // Checked last, once every text and area is on the sheet.
    for (const QString& overlap : sheet.overlaps())
        result.faults << housing.key + QStringLiteral(": ") + overlap;
    result.svg = sheet.svg();
    return result;
}

}  // namespace drawings
