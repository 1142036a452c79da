// Times of the window's search and display: one display refresh, a criteria
// search with every criterion "All" over the sample catalogue and over a
// 10,000-record catalogue, a move of the current line in a 1,000-line list,
// and the speed box of a variable-speed model. The property library is the
// build's (or COMPSEL_REFPROP_DIR's).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "data/envelope_grid.h"
#include "fixture_database.h"
#include "mainwindow.h"
#include "selection/search.h"
#include "selection/speed_points.h"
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

// ---- speed box ------------------------------------------------------------------
// MODEL-K1 of the sample catalogue has four speed points per refrigerant. A
// speed change evaluates the current line over the four speed points and the
// grid (4 × 56 points less those outside the envelope), then writes the list
// line, the table and the curves; remembered, only the writing remains. A
// change of the evaporating temperature at the chosen speed evaluates the
// current line's speed points and redraws the envelope chart. The core's
// grid at a speed is timed on its own too.

const QString kModel = QStringLiteral("MODEL-K1");

std::unique_ptr<MainWindow> windowOnModel()
{
    auto w = std::make_unique<MainWindow>();
    auto* combo = child<QComboBox>(w.get(), "comboBox_xinghao");
    combo->setCurrentIndex(combo->findText(kModel));
    return w;
}

// Moves a condition spin box by a step, with or without its handler; each
// iteration sees conditions not evaluated before.
void step(QDoubleSpinBox* box, bool silently)
{
    const QSignalBlocker blocker(silently ? box : nullptr);
    box->setValue(box->value() + 0.01);
}

// Every iteration evaluates afresh: the superheat moves (unseen by the
// window) before each speed change.
void SpeedChange(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    const auto w = windowOnModel();
    auto* speed = child<QSpinBox>(w.get(), "spinBox_zhuansu");
    auto* superheat = child<QDoubleSpinBox>(w.get(), "doubleSpinBox_guoredu");
    const int before = w->evaluationsRun();
    bool low = true;
    for (auto _ : state) {
        state.PauseTiming();
        step(superheat, true);
        state.ResumeTiming();
        speed->setValue(low ? 40 : 60);
        low = !low;
    }
    state.counters["evaluations"] =
        benchmark::Counter(w->evaluationsRun() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SpeedChange)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly();

// Two speeds in turn at unchanged conditions: every evaluation is
// remembered, what remains is interpolating and writing the views.
void SpeedChangeRemembered(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    const auto w = windowOnModel();
    auto* speed = child<QSpinBox>(w.get(), "spinBox_zhuansu");
    speed->setValue(40);
    speed->setValue(60);
    bool low = true;
    for (auto _ : state) {
        speed->setValue(low ? 40 : 60);
        low = !low;
    }
}
BENCHMARK(SpeedChangeRemembered)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// After a speed change the evaporating temperature moves: the current
// line's four speed points are evaluated and the line, the technical data
// and the envelope chart are written.
void ConditionChangeAtSpeed(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    const auto w = windowOnModel();
    child<QSpinBox>(w.get(), "spinBox_zhuansu")->setValue(45);
    auto* evaporating = child<QDoubleSpinBox>(w.get(), "doubleSpinBox_zhengfawendu");
    const int before = w->evaluationsRun();
    for (auto _ : state)
        step(evaporating, false);
    state.counters["evaluations"] =
        benchmark::Counter(w->evaluationsRun() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ConditionChangeAtSpeed)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly();

// The core alone: the grid at a speed with nothing remembered (a new
// evaluator each time).
void GridAtSpeedCore(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    bool ran = false;
    const auto records = selection::readRecords(data::speedPointsStatement(kModel, QStringLiteral("R410A")), &ran);
    const data::AppliedGrid applied =
        data::applyGridEntries(product::loadGridTable(), records.front().text(data::col::EnvelopeKey), {});
    for (auto _ : state) {
        selection::Evaluator evaluator({selection::defaultLibraryDirectory(), {}});
        benchmark::DoNotOptimize(selection::gridAtSpeed(records, applied, {}, 45, evaluator));
    }
}
BENCHMARK(GridAtSpeedCore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();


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
