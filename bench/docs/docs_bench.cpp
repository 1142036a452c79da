// The drawing every refresh of the selected model loads (a 2400 px picture
// decoded from the resources), the motor-constant cells, and the drawing's
// PDF page on A4 and A1.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "export/page_layouts.h"
#include "docs/motor_constants.h"
#include "docs/outline_drawing.h"

namespace {

// The drawing table is loaded once outside the loop, so each iteration times only finding and
// decoding the "YB" drawing.
void BM_LoadOutlineDrawing(benchmark::State& state)
{
    const product::DrawingTable table = product::loadDrawingTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(docs::loadOutlineDrawing(table, QStringLiteral("YB")));
}
BENCHMARK(BM_LoadOutlineDrawing)->Unit(benchmark::kMillisecond);

void BM_MotorConstantCells(benchmark::State& state)
{
    // Read once from the product directory's JSON file; the loop then times only building
    // MODEL-V5's cells from the groups.
    const product::MotorGroupTable groups = product::loadMotorGroupTable(QStringLiteral(PRODUCT_DIR "/motorgroups.json"));
    for (auto _ : state)
        benchmark::DoNotOptimize(docs::motorConstantCells(groups, QStringLiteral("MODEL-V5")));
}
BENCHMARK(BM_MotorConstantCells)->Unit(benchmark::kMicrosecond);

// The drawing is decoded once, yet each iteration converts it to a pixmap, composes the page and
// writes the PDF in memory; the two registered arguments choose the layout passed to drawingPage.
void BM_SaveDrawingPdf(benchmark::State& state)
{
    const QImage drawing = docs::loadOutlineDrawing(product::loadDrawingTable(), QStringLiteral("YB")).image;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(exporting::writePdfPage(exporting::composePage(
            exporting::drawingPage(int(state.range(0))), QStringLiteral("型号：MODEL-S1"), {QPixmap::fromImage(drawing)})));
}
BENCHMARK(BM_SaveDrawingPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set unconditionally so the runs need no display, and the compsel resources are registered
    // before any benchmark reads the drawing from them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(compsel);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
