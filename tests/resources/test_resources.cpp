// The compiled-in images load under the names the style sheets use, and the
// English catalogue carries the texts the program compares against.

#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QTranslator>

// QtTest runs each slot once per row that its matching _data slot adds, and QFETCH reads that
// row's columns by name and type.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase before every other slot, so the compsel resource is registered
    // before any ":/" path is opened.
    void initTestCase() { Q_INIT_RESOURCE(compsel); }

    void imageLoads_data();
    void imageLoads();
    void greyVariantsAreGrey();
    void catalogueText_data();
    void catalogueText();
};

void ResourcesTest::imageLoads_data()
{
    // Each row is a resource file name and the format QImageReader is expected to detect.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    const char* png[] = {"cover1.png", "low.png", "medium.png", "high.png", "low-hui.png", "medium-hui.png",
                         "high-hui.png", "cooling.png", "caloric.png", "power.png", "current.png", "mass flow.png",
                         "photo_first.png", "photo_previous.png", "photo_next.png", "photo_last.png", "save.png",
                         "download.png", "big.png", "small.png"};
    // The PNG file names double as row tags.
    for (const char* name : png)
        QTest::newRow(name) << QString::fromUtf8(name) << QByteArray("png");
    // The two JPEG files have non-ASCII names, so their rows get short ASCII tags; QStringLiteral
    // keeps the UTF-8 source text of the name.
    QTest::newRow("icon") << QStringLiteral("图标.jpg") << QByteArray("jpeg");
    QTest::newRow("save jpg") << QStringLiteral("保存.jpg") << QByteArray("jpeg");
}

void ResourcesTest::imageLoads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QImageReader reader(":/pic/image/" + name);
    // format() is read from the file's contents, so a file whose bytes do not match its extension
    // fails here.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // errorString() names the reason when the read fails.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Both sides must be at least 60 pixels.
    QVERIFY(image.width() >= 60 && image.height() >= 60);
}

void ResourcesTest::greyVariantsAreGrey()
{
    for (const char* name : {"low-hui.png", "medium-hui.png", "high-hui.png"}) {
        // Converting to ARGB32 makes pixel() return a plain QRgb whatever the stored format.
        const QImage grey = QImage(QString(":/pic/image/") + name).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!grey.isNull());
        // Every 7th pixel in each direction is sampled; a 70 by 70 image gives 10 × 10 = 100
        // checks.
        for (int y = 0; y < grey.height(); y += 7)
            for (int x = 0; x < grey.width(); x += 7) {
                const QRgb p = grey.pixel(x, y);
                // A pixel counts as grey when red, green and blue are equal; alpha is ignored, and
                // the file name is the failure message.
                QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), name);
            }
    }
}

void ResourcesTest::catalogueText_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // Each row holds a translation context, the source text and the English text expected from the
    // catalogue.
    const struct {
        const char* context;
        const char* source;
        const char* english;
    } rows[] = {
        {"MainWindow", "商用空调", "Commercial Air-Conditioning"},
        {"MainWindow", "巴士应用", "Bus A/C"},
        {"MainWindow", "列车应用", "Train A/C"},
        {"MainWindow", "冷藏应用", "Refrigeration (MT)"},
        {"MainWindow", "冷冻应用", "Refrigeration (LT)"},
        {"MainWindow", "热泵应用", "Heat Pump"},
        {"MainWindow", "烘干应用", "Drying"},
        {"MainWindow", "普通", "Standard"},
        {"MainWindow", "喷液", "Liquid Injection"},
        {"MainWindow", "补气", "Vapor Injection"},
        {"MainWindow", "并联", "Tandem"},
        {"MainWindow", "补气并联", "Vapor Injection-Tandem"},
        {"MainWindow", "制冷量(W)", "Cooling Capacity(W)"},
        {"MainWindow", "制冷量(BTU/h)", "Cooling Capacity(BTU/h)"},
        {"MainWindow", "制冷系数", "Refrigeration Coefficient"},
        {"MainWindow", "All", ""},
        {"MainWindow", "Tropical", ""},
        {"DialogStarting", "KORVEN压缩机智能选型软件", "KORVEN Compressor Selection Software"},
        {"DialogStarting", "重要提示", "Important Notice"},
        {"downloadPackage", "Download Package", "Download Package"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.source) << row.context << QString::fromUtf8(row.source) << QString::fromUtf8(row.english);
}

// An empty expectation means the text is deliberately not in the catalogue.
void ResourcesTest::catalogueText()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator translator;
    // COMPSEL_QM_FILE is a macro holding the path of the compiled catalogue, and a failed load
    // fails the row.
    QVERIFY(translator.load(QStringLiteral(COMPSEL_QM_FILE)));
    // translate() returns an empty string when it finds no translation, which is what the empty
    // expectations compare against.
    QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8()), english);
}

// The slots run under a QCoreApplication, so no display is needed; the moc include supplies the
// Q_OBJECT code for a class declared in this source file.
QTEST_GUILESS_MAIN(ResourcesTest)
#include "test_resources.moc"
