// Times of an export from the moment the file name is known: the workbook
// of a full performance table, and the technical-parameter and curve pages
// with pictures drawn as the window draws them, each written and saved.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "export/page_layouts.h"
#include "export/performance_workbook.h"
#include "export/save_file.h"

namespace {

// Row 0 holds the two captions, row 1 the evaporating temperatures -30.0 to 5.0 in steps of 5, and
// rows 2 to 8 a condensing temperature 35.0 to 65.0 followed by eight values 3000 + 150c - 50r,
// e.g. 3050 at row 2, column 1; cell [1][0] stays empty.
exporting::PerformanceGrid fullGrid()
{
    exporting::PerformanceGrid grid;
    grid[0][0] = QStringLiteral("Condensing Temperature \n (℃)");
    grid[0][1] = QStringLiteral("Evaporating Temperature(℃)");
    for (int c = 1; c <= 8; ++c)
        grid[1][c] = QString::number(-35.0 + 5 * c, 'f', 1);
    for (int r = 2; r <= 8; ++r) {
        grid[r][0] = QString::number(25.0 + 5 * r, 'f', 1);
        for (int c = 1; c <= 8; ++c)
            grid[r][c] = QString::number(3000 + 150 * c - 50 * r);
    }
    return grid;
}

// A widget drawn at three times its size, as the window hands it over.
QPixmap picture(QWidget& widget, QSize size)
{
    // Resizing first fixes the layout; the pixmap has three times the pixels with a device pixel
    // ratio of 3, so render paints in logical coordinates at triple resolution, e.g. 460×700
    // becomes 1380×2100 pixels, on white rather than undefined pixels.
    widget.resize(size);
    QPixmap pixmap(size * 3);
    pixmap.setDevicePixelRatio(3);
    pixmap.fill(Qt::white);
    widget.render(&pixmap);
    return pixmap;
}

QPixmap technicalTable()
{
    QTableWidget table(16, 2);
    for (int r = 0; r < 16; ++r) {
        table.setItem(r, 0, new QTableWidgetItem(QStringLiteral("额定运转电流RLA(A) %1").arg(r)));
        table.setItem(r, 1, new QTableWidgetItem(QString::number(1234.5 + r)));
    }
    return picture(table, {460, 700});
}

QPixmap curveChart()
{
    // Allocated with new because addSeries hands it to the chart; its nine points run from (-35,
    // 2000) to (5, 4560), and createDefaultAxes comes after addSeries so the axes span them.
    auto* series = new QtCharts::QLineSeries;
    for (int i = 0; i <= 8; ++i)
        series->append(-35 + 5 * i, 2000 + 40 * i * i);
    QtCharts::QChartView view;
    view.chart()->addSeries(series);
    view.chart()->createDefaultAxes();
    return picture(view, {1100, 700});
}

// The picture is drawn once by the caller, so only composing, writing and saving are timed; each
// iteration overwrites the same file, and a non-empty string from saveFile counts as failure.
void savePage(benchmark::State& state, const exporting::PageLayout& layout, const QPixmap& pixmap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    for (auto _ : state) {
        const exporting::Document page =
            exporting::writePdfPage(exporting::composePage(layout, QStringLiteral(" 型号：KM-001"), {pixmap}));
        if (!page.ok() || !exporting::saveFile(path, page.bytes).isEmpty())
            state.SkipWithError("page not saved");
    }
}

// Same pattern as savePage, with the grid built once outside the loop and each workbook saved over
// the last.
void BM_PerformanceWorkbook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xlsx"));
    const exporting::PerformanceGrid grid = fullGrid();
    for (auto _ : state) {
        const exporting::Document book = exporting::performanceWorkbook(QStringLiteral(" 型号：KM-001"), grid);
        if (!book.ok() || !exporting::saveFile(path, book.bytes).isEmpty())
            state.SkipWithError("workbook not saved");
    }
}
BENCHMARK(BM_PerformanceWorkbook)->Unit(benchmark::kMillisecond);

void BM_TechnicalParametersPage(benchmark::State& state)
{
    savePage(state, exporting::technicalParametersPage(), technicalTable());
}
BENCHMARK(BM_TechnicalParametersPage)->Unit(benchmark::kMillisecond);

void BM_PerformanceCurvesPage(benchmark::State& state)
{
    savePage(state, exporting::performanceCurvesPage(), curveChart());
}
BENCHMARK(BM_PerformanceCurvesPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
