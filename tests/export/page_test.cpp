// The saved pages: their layouts keep the pictures' proportions on the
// page, and the written PDF is one page of the stated size with the title
// as text and one image per picture.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "export/page_layouts.h"
#include "export/save_file.h"
#include "qt_print.h"
#include "read_back.h"

namespace {

QPixmap filled(int width, int height)
{
    // Only the size and non-null state of the pixmap matter to the layouts; the fill colour makes
    // it a real image.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

QString writePage(const QTemporaryDir& dir, const exporting::PdfPage& page)
{
    // EXPECT rather than ASSERT, so a path is still returned and the caller's reads report the
    // failure themselves.
    const exporting::Document pdf = exporting::writePdfPage(page);
    EXPECT_TRUE(pdf.ok()) << pdf.error.toStdString();
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    // An empty string from saveFile means the bytes were written.
    EXPECT_EQ(exporting::saveFile(path, pdf.bytes), QString());
    return path;
}

// Width over height of a rectangle against a pixmap's, to the rounding of a pixel.
void expectProportions(const QRect& target, const QPixmap& pixmap)
{
    // The aspect ratio of the target over that of the pixmap, cross-multiplied. For example, a
    // 460×520 table in a 629-wide target gives height 711, and 629·520 / (711·460) = 1.00006.
    const double ratio = double(target.width()) * pixmap.height() / (double(target.height()) * pixmap.width());
    EXPECT_NEAR(ratio, 1.0, 0.005);
}

}  // namespace

TEST(PageLayout, CentresEachPictureBetweenItsInsetsInItsOwnProportions)
{
    const QPixmap table = filled(460, 520);
    const exporting::PdfPage page = exporting::composePage(exporting::technicalParametersPage(), QStringLiteral("T"), {table});
    const int width = 2229;  // A4 at 300 dpi inside margins of 30 points
    // The title rectangle spans the full painted width from y = 100, and is 1500 tall.
    EXPECT_EQ(page.titleRect, QRect(0, 100, width, 1500));
    EXPECT_EQ(page.titlePixelSize, 300);
    ASSERT_EQ(page.pictures.size(), 1u);
    const QRect target = page.pictures[0].target;
    EXPECT_EQ(target.topLeft(), QPoint(800, 1500));
    // The table is inset 800 on each side, so the target width is 2229 − 1600 = 629.
    EXPECT_EQ(target.width(), width - 1600);
    expectProportions(target, table);

    const QPixmap motor1 = filled(480, 60), motor2 = filled(480, 900);
    const exporting::PdfPage motors =
        exporting::composePage(exporting::motorConstantsPage(), QStringLiteral("T"), {motor1, motor2});
    ASSERT_EQ(motors.pictures.size(), 2u);
    // The two motor slots start at 500 and 1700 whatever the pictures' heights are.
    EXPECT_EQ(motors.pictures[0].target.top(), 500);
    EXPECT_EQ(motors.pictures[1].target.top(), 1700);
    expectProportions(motors.pictures[0].target, motor1);
    expectProportions(motors.pictures[1].target, motor2);
}

TEST(PageLayout, ShrinksAPictureThatWouldRunOffThePage)
{
    const QPixmap tall = filled(400, 2000);
    const exporting::PdfPage page = exporting::composePage(exporting::performanceCurvesPage(), QStringLiteral("T"), {tall});
    const QRect area = exporting::paintArea(page.pageSize, page.resolution, page.margins);
    const QRect target = page.pictures.at(0).target;
    // QRect's bottom() is inclusive, so bottom() + 1 equal to the area height means the picture
    // ends exactly at the area's lower edge.
    EXPECT_EQ(target.bottom() + 1, area.height());
    // right() is left + width − 1, so area.width() − 1 − right() is the right-hand gap. The left
    // and right gaps may differ by one pixel of rounding.
    EXPECT_LE(std::abs(target.left() - (area.width() - 1 - target.right())), 1);  // centred
    expectProportions(target, tall);
}

TEST(PageLayout, ANullPictureLeavesItsSlotEmpty)
{
    const exporting::PdfPage page =
        exporting::composePage(exporting::motorConstantsPage(), QStringLiteral("T"), {QPixmap(), filled(10, 10)});
    // The null pixmap is dropped, but the second picture keeps its own slot at 1700 rather than
    // moving up to the first slot.
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].target.top(), 1700);
}

TEST(PdfPage, IsOnePageWithTheTitleAsTextAndEveryPicture)
{
    struct Case {
        exporting::PageLayout layout;
        int pictures;
        const char* size;
    };
    // drawingPage(0) and drawingPage(1) differ in paper size, A4 and A1.
    const Case cases[] = {{exporting::technicalParametersPage(), 1, "(A4)"},
                          {exporting::motorConstantsPage(), 2, "(A4)"},
                          {exporting::performanceCurvesPage(), 1, "(A4)"},
                          {exporting::drawingPage(0), 1, "(A4)"},
                          {exporting::drawingPage(1), 1, "(A1)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        QTemporaryDir dir;
        // c.pictures copies of the same 300×200 pixmap.
        const std::vector<QPixmap> pictures(c.pictures, filled(300, 200));
        // The title has a leading space. The extracted text is trimmed, so it is compared without
        // that space.
        const QString path = writePage(dir, exporting::composePage(c.layout, QStringLiteral(" 型号：KM-001"), pictures));
        const QString info = readback::pdfInfo(path);
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String(c.size))) << info.toStdString();
        // pdfinfo lists the document title, which must hold the page title too.
        EXPECT_TRUE(info.contains(QStringLiteral("型号：KM-001"))) << "document title";
        EXPECT_EQ(readback::pdfText(path).trimmed(), QStringLiteral("型号：KM-001"));
        EXPECT_EQ(readback::pdfImageCount(path), c.pictures);
    }
}

TEST(PdfPage, ALongTitleIsMadeSmallerToFitThePage)
{
    QTemporaryDir dir;
    const QString title = QStringLiteral(" 型号：KM-2.5HP-R410A-TANDEM-VAPOUR-INJECTION");
    const QString path = writePage(dir, exporting::composePage(exporting::technicalParametersPage(), title, {}));
    // simplified() collapses whitespace, so line breaks or spacing from extraction do not count as
    // a difference.
    EXPECT_EQ(readback::pdfText(path).simplified(), title.simplified());
    const readback::TextSpan span = readback::pdfTextSpan(path);
    EXPECT_GE(span.left, 0);
    EXPECT_LE(span.right, span.pageWidth);
    // The shrunk title must stay on the page yet span more than half of its width.
    EXPECT_GT(span.right - span.left, span.pageWidth / 2);  // not shrunk further than needed
}
