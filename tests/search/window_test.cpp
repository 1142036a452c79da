// The result list and the display hub on the real window over a fixture
// database: the searches, the list's growth and progress dialog, moves of
// the current line, hostile model texts and the condition spin boxes.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "fixture_database.h"
#include "mainwindow.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

// Models are named KM-000, KM-001 and so on (i = 40 gives "KM-040"), padded to three digits so
// text order follows creation order; all use R22.
QList<FixtureRecord> models(int count)
{
    QList<FixtureRecord> records;
    for (int i = 0; i < count; ++i)
        records << fixtureRecord(QStringLiteral("KM-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("R22"));
    return records;
}

// setChecked alone does not emit clicked, so the signal is emitted by hand to make the window
// switch to the criteria search as a user click would.
void chooseCriteriaSearch(MainWindow& w)
{
    auto* group = child<QGroupBox>(&w, "groupBox_xinghao");
    group->setChecked(false);
    emit group->clicked(false);
}

// Inputs that must all be disabled while the list fills; afterwards the test checks only six of
// them, because the three preset buttons then follow the listed application.
const char* const kFillInputs[] = {"doubleSpinBox_zhengfawendu", "doubleSpinBox_lengningwendu",
                                   "doubleSpinBox_guolengdu",    "doubleSpinBox_guoredu",
                                   "tableWidget_liebiao",        "pushButton_lengdong",
                                   "pushButton_lengcang",        "pushButton_kongtiao",
                                   "pushButton_xuanxingstart"};

}  // namespace

class SearchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void criteriaSearchFillsAGrowingListBehindAProgressDialog()
    {
        FixtureDatabase db(models(41));
        MainWindow w;
        chooseCriteriaSearch(w);
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");

        // Looks at the window whenever the fill lets events run.
        bool progressShown = false;
        QStringList enabledDuringFill;
        QTimer probe;
        // An interval of 0 makes the timer fire whenever the event loop runs, which during the
        // click happens only when the fill lets events run.
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, [&] {
            const auto* progress = w.findChild<QProgressDialog*>();
            // The first tick that sees the dialog visible ends the probing; ticks before it, with
            // the dialog present, record any input that is still enabled.
            if (!progress || progressShown)
                return;
            progressShown = progress->isVisible() && progress->windowTitle() == QStringLiteral("数据库匹配")
                         && progress->labelText() == QStringLiteral("数据处理中...");
            for (const char* name : kFillInputs)
                if (child<QWidget>(&w, name)->isEnabled())
                    enabledDuringFill << QString::fromLatin1(name);
        });
        probe.start();
        // The click runs the whole search before it returns, so the probe can only look at the
        // window from inside the fill.
        child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
        probe.stop();

        // Default criteria give the unrestricted statement with no bound values.
        QCOMPARE(w.searchStatement(), QStringLiteral("select * from Performance WHERE FACTOR ='0'"));
        QVERIFY(w.searchValues().isEmpty());
        QCOMPARE(list->rowCount(), 41);
        // Row 40 holding KM-040 shows that all 41 records are listed, in order.
        QCOMPARE(cell(list, 40, 0), QStringLiteral("KM-040"));
        QVERIFY(progressShown);
        QCOMPARE(enabledDuringFill, QStringList());
        // Enabled again afterwards; the presets then follow the listed application.
        for (const char* name : {"doubleSpinBox_zhengfawendu", "doubleSpinBox_lengningwendu", "doubleSpinBox_guolengdu",
                                 "doubleSpinBox_guoredu", "tableWidget_liebiao", "pushButton_xuanxingstart"})
            QVERIFY2(child<QWidget>(&w, name)->isEnabled(), name);
        // The dialog is removed after the fill, not just hidden.
        QVERIFY(!w.findChild<QProgressDialog*>());
        // After the fill the first listed line becomes the current model.
        QCOMPARE(child<QLineEdit>(&w, "lineEdit_currentxinghao")->text(), QStringLiteral("KM-000"));
    }

    void ipCapacityIsSearchedInWatts()
    {
        FixtureDatabase db(models(2));  // rated 5000 W
        NoticeRecorder notices;
        MainWindow w;
        chooseCriteriaSearch(w);
        // In IP units the capacity box is converted back to watts before the window is built:
        // 17060 becomes 5000 W, giving the bounds 4500 and 5500 that are checked below.
        child<QAction>(&w, "action_english")->trigger();
        auto* capacity = child<QDoubleSpinBox>(&w, "doubleSpinBox_lengliang");
        capacity->setValue(17060);
        child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
        QVERIFY(w.searchValues().contains(QStringLiteral("4500.000000")));
        QVERIFY(w.searchValues().contains(QStringLiteral("5500.000000")));
        QCOMPARE(cell(child<QTableWidget>(&w, "tableWidget_liebiao"), 1, 0), QStringLiteral("KM-001"));

        // Ten times as much gives a window around 50000 W, which excludes the 5000 W records.
        capacity->setValue(170600);
        child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
        // Exactly one notice is recorded, the list is left empty, and the start button is enabled
        // again.
        QCOMPARE(notices.seen, QStringList{QStringLiteral("重要提示|没有对应型号")});
        QVERIFY(cell(child<QTableWidget>(&w, "tableWidget_liebiao"), 0, 0).isEmpty());
        QVERIFY(child<QWidget>(&w, "pushButton_xuanxingstart")->isEnabled());
    }

    void movesStopAtBothEnds()
    {
        FixtureDatabase db(models(3));
        MainWindow w;
        chooseCriteriaSearch(w);
        child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        auto* model = child<QLineEdit>(&w, "lineEdit_currentxinghao");

        // The last line is row 2 of three, and a further next stays there.
        child<QPushButton>(&w, "pushButton_last")->click();
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(model->text(), QStringLiteral("KM-002"));
        child<QPushButton>(&w, "pushButton_next")->click();
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(model->text(), QStringLiteral("KM-002"));

        child<QPushButton>(&w, "pushButton_previous")->click();
        QCOMPARE(model->text(), QStringLiteral("KM-001"));
        child<QPushButton>(&w, "pushButton_first")->click();
        QCOMPARE(list->currentRow(), 0);
        // At the first line a previous stays at row 0 and keeps the model text.
        child<QPushButton>(&w, "pushButton_previous")->click();
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(model->text(), QStringLiteral("KM-000"));
        QCOMPARE(cell(list, 2, 0), QStringLiteral("KM-002"));  // the list is whole after every move

        // A click on an empty line leaves the current line where it was.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(5, 0)).center());
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(model->text(), QStringLiteral("KM-000"));
        // A click on a filled line moves the current line and the model text together.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(model->text(), QStringLiteral("KM-001"));
    }

    void typedModelTextsAreOnlyText()
    {
        FixtureDatabase db(models(2));
        NoticeRecorder notices;
        MainWindow w;
        auto* combo = child<QComboBox>(&w, "comboBox_xinghao");
        const QStringList hostile = {"KM\" or \"1\"=\"1", "KM'; drop table Performance; --", "\"%"};
        // Each added item becomes current, which runs a model search for its text.
        for (const QString& text : hostile) {
            combo->addItem(text);
            combo->setCurrentIndex(combo->count() - 1);
        }
        // One notice for each text, so none of them matched a model.
        QCOMPARE(notices.seen.size(), hostile.size());
        QVERIFY(notices.seen.first() == QStringLiteral("重要提示|无该型号机型"));
        QVERIFY(cell(child<QTableWidget>(&w, "tableWidget_liebiao"), 0, 0).isEmpty());

        // Index 1 finds KM-001, so the texts before it neither matched nor changed the table.
        combo->setCurrentIndex(1);  // a real model is still found
        QCOMPARE(cell(child<QTableWidget>(&w, "tableWidget_liebiao"), 0, 0), QStringLiteral("KM-001"));
    }

    void refreshGivesTheConditionsBack()
    {
        FixtureDatabase db(models(1));
        MainWindow w;
        const char* const names[] = {"doubleSpinBox_zhengfawendu", "doubleSpinBox_lengningwendu",
                                     "doubleSpinBox_guoredu", "doubleSpinBox_guolengdu"};
        QList<double> before;
        for (const char* name : names) {
            auto* box = child<QDoubleSpinBox>(&w, name);
            // The blocker keeps these changes from recomputing, so the values differ from any
            // preset by 0.37 without the window reacting.
            const QSignalBlocker blocker(box);
            box->setValue(box->value() + 0.37);
            before << box->value();
        }
        // The baseline count shows that the refresh button refills the grid without recomputing
        // the list.
        const int recomputations = w.recomputationCount();
        child<QPushButton>(&w, "pushButton_xingnengbiao_dianliu")->click();  // refills the grid
        QCOMPARE(w.performanceQuantity(), units::ShownQuantity::Current);
        QList<double> after;
        for (const char* name : names)
            after << child<QDoubleSpinBox>(&w, name)->value();
        // Refilling the grid must not reset any condition box to a preset.
        QCOMPARE(after, before);
        QCOMPARE(w.recomputationCount(), recomputations);
        QVERIFY(!cell(child<QTableWidget>(&w, "tableWidget_xingnengbiao"), 2, 1).isEmpty());
    }

    // The grid holds every quantity: a quantity button shows another one
    // without a search, and keeps the condition class the user chose.
    void quantityButtonsShowTheGridWithoutASearch()
    {
        FixtureDatabase db(models(1));
        MainWindow w;
        // Chooses the Chilled condition class; switching quantities below must keep it.
        child<QPushButton>(&w, "pushButton_lengcang")->click();
        QCOMPARE(w.conditionClass(), selection::ConditionClass::Chilled);
        auto* grid = child<QTableWidget>(&w, "tableWidget_xingnengbiao");
        const QString capacity = cell(grid, 2, 1);
        // The baseline count proves that the quantity buttons only redraw values already
        // evaluated.
        const int evaluations = w.evaluationsRun();

        child<QPushButton>(&w, "pushButton_xingnengquxian_yasuojigonglv")->click();
        QCOMPARE(w.performanceQuantity(), units::ShownQuantity::Power);
        QCOMPARE(w.conditionClass(), selection::ConditionClass::Chilled);
        QCOMPARE(w.evaluationsRun(), evaluations);
        QVERIFY(!cell(grid, 2, 1).isEmpty() && cell(grid, 2, 1) != capacity);
        child<QPushButton>(&w, "pushButton_xingnengbiao_zhilengliang")->click();
        // Switching back shows exactly the capacity text shown before.
        QCOMPARE(cell(grid, 2, 1), capacity);
    }

    void variableSpeedRowSetsTheSpeedRange()
    {
        QList<FixtureRecord> records = models(3);  // the third has a fixed speed
        // Position 10 holds the speed range; "30-120" and the full-width "20～90" must both be
        // read.
        records[0].byPosition[10] = QStringLiteral("30-120");
        records[1].byPosition[10] = QStringLiteral("20～90");
        // Position 3 gives the second record's speed, 60, which becomes the spin box value when
        // its line is current.
        records[1].byPosition[3] = 60;
        FixtureDatabase db(records);
        MainWindow w;
        chooseCriteriaSearch(w);
        child<QPushButton>(&w, "pushButton_xuanxingstart")->click();
        auto* speed = child<QSpinBox>(&w, "spinBox_zhuansu");
        QVERIFY(speed->isEnabled());
        QCOMPARE(std::make_pair(speed->minimum(), speed->maximum()), std::make_pair(30, 120));
        // The first record does not set position 3, and its line shows 50.
        QCOMPARE(speed->value(), 50);
        // The range is appended to the label with fixed spacing, and the label is compared
        // exactly.
        QCOMPARE(child<QLabel>(&w, "label_zhuansu")->text(), QStringLiteral("变频转速(r/s)           30-120"));

        child<QPushButton>(&w, "pushButton_next")->click();
        QCOMPARE(std::make_pair(speed->minimum(), speed->maximum()), std::make_pair(20, 90));
        QCOMPARE(speed->value(), 60);

        child<QPushButton>(&w, "pushButton_next")->click();
        // The third record keeps the fixture's speed text, which disables the spin box and strips
        // the range from the label.
        QVERIFY(!speed->isEnabled());
        QCOMPARE(child<QLabel>(&w, "label_zhuansu")->text(), QStringLiteral("变频转速(r/s)"));
    }

    void conditionChangeRecomputesTheList()
    {
        // Two records of one model differ only in refrigerant, so the current line can be told
        // apart by the refrigerant shown.
        FixtureDatabase db({fixtureRecord(QStringLiteral("KM-000"), QStringLiteral("R22")),
                            fixtureRecord(QStringLiteral("KM-000"), QStringLiteral("R407C"))});
        MainWindow w;
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        // Row 1 is current before the change; the recomputation must keep it current.
        list->selectRow(1);
        const QString power = cell(list, 1, 3);
        const int recomputations = w.recomputationCount();

        child<QDoubleSpinBox>(&w, "doubleSpinBox_lengningwendu")->setValue(40);
        QCOMPARE(w.recomputationCount(), recomputations + 1);
        // Raising the condensing temperature to 40 must change row 1's power, so the list was
        // evaluated again, not just redrawn.
        QVERIFY2(cell(list, 1, 3) != power, qPrintable(power));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(child<QLineEdit>(&w, "lineEdit_currentzhilengji")->text(), QStringLiteral("R407C"));

        child<QDoubleSpinBox>(&w, "doubleSpinBox_zhengfawendu")->setValue(0);
        QCOMPARE(w.recomputationCount(), recomputations + 2);
        QCOMPARE(child<QDoubleSpinBox>(&w, "doubleSpinBox_xiqiwendu")->value(), 11.1);  // 0 °C + 11.1 K
    }

    void envelopeGridInBothUnitSystems()
    {
        FixtureDatabase db(models(1));  // envelope key K-S-R22
        MainWindow w;
        auto* grid = child<QTableWidget>(&w, "tableWidget_xingnengbiao");
        // Row 1, columns 1 to 8 hold the evaporating headers; column 0, rows 2 to 8 hold the
        // condensing headers.
        const auto headers = [grid] {
            QStringList row, column;
            for (int c = 1; c <= 8; ++c)
                row << cell(grid, 1, c);
            for (int r = 2; r <= 8; ++r)
                column << cell(grid, r, 0);
            return std::make_pair(row, column);
        };
        QCOMPARE(headers().first, (QStringList{"-25.0", "-15.0", "-10.0", "-5.0", "0.0", "5.0", "12.0", "15.0"}));
        QCOMPARE(headers().second, (QStringList{"30.0", "40.0", "45.0", "50.0", "55.0", "60.0", "68.0"}));
        QVERIFY(cell(grid, 2, 7).isEmpty());
        // A cell outside the envelope is empty and gets its own background, distinct from the
        // background of a filled cell.
        QCOMPARE(grid->item(2, 7)->background().color(), QColor(255, 240, 150));
        QVERIFY(!cell(grid, 2, 1).isEmpty());
        QCOMPARE(grid->item(2, 1)->background().color(), QColor(255, 255, 200));

        child<QAction>(&w, "action_english")->trigger();
        child<QPushButton>(&w, "pushButton_xingnengbiao_zhilengliang")->click();  // shows the model again
        // Each Fahrenheit header is °C × 1.8 + 32: -25 gives -13.0 and 68 gives 154.4; the blanked
        // cell stays blank.
        QCOMPARE(headers().first, (QStringList{"-13.0", "5.0", "14.0", "23.0", "32.0", "41.0", "53.6", "59.0"}));
        QCOMPARE(headers().second, (QStringList{"86.0", "104.0", "113.0", "122.0", "131.0", "140.0", "154.4"}));
        QVERIFY(cell(grid, 2, 7).isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Widgets need a QApplication before any window is built, and resources are loaded before the
    // tests run.
    QApplication app(argc, argv);
    initResources();
    SearchWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
