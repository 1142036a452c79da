// The window shows the selection core's numbers: the list is computed at the
// conditions on screen, and the technical data read the same in both unit
// systems. On a copy of the sample catalogue.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "fixture_database.h"
#include "mainwindow.h"
#include "selection/evaluator.h"
#include "selection/result_cells.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

// The operating point the condition spin boxes show (the window is in SI).
selection::OperatingPoint shownPoint(MainWindow& w)
{
    selection::OperatingPoint point;
    point.conditions.te = child<QDoubleSpinBox>(&w, "doubleSpinBox_zhengfawendu")->value();
    point.conditions.tc = child<QDoubleSpinBox>(&w, "doubleSpinBox_lengningwendu")->value();
    point.conditions.sh = child<QDoubleSpinBox>(&w, "doubleSpinBox_guoredu")->value();
    point.conditions.sc = child<QDoubleSpinBox>(&w, "doubleSpinBox_guolengdu")->value();
    point.conditionClass = w.conditionClass();
    return point;
}

void chooseModel(MainWindow& w, const QString& model)
{
    auto* combo = child<QComboBox>(&w, "comboBox_xinghao");
    combo->setCurrentIndex(combo->findText(model));
}

// The line of the list showing the refrigerant.
int rowOf(const QTableWidget* list, const QString& refrigerant)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (cell(list, r, selection::listcol::Refrigerant) == refrigerant)
            return r;
    return -1;
}

}  // namespace

class SelectionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A model of another condition class picked right after start-up: the
    // list is computed at the conditions then shown, not at the previous ones.
    void directChoiceListsAtTheConditionsShown()
    {
        const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
        MainWindow w;
        chooseModel(w, QStringLiteral("MODEL-L3"));
        const selection::OperatingPoint point = shownPoint(w);
        QCOMPARE(point.conditions.te, -15.0);
        QCOMPARE(point.conditions.tc, 50.0);

        selection::Evaluator evaluator({selection::defaultLibraryDirectory(), {}});
        const auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        QVERIFY(!w.resultLines().empty());
        for (std::size_t i = 0; i < w.resultLines().size(); ++i) {
            const selection::ResultLine& line = w.resultLines()[i];
            const selection::Evaluation expected = evaluator.evaluate(line.record, point);
            QCOMPARE(line.evaluation.capacity, expected.capacity);
            QCOMPARE(cell(list, int(i), selection::listcol::Capacity),
                     selection::listLine({line.record, expected, line.speed},
                                         {selection::SearchKind::Model, units::SI, true, QString()})
                         .cells[selection::listcol::Capacity]);
        }
    }

    // COP and mass flow of the technical data come from the numbers, so they
    // read the same whatever system the list is shown in.
    void technicalDataReadTheSameInBothSystems_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("refrigerant");
        QTest::newRow("MODEL-B2/R32") << "MODEL-B2" << "R32";
        QTest::newRow("MODEL-T3/R22") << "MODEL-T3" << "R22";
    }
    void technicalDataReadTheSameInBothSystems()
    {
        QFETCH(QString, model);
        QFETCH(QString, refrigerant);
        const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
        MainWindow w;
        chooseModel(w, model);
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        const int row = rowOf(list, refrigerant);
        QVERIFY(row >= 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        const auto* technical = child<QTableWidget>(&w, "tableWidget_jishucanshu");
        const QStringList si = {cell(technical, 5, 1), cell(technical, 6, 1), cell(technical, 15, 1)};
        QVERIFY(!si[0].isEmpty() && !si[1].isEmpty());

        child<QAction>(&w, "action_english")->trigger();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE((QStringList{cell(technical, 5, 1), cell(technical, 6, 1), cell(technical, 15, 1)}), si);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initResources();
    notice::setHandler([](const QString&, const QString&) { return QMessageBox::Ok; });
    SelectionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "selection_window_test.moc"
