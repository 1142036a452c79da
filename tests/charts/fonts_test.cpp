// The Chinese texts of the charts render with a real glyph for every
// character: "楷体" itself is not installed, so the font database must fall
// back to an installed CJK family rather than draw empty boxes.

#include <QTextLayout>
#include <gtest/gtest.h>

#include "chart_probe.h"
#include "charts/chart_style.h"
#include "data/product/envelope_table.h"

namespace {

bool hasGlyph(QChar character, const QFont& font)
{
    QTextLayout layout(QString(character), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && !runs.first().glyphIndexes().contains(0);
}

// The characters of the text the font cannot draw.
QString missingGlyphs(const QString& text, const QFont& font)
{
    QString missing;
    for (const QChar character : text) {
        if (!character.isSpace() && !hasGlyph(character, font))
            missing += character;
    }
    return missing;
}

}  // namespace

TEST(ChartFonts, ChineseTextsHaveEveryGlyph)
{
    QStringList texts = {QStringLiteral("蒸发温度/Evap.Temp(℃)"), QStringLiteral("冷凝温度/Tcon.Temp(℉)"),
                         QStringLiteral("Evap.Temp(℃)")};
    for (const product::Envelope& envelope :
         product::loadEnvelopeTable(QStringLiteral(PRODUCT_DIR "/envelopes.json"))) {
        texts << envelope.title << envelope.subtitle;
        for (const product::EnvelopeLine& line : envelope.lines)
            texts << line.name;
    }
    for (const int size : {8, 9, 12, 14}) {
        const QFont font = charts::kaitiFont(size);
        for (const QString& text : texts)
            EXPECT_EQ(missingGlyphs(text, font), QString()) << qPrintable(text);
    }
}
