// The performance curves and the envelope chart on the real window over a
// fixture database: what the display shows, and what redraws them.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include "fixture_database.h"
#include "mainwindow.h"
#include "notice.h"
#include "startup.h"
#include "window_helpers.h"

using namespace QtCharts;

namespace {

// Builds a fixture row for the model and puts the envelope key at field position 75. The tests
// expect that key to choose the envelope shown, and K-X-R999 matches none.
FixtureRecord withEnvelope(const QString& model, const QString& refrigerant, const QString& key)
{
    FixtureRecord record = fixtureRecord(model, refrigerant);
    record.byPosition[75] = key;
    return record;
}

QChart* chartOf(QWidget* w, const char* view)
{
    return child<QChartView>(w, view)->chart();
}

QChart* envelope(QWidget* w)
{
    return chartOf(w, "QChartView_yunxingfanwei");
}

QChart* curves(QWidget* w)
{
    return chartOf(w, "QChartView_xingnengquxian");
}

QStringList seriesNames(const QChart* chart)
{
    QStringList names;
    for (const QAbstractSeries* series : chart->series())
        names << series->name();
    return names;
}

// Returns the first point of the first scatter series, which is the operating point. A chart
// without one gives a NaN pair, which no QCOMPARE against a real point accepts.
QPointF operatingPoint(const QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            return scatter->at(0);
    }
    return {qQNaN(), qQNaN()};
}

// Unlike valueAxis in the probe header, this takes the first axis of the orientation even when
// there are several. It is null only when there is none or the axis is not a QValueAxis.
QValueAxis* axis(const QChart* chart, Qt::Orientation orientation)
{
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

QString labelText(QWidget* w, const char* name)
{
    return child<QLabel>(w, name)->text();
}

// Selects by text. A model not in the combo box gives findText -1, and setCurrentIndex(-1) leaves
// no item selected.
void chooseModel(QWidget* w, const QString& model)
{
    auto* models = child<QComboBox>(w, "comboBox_xinghao");
    models->setCurrentIndex(models->findText(model));
}

}  // namespace

// The window over three models of three envelope kinds, showing the first.
struct ShownWindow {
    // Members are built in declaration order, so the database is declared before window and exists
    // when MainWindow is constructed. The three keys give a two-region envelope, a speed-band
    // envelope and a key matching no envelope.
    FixtureDatabase db{{withEnvelope(QStringLiteral("KA-100"), QStringLiteral("R22"), QStringLiteral("K-S-R22")),
                        withEnvelope(QStringLiteral("KV-200"), QStringLiteral("R410A"), QStringLiteral("K-V-R410A")),
                        withEnvelope(QStringLiteral("KX-300"), QStringLiteral("R22"), QStringLiteral("K-X-R999"))}};
    MainWindow window;
    ShownWindow() { chooseModel(&window, QStringLiteral("KA-100")); }
};

class ChartsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every notice is answered with Ok for the whole run, because the handler is installed
        // once before any test function.
        notice::setHandler([](const QString&, const QString&) { return QMessageBox::Ok; });
    }

    void shownModelHasItsEnvelopeAndCurves()
    {
        ShownWindow shown;
        MainWindow* w = &shown.window;
        QCOMPARE(labelText(w, "label_biaoti"), QStringLiteral("R22"));
        QCOMPARE(seriesNames(envelope(w)),
                 QStringList({"Normal Operation", "Current operating point", "Transient Operation"}));
        // This is the same operating point the envelope tests build by default, so it is the point
        // shown before any spin box is touched.
        QCOMPARE(operatingPoint(envelope(w)), QPointF(7.2, 54.4));

        QCOMPARE(seriesNames(curves(w)), QStringList({"30.0", "40.0", "45.0", "50.0", "55.0", "60.0", "68.0"}));
        QCOMPARE(axis(curves(w), Qt::Vertical)->titleText(), QStringLiteral("Capacity(W)"));
        QCOMPARE(axis(curves(w), Qt::Horizontal)->min(), -25.0);
        // The grid point (12, 30) lies outside the envelope: the 30 °C curve
        // ends at 5 °C.
        const auto* first = qobject_cast<QXYSeries*>(curves(w)->series().first());
        QCOMPARE(first->pointsVector().last().x(), 5.0);
    }

    void operatingPointFollowsTheSpinBoxes()
    {
        ShownWindow shown;
        MainWindow* w = &shown.window;
        // doubleSpinBox_zhengfawendu moves only x and doubleSpinBox_lengningwendu only y, as the
        // comparison after each shows.
        child<QDoubleSpinBox>(w, "doubleSpinBox_zhengfawendu")->setValue(-3.5);
        QCOMPARE(operatingPoint(envelope(w)), QPointF(-3.5, 54.4));
        child<QDoubleSpinBox>(w, "doubleSpinBox_lengningwendu")->setValue(75);
        QCOMPARE(operatingPoint(envelope(w)), QPointF(-3.5, 75));
        // 75 lies above the 20..70 condensing range the SI envelope tests expect, so the vertical
        // axis must have widened to include it.
        QVERIFY(axis(envelope(w), Qt::Vertical)->max() >= 75);
    }

    void modelOfAnotherSeriesReplacesTheChart()
    {
        ShownWindow shown;
        MainWindow* w = &shown.window;
        // There are three legend markers: the normal region, the operating point and the transient
        // region.
        QCOMPARE(envelope(w)->legend()->markers().size(), 3);

        chooseModel(w, QStringLiteral("KV-200"));
        QCOMPARE(labelText(w, "label_biaoti"), QStringLiteral("R410A (DC Inverter)"));
        // The speed-band envelope gives five markers: four named lines plus the operating point.
        QCOMPARE(envelope(w)->legend()->markers().size(), 5);
        QCOMPARE(seriesNames(envelope(w)).first(), QStringLiteral("60～74r/s"));

        chooseModel(w, QStringLiteral("KX-300"));
        // A key with no envelope clears both labels and leaves only the operating-point series.
        QVERIFY(labelText(w, "label_biaoti").isEmpty());
        QVERIFY(labelText(w, "label_fubiaoti").isEmpty());
        QCOMPARE(seriesNames(envelope(w)), QStringList{"Current operating point"});
    }

    void quantityAndUnitsRedrawTheCurves()
    {
        ShownWindow shown;
        MainWindow* w = &shown.window;
        child<QPushButton>(w, "pushButton_xingnengquxian_zhiliangliuliang")->click();
        QCOMPARE(axis(curves(w), Qt::Vertical)->titleText(), QStringLiteral("MassFlow(kg/h)"));

        // Switching units after MassFlow was chosen keeps the quantity and converts its unit. 2 is
        // the value unitSystem reports after this action.
        child<QAction>(w, "action_inter")->trigger();
        QCOMPARE(w->unitSystem(), 2);
        QCOMPARE(axis(curves(w), Qt::Vertical)->titleText(), QStringLiteral("MassFlow(lb/h)"));
        QCOMPARE(axis(curves(w), Qt::Horizontal)->titleText(), QStringLiteral("Evap.Temp(℉)"));
        // The SI envelope axis -30..20 °C becomes -22..68 °F: -30 × 9/5 + 32 = -22 and 20 × 9/5 +
        // 32 = 68.
        QCOMPARE(axis(envelope(w), Qt::Horizontal)->min(), -22.0);
        QCOMPARE(axis(envelope(w), Qt::Horizontal)->max(), 68.0);
        const QPointF point = operatingPoint(envelope(w));
        QCOMPARE(point.x(), child<QDoubleSpinBox>(w, "doubleSpinBox_zhengfawendu")->value());
        QCOMPARE(point.y(), child<QDoubleSpinBox>(w, "doubleSpinBox_lengningwendu")->value());
        // This is the first normal-region point (-15, 30) °C converted: -15 × 1.8 + 32 = 5 and 30
        // × 1.8 + 32 = 86.
        QCOMPARE(qobject_cast<QXYSeries*>(envelope(w)->series().first())->at(0), QPointF(5, 86));
    }

    void clearingTheDetailTabsEmptiesTheCharts()
    {
        ShownWindow shown;
        MainWindow* w = &shown.window;
        auto* capacity = child<QDoubleSpinBox>(w, "doubleSpinBox_lengliang");
        // Changing a detail value by 100 empties both charts, removes the curve axes and clears
        // the title label.
        capacity->setValue(capacity->value() + 100);
        QVERIFY(curves(w)->series().isEmpty());
        QVERIFY(curves(w)->axes().isEmpty());
        QVERIFY(envelope(w)->series().isEmpty());
        QVERIFY(labelText(w, "label_biaoti").isEmpty());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Resources are registered before the test functions create any window.
    initResources();
    ChartsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "charts_window_test.moc"
