// Times of the two charts: building one from its inputs and installing it in
// a shown chart view, alone and with the view drawn once.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtCharts/QChartView>
#include <cmath>

#include "charts/chart_view.h"
#include "charts/envelope_chart.h"
#include "charts/performance_curve_chart.h"

namespace {

// A 7 by 8 grid with condensing rows and evaporating columns. Each value rises 420 per column and
// falls 110 per row, so row 1, column 2 gives 1100 + 840 - 110 = 1830.
charts::CurveChartInput capacityGrid()
{
    charts::CurveChartInput input;
    input.evaporating = {-25, -15, -10, -5, 0, 5, 12, 15};
    input.condensing = {30, 40, 45, 50, 55, 60, 68};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            input.values[r][c] = 1100 + 420 * c - 110 * r;
    // Two corner cells are NaN, so the timed build also meets missing values.
    input.values[0][7] = std::nan("");
    input.values[6][0] = std::nan("");
    return input;
}

// Loaded once on first use and kept for every run, so reading the file stays outside the timed
// loops.
const product::EnvelopeTable& envelopes()
{
    static const product::EnvelopeTable table = product::loadEnvelopeTable(QStringLiteral(PRODUCT_DIR "/envelopes.json"));
    return table;
}

// A chart view of the size the window gives it, on screen.
class ShownView
{
public:
    ShownView()
    {
        m_view.resize(1100, 620);
        m_view.show();
        // Lets the view be laid out and shown before any timing starts.
        QApplication::processEvents();
    }
    QtCharts::QChartView& view() { return m_view; }
    void draw() { m_view.viewport()->repaint(); }

private:
    QtCharts::QChartView m_view;
};

void PerformanceCurves(benchmark::State& state)
{
    const charts::CurveChartInput input = capacityGrid();
    ShownView shown;
    for (auto _ : state) {
        charts::installChart(shown.view(), charts::buildPerformanceCurveChart(input));
        // With argument 1, each iteration also repaints the view synchronously, so the time
        // includes drawing.
        if (state.range(0))
            shown.draw();
    }
}
BENCHMARK(PerformanceCurves)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void OperatingEnvelope(benchmark::State& state)
{
    const product::Envelope* envelope = product::findEnvelope(envelopes(), QStringLiteral("K-V-R410A"));
    ShownView shown;
    for (auto _ : state) {
        charts::installChart(shown.view(), charts::buildEnvelopeChart(envelope, {7.2, 54.4}, units::SI).chart);
        if (state.range(0))
            shown.draw();
    }
}
BENCHMARK(OperatingEnvelope)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any view is created in the benchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
