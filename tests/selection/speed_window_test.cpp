// The speed box of a variable-speed model on the real window: the current
// line, the performance table, the curves and the technical data at the
// chosen speed; condition changes at that speed recompute only the current
// line until a row move. On a fixture database with two refrigerants of one
// variable-speed model and a fixed-speed model.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include "data/envelope_grid.h"
#include "fixture_database.h"
#include "mainwindow.h"
#include "selection/result_cells.h"
#include "selection/search.h"
#include "selection/speed_points.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

FixtureRecord speedPoint(const QString& refrigerant, double speed)
{
    FixtureRecord r = fixtureRecord(QStringLiteral("KV-1"), refrigerant);
    r.byPosition[3] = speed;
    r.byPosition[10] = QStringLiteral("30-90");
    r.byPosition[33] = 80 * speed + 2000 + (speed == 60 ? 600 : 0);  // not linear in the speed
    r.byPosition[43] = 10 * speed;
    r.byName[QStringLiteral("定频变频")] = 3;
    return r;
}

const QList<FixtureRecord> kRecords = {
    speedPoint("R410A", 30), speedPoint("R410A", 60), speedPoint("R410A", 90),
    speedPoint("R32", 30),   speedPoint("R32", 60),   speedPoint("R32", 90),
    fixtureRecord("KF-1", "R410A"),
};

QStringList lineTexts(const QTableWidget* list, int row)
{
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts << cell(list, row, c);
    return texts;
}

selection::OperatingPoint shownPoint(MainWindow& w)
{
    selection::OperatingPoint point;
    const auto value = [&w](const char* name) {
        const double shown = child<QDoubleSpinBox>(&w, name)->value();
        return w.unitSystem() == units::IP ? units::siFromIp(units::Quantity::Temperature, shown) : shown;
    };
    const auto difference = [&w](const char* name) {
        const double shown = child<QDoubleSpinBox>(&w, name)->value();
        return w.unitSystem() == units::IP ? units::siFromIp(units::Quantity::TemperatureDifference, shown) : shown;
    };
    point.conditions.te = value("doubleSpinBox_zhengfawendu");
    point.conditions.tc = value("doubleSpinBox_lengningwendu");
    point.conditions.sh = difference("doubleSpinBox_guoredu");
    point.conditions.sc = difference("doubleSpinBox_guolengdu");
    point.conditionClass = w.conditionClass();
    return point;
}

std::vector<data::PerformanceRecord> speedPoints(const QString& model, const QString& refrigerant)
{
    bool ran = false;
    return selection::readRecords(data::speedPointsStatement(model, refrigerant), &ran);
}

void chooseModel(MainWindow& w, const QString& model)
{
    auto* combo = child<QComboBox>(&w, "comboBox_xinghao");
    combo->setCurrentIndex(combo->findText(model));
}

// Types the speed into the speed box and confirms it, as a user does.
void typeSpeed(MainWindow& w, int speed)
{
    auto* box = child<QSpinBox>(&w, "spinBox_zhuansu");
    box->selectAll();
    QTest::keyClicks(box, QString::number(speed));
    QTest::keyClick(box, Qt::Key_Return);
}

void clickLine(MainWindow& w, int row)
{
    auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

void stepSpinBox(MainWindow& w, const char* name, double by)
{
    auto* box = child<QDoubleSpinBox>(&w, name);
    box->setValue(box->value() + by);
}

// The line the core gives for the listed line's model and refrigerant at
// the speed and the conditions shown, with the listed line's own record.
selection::ResultLine expectedLine(MainWindow& w, int row, int speed)
{
    const data::PerformanceRecord& record = w.resultLines()[row].record;
    selection::Evaluator evaluator({selection::defaultLibraryDirectory(), {}});
    const auto atSpeed = selection::lineAtSpeed(
        speedPoints(record.text(data::col::Model), record.text(data::col::Refrigerant)), shownPoint(w), speed, evaluator);
    if (!atSpeed)
        qFatal("no line at speed %d", speed);
    return {record, atSpeed->evaluation, double(speed)};
}

// The performance-table texts of the core's grid at the speed.
QStringList expectedGridTexts(MainWindow& w, const QString& refrigerant, int speed)
{
    const data::AppliedGrid applied =
        data::applyGridEntries(product::loadGridTable(), QStringLiteral("K-S-R22"), {});
    selection::Evaluator evaluator({selection::defaultLibraryDirectory(), {}});
    const auto grid = selection::gridAtSpeed(speedPoints("KV-1", refrigerant), applied, shownPoint(w), speed, evaluator);
    if (!grid)
        qFatal("no grid at speed %d", speed);
    QStringList texts;
    for (int r = 0; r < selection::PerformanceGrid::kCondensing; ++r)
        for (int c = 0; c < selection::PerformanceGrid::kEvaporating; ++c)
            texts << (grid->outside[r][c] ? QString()
                                          : selection::gridCell(units::ShownQuantity::Capacity, grid->values[r][c],
                                                                false, w.unitSystem()));
    return texts;
}

QStringList gridTexts(MainWindow& w)
{
    const auto* table = child<QTableWidget>(&w, "tableWidget_xingnengbiao");
    QStringList texts;
    for (int r = 2; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            texts << cell(table, r, c);
    return texts;
}

// The values of the first condensing temperature's curve, as the table
// writes them.
QStringList firstCurveTexts(MainWindow& w)
{
    const auto* view = child<QtCharts::QChartView>(&w, "QChartView_xingnengquxian");
    const auto* curve = qobject_cast<QtCharts::QLineSeries*>(view->chart()->series().value(0));
    QStringList texts;
    if (curve)
        for (const QPointF& p : curve->points())
            texts << QString::number(p.y(), 'f', 0);
    return texts;
}

}  // namespace

class SpeedWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Between two rated speeds and at the speed box's maximum, in both unit
    // systems: the current line reads like every other line (BTU/h and rpm
    // in IP), the table and the curves show the grid at the speed, and the
    // line edits and technical data follow the line.
    void speedChangeShowsTheModelAtThatSpeed_data()
    {
        QTest::addColumn<bool>("ip");
        QTest::addColumn<int>("speed");
        QTest::newRow("SI between rated speeds") << false << 45;
        QTest::newRow("SI at the maximum") << false << 90;
        QTest::newRow("IP between rated speeds") << true << 75;
    }
    void speedChangeShowsTheModelAtThatSpeed()
    {
        QFETCH(bool, ip);
        QFETCH(int, speed);
        const FixtureDatabase db(kRecords);
        MainWindow w;
        if (ip)
            child<QAction>(&w, "action_english")->trigger();
        chooseModel(w, "KV-1");
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        QCOMPARE(child<QSpinBox>(&w, "spinBox_zhuansu")->maximum(), 90);
        const QStringList secondLine = lineTexts(list, 1);

        typeSpeed(w, speed);
        QCOMPARE(w.resultLines()[0].speed, double(speed));
        const selection::ListLine expected =
            selection::listLine(expectedLine(w, 0, speed), {selection::SearchKind::Model, w.unitSystem(), true, {}});
        QCOMPARE(lineTexts(list, 0), expected.cells);
        QCOMPARE(cell(list, 0, selection::listcol::Speed), QString::number(ip ? speed * 60 : speed));
        QCOMPARE(lineTexts(list, 1), secondLine);  // the other lines stay as listed

        const QStringList grid = gridTexts(w);
        QCOMPARE(grid, expectedGridTexts(w, "R410A", speed));
        QStringList firstRow = grid.mid(0, 8);
        firstRow.removeAll(QString());
        QCOMPARE(firstCurveTexts(w), firstRow);

        QCOMPARE(child<QLineEdit>(&w, "lineEdit_currentlengliang")->text(), expected.cells[selection::listcol::Capacity]);
        const auto* technical = child<QTableWidget>(&w, "tableWidget_jishucanshu");
        QCOMPARE(cell(technical, 1, 1), expected.cells[selection::listcol::Capacity]);
        QCOMPARE(cell(technical, 15, 1), QString::number(speed));  // r/s in both systems

        if (speed == 90) {  // the maximum is a rated speed: the line of that speed point
            clickLine(w, 2);
            const QStringList ratedLine = lineTexts(list, 2);
            for (int c : {selection::listcol::Capacity, selection::listcol::Power, selection::listcol::Cop,
                          selection::listcol::Current, selection::listcol::MassFlow})
                QCOMPARE(expected.cells[c], ratedLine[c]);
            QCOMPARE(gridTexts(w), grid);
        }
    }

    // After a speed change an evaporating-temperature change evaluates only
    // the current line's speed points; a superheat change also renews the
    // table at the speed; a click on a line lists every line afresh again.
    void conditionChangesAfterASpeedChange()
    {
        const FixtureDatabase db(kRecords);
        MainWindow w;
        chooseModel(w, "KV-1");
        QCOMPARE(int(w.resultLines().size()), 6);
        typeSpeed(w, 45);
        const std::vector<selection::ResultLine> before = w.resultLines();

        int run = w.evaluationsRun();
        stepSpinBox(w, "doubleSpinBox_zhengfawendu", 1);
        QCOMPARE(w.evaluationsRun() - run, 3);  // the three speed points of the current line
        QCOMPARE(w.resultLines()[0].speed, 45.0);
        QCOMPARE(w.resultLines()[0].evaluation.capacity, expectedLine(w, 0, 45).evaluation.capacity);
        for (std::size_t i = 1; i < before.size(); ++i)
            QCOMPARE(w.resultLines()[i].evaluation.capacity, before[i].evaluation.capacity);

        stepSpinBox(w, "doubleSpinBox_guoredu", 1);
        QCOMPARE(gridTexts(w), expectedGridTexts(w, "R410A", 45));

        // A click on the same line lists it again at its own speed, and the
        // speed box says so.
        auto* box = child<QSpinBox>(&w, "spinBox_zhuansu");
        clickLine(w, 0);
        QCOMPARE(box->value(), 30);
        QCOMPARE(w.resultLines()[0].speed, 30.0);

        typeSpeed(w, 45);
        clickLine(w, 4);
        QCOMPARE(box->value(), 60);
        run = w.evaluationsRun();
        stepSpinBox(w, "doubleSpinBox_zhengfawendu", 1);
        QVERIFY(w.evaluationsRun() - run >= 6);
        selection::Evaluator evaluator({selection::defaultLibraryDirectory(), {}});
        for (const selection::ResultLine& line : w.resultLines()) {
            QCOMPARE(line.speed, line.record.number(data::col::Speed));
            QCOMPARE(line.evaluation.capacity, evaluator.evaluate(line.record, shownPoint(w)).capacity);
        }
    }

    // The speed box of a fixed-speed line is disabled, also in a criteria
    // list whose last line is of a variable-speed model: nothing the user
    // does to it reaches the window.
    void fixedSpeedLineIgnoresTheSpeedBox_data()
    {
        QTest::addColumn<bool>("criteriaList");
        QTest::newRow("model choice") << false;
        QTest::newRow("criteria list") << true;
    }
    void fixedSpeedLineIgnoresTheSpeedBox()
    {
        QFETCH(bool, criteriaList);
        const FixtureDatabase db({fixtureRecord("KF-1", "R410A"), speedPoint("R410A", 30), speedPoint("R410A", 90)});
        MainWindow w;
        if (criteriaList) {
            auto* group = child<QGroupBox>(&w, "groupBox_xinghao");
            group->setChecked(false);
            emit group->clicked(false);
            child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
            QCOMPARE(int(w.resultLines().size()), 3);
            clickLine(w, 0);
        } else {
            chooseModel(w, "KF-1");
        }
        auto* box = child<QSpinBox>(&w, "spinBox_zhuansu");
        QVERIFY(!box->isEnabled());
        const int value = box->value();
        const int run = w.evaluationsRun();
        typeSpeed(w, 70);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), value);
        QCOMPARE(w.evaluationsRun(), run);
        QCOMPARE(w.resultLines()[0].speed, 50.0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initResources();
    notice::setHandler([](const QString&, const QString&) { return QMessageBox::Ok; });
    SpeedWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speed_window_test.moc"
