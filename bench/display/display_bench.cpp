// Times of the window's search and display: one display refresh, a criteria
// search with every criterion "All" over the sample catalogue and over a
// 10,000-record catalogue, and a move of the current line in a 1,000-line
// list. The property library is the build's (or COMPSEL_REFPROP_DIR's).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "fixture_database.h"
#include "mainwindow.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

void chooseCriteriaSearch(MainWindow& w)
{
    auto* group = child<QGroupBox>(&w, "groupBox_xinghao");
    group->setChecked(false);
    emit group->clicked(false);
}

void DisplayRefresh(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    MainWindow w;
    for (auto _ : state)
        w.refreshSelectedModel();
}
BENCHMARK(DisplayRefresh)->Unit(benchmark::kMillisecond);

// A refresh after the superheat changed: every grid point is evaluated anew.
void DisplayRefreshNewConditions(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    MainWindow w;
    auto* superheat = child<QDoubleSpinBox>(&w, "doubleSpinBox_guoredu");
    for (auto _ : state) {
        {
            const QSignalBlocker blocker(superheat);
            superheat->setValue(superheat->value() + 0.01);
        }
        w.refreshSelectedModel();
    }
}
BENCHMARK(DisplayRefreshNewConditions)->Unit(benchmark::kMillisecond);

// The longest time the event loop waited during one search.
class EventGapProbe
{
public:
    EventGapProbe()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceLast.restart());
        });
    }
    void start()
    {
        m_sinceLast.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_sinceLast.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

// Each search starts in a new window, so no outcome of an earlier search is
// remembered.
void searchAll(benchmark::State& state)
{
    qint64 longestGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<MainWindow>();
        chooseCriteriaSearch(*w);
        EventGapProbe probe;
        probe.start();
        state.ResumeTiming();
        child<QPushButton>(w.get(), "pushButton_xuanxingstart")->click();
        state.PauseTiming();
        longestGap = std::max(longestGap, probe.stop());
        w.reset();
        state.ResumeTiming();
    }
    state.counters["longest_event_gap_ms"] = double(longestGap);
}

void CriteriaSearchSample(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    searchAll(state);
}
BENCHMARK(CriteriaSearchSample)->Unit(benchmark::kMillisecond);

void CriteriaSearchSynthetic(benchmark::State& state)
{
    const auto db = syntheticCatalogue(int(state.range(0)));
    searchAll(state);
}
BENCHMARK(CriteriaSearchSynthetic)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void RowMove(benchmark::State& state)
{
    const auto db = syntheticCatalogue(int(state.range(0)));
    MainWindow w;
    chooseCriteriaSearch(w);
    child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
    auto* next = child<QPushButton>(&w, "pushButton_next");
    auto* previous = child<QPushButton>(&w, "pushButton_previous");
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : previous)->click();
        forward = !forward;
    }
}
BENCHMARK(RowMove)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef COMPSEL_REFPROP_BUILD_DIR
    if (qEnvironmentVariableIsEmpty("COMPSEL_REFPROP_DIR"))
        qputenv("COMPSEL_REFPROP_DIR", COMPSEL_REFPROP_BUILD_DIR);
#endif
    QApplication app(argc, argv);
    initResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
