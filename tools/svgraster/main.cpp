// Renders one SVG drawing into a raster image. The output format follows the
// file name's extension (.png keeps transparency, .jpg is painted on white).
//
//   svgraster [--size WxH] [--grey] input.svg output.png|output.jpg
//
// --grey writes a washed-out grey variant, the look of a disabled button.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Any suffix other than jpg or jpeg counts as a format with transparency, an empty suffix
// included. main uses the answer for both the background fill and the format handed to the writer.
bool hasAlpha(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg");
}

// Splits on a lower-case x only. So 640x480 gives 640 by 480, while 640X480, 640, 0x480 or -5x10
// fall back to the SVG's own size; an absent --size arrives as an empty string and falls back too.
QSize parseSize(const QString& text, const QSize& fallback)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return fallback;
    bool okW = false, okH = false;
    const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
    return okW && okH && !size.isEmpty() ? size : fallback;
}

// Grey, lightened towards white, alpha kept.
void washOut(QImage& image)
{
    // Works on 32-bit scanlines, which fits the ARGB32 image main creates. Each pixel moves two
    // fifths of the way from its grey towards white: grey 100 becomes 100 + 155*2/5 = 162, and 255
    // stays 255.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            const int light = grey + (255 - grey) * 2 / 5;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
}

int fail(const QString& message)
{
    std::fprintf(stderr, "svgraster: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Uses the offscreen platform unless the caller chose one, so the tool runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizeOption("size", "Output size in pixels.", "WxH");
    const QCommandLineOption greyOption("grey", "Write the washed-out grey variant.");
    parser.addOption(sizeOption);
    parser.addOption(greyOption);
    parser.addPositionalArgument("input", "SVG source.");
    parser.addPositionalArgument("output", "Image to write.");
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return fail("expected an input and an output file");

    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid())
        return fail("cannot read " + args[0]);
    const QSize size = parseSize(parser.value(sizeOption), renderer.defaultSize());

    QImage image(size, QImage::Format_ARGB32);
    // Filled before rendering because JPEG output has no alpha; for JPEG, the drawing's
    // transparent areas come out white.
    image.fill(hasAlpha(args[1]) ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    if (parser.isSet(greyOption))
        washOut(image);

    QImageWriter writer(args[1]);
    const bool alpha = hasAlpha(args[1]);
    if (!alpha)
        writer.setQuality(95);  // JPEG quality; PNG keeps its default compression
    if (!writer.write(alpha ? image : image.convertToFormat(QImage::Format_RGB32)))
        return fail("cannot write " + args[1] + ": " + writer.errorString());
    return 0;
}
