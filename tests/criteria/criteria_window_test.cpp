// The criteria form, presets, rating standards and unit systems on the real
// main window over a small fixture database.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "selection/criteria_lists.h"
#include "data/units.h"
#include "fixture_database.h"
#include "mainwindow.h"
#include "notice.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

QStringList comboTexts(QWidget* w, const char* name)
{
    // Returns the item texts in list order, as the user sees them.
    auto* box = child<QComboBox>(w, name);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList list(const char* commaSeparated)
{
    // Splits on commas without trimming, so the literals passed to it carry no spaces.
    return QString::fromUtf8(commaSeparated).split(QLatin1Char(','));
}

// The order differs from the command test: subcooling comes before superheat here. The suction box
// is last and is not spied by RecomputationCounter.
const char* const kConditionBoxes[] = {"doubleSpinBox_zhengfawendu", "doubleSpinBox_lengningwendu",
                                       "doubleSpinBox_guolengdu", "doubleSpinBox_guoredu",
                                       "doubleSpinBox_xiqiwendu"};

// Evaporating, condensing, subcooling, superheat, suction as shown.
QList<double> conditions(QWidget* w)
{
    QList<double> values;
    for (const char* name : kConditionBoxes)
        values << child<QDoubleSpinBox>(w, name)->value();
    return values;
}

// Counts the recomputations: value changes of the four compared spin boxes
// that reach their handlers.
class RecomputationCounter
{
public:
    explicit RecomputationCounter(QWidget* w)
    {
        // Only the first four boxes are spied, so changes to the suction field never count. Every
        // emission of valueChanged(double) counts once.
        for (int i = 0; i < 4; ++i)
            m_spies.push_back(std::make_unique<QSignalSpy>(child<QDoubleSpinBox>(w, kConditionBoxes[i]),
                                                           qOverload<double>(&QDoubleSpinBox::valueChanged)));
    }
    int count() const
    {
        int total = 0;
        for (const auto& spy : m_spies)
            total += spy->count();
        return total;
    }
    void clear()
    {
        for (auto& spy : m_spies)
            spy->clear();
    }

private:
    // QSignalSpy is a QObject and cannot be copied or moved, so each spy is held by pointer.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Every cell's text, row by row.
QStringList tableTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// Clicks the checkable model group box as the user would.
void clickModelGroup(QWidget* w, bool checked)
{
    auto* group = child<QGroupBox>(w, "groupBox_xinghao");
    // setChecked() emits toggled but not clicked, so clicked is emitted by hand to reach the
    // window's handlers.
    group->setChecked(checked);
    emit group->clicked(checked);
}

}  // namespace

class CriteriaWindowTest : public QObject
{
    Q_OBJECT

private:
    // Both members are rebuilt in init() and destroyed in cleanup(), so each test starts on a
    // fresh window.
    std::unique_ptr<FixtureDatabase> m_db;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* window() { return m_window.get(); }

private slots:
    void initTestCase()
    {
        notice::setHandler([](const QString&, const QString&) { return QMessageBox::Ok; });
    }

    void init()
    {
        // Two records, KA-100 with R22 and KB-200 with R410A. The database exists before the
        // window is built.
        m_db = std::make_unique<FixtureDatabase>(
            QList<FixtureRecord>{fixtureRecord(QStringLiteral("KA-100"), QStringLiteral("R22")),
                                 fixtureRecord(QStringLiteral("KB-200"), QStringLiteral("R410A"))});
        m_window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        // The window goes first, while the database it was built over still exists.
        m_window.reset();
        m_db.reset();
    }

    void startsWithChinaAirConditioningInSi()
    {
        QCOMPARE(window()->ratingStandard(), selection::RatingStandard::China);
        QCOMPARE(window()->conditionClass(), selection::ConditionClass::AirConditioning);
        QCOMPARE(window()->unitSystem(), units::SI);
        // In order: evaporating 7.2, condensing 54.4, subcooling 8.3, superheat 11.1 and suction
        // 18.3.
        QCOMPARE(conditions(window()), (QList<double>{7.2, 54.4, 8.3, 11.1, 18.3}));
    }

    void chilledPresetThenUsaStandard()
    {
        MainWindow* w = window();
        child<QPushButton>(w, "pushButton_lengcang")->click();
        QCOMPARE(w->conditionClass(), selection::ConditionClass::Chilled);
        QCOMPARE(conditions(w), (QList<double>{-6.5, 43.5, 0, 25, 18.5}));
        // The active preset's group is marked red in its style sheet and the others white.
        QVERIFY(child<QGroupBox>(w, "groupBox_lengcang")->styleSheet().contains(QStringLiteral("255,0,0")));
        QVERIFY(child<QGroupBox>(w, "groupBox_kongtiao")->styleSheet().contains(QStringLiteral("255,255,255")));

        // The window starts in model selection with a listed line, here the R22 one.
        QCOMPARE(child<QTableWidget>(w, "tableWidget_liebiao")->item(0, 1)->text(), QStringLiteral("R22"));
        child<QRadioButton>(w, "radioButton_meiguo")->click();
        QCOMPARE(w->ratingStandard(), selection::RatingStandard::Usa);
        // The USA standard moves the chilled conditions from -6.5/43.5/18.5 to -6.7/43/18.3;
        // subcooling and superheat stay 0 and 25.
        QCOMPARE(conditions(w), (QList<double>{-6.7, 43, 0, 25, 18.3}));
        for (const char* name : {"radioButton_zhongguo", "radioButton_meiguo", "radioButton_ouzhou"})
            QVERIFY2(child<QRadioButton>(w, name)->isEnabled(), name);
    }

    void standardWithoutResultsKeepsTheConditions()
    {
        // In criteria mode the list is empty, so the Europe standard below has no result to rate
        // and the default conditions stay.
        clickModelGroup(window(), false);  // criteria search: the list is emptied
        child<QRadioButton>(window(), "radioButton_ouzhou")->click();
        QCOMPARE(window()->ratingStandard(), selection::RatingStandard::Europe);
        QCOMPARE(conditions(window()), (QList<double>{7.2, 54.4, 8.3, 11.1, 18.3}));
    }

    void unitSwitchConvertsWithoutRecomputing()
    {
        MainWindow* w = window();
        RecomputationCounter recomputations(w);
        auto* inter = child<QAction>(w, "action_inter");
        auto* english = child<QAction>(w, "action_english");

        inter->trigger();  // "国际" while SI is active toggles to IP
        QCOMPARE(w->unitSystem(), units::IP);
        QVERIFY(english->isChecked() && !inter->isChecked());
        // Temperatures convert as ×1.8 + 32 (7.2 → 44.96, 18.3 → 64.94). Subcooling and superheat
        // are differences and only scale: 8.3 × 1.8 = 14.94 and 11.1 × 1.8 = 19.98.
        QCOMPARE(conditions(w), (QList<double>{44.96, 129.92, 14.94, 19.98, 64.94}));
        QCOMPARE(child<QLabel>(w, "label_zfwd_unit")->text(), QStringLiteral("  ℉"));
        QCOMPARE(child<QLabel>(w, "label_gld_unit")->text(), QStringLiteral("  ℉"));
        QCOMPARE(child<QLabel>(w, "label_lengliang")->text(), QStringLiteral("BTU/h"));
        QCOMPARE(child<QLabel>(w, "label_xingnengbiao_liuliang")->text(), QStringLiteral("lb/h"));
        QCOMPARE(child<QTableWidget>(w, "tableWidget_liebiao")->horizontalHeaderItem(2)->text(),
                 QStringLiteral("冷量(BTU/h)"));

        english->trigger();  // "英制" while IP is active toggles back to SI
        QCOMPARE(w->unitSystem(), units::SI);
        QVERIFY(inter->isChecked() && !english->isChecked());
        QCOMPARE(conditions(w), (QList<double>{7.2, 54.4, 8.3, 11.1, 18.3}));
        QCOMPARE(child<QLabel>(w, "label_grd_unit")->text(), QStringLiteral("  K"));
        QCOMPARE(child<QLabel>(w, "label_lengliang")->text(), QStringLiteral("W"));
        // All four values changed twice, yet no spied valueChanged was emitted, so the unit switch
        // writes the boxes without a recomputation.
        QCOMPARE(recomputations.count(), 0);
    }

    // The results are kept as numbers: a switch shows exactly what a fresh
    // search in the new system shows, and switching back gives the same texts.
    void unitSwitchShowsWhatAFreshSearchShows()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        auto* start = child<QPushButton>(w, "pushButton_xuanxingstart");
        auto* english = child<QAction>(w, "action_english");
        auto* results = child<QTableWidget>(w, "tableWidget_liebiao");
        auto* grid = child<QTableWidget>(w, "tableWidget_xingnengbiao");
        auto* technical = child<QTableWidget>(w, "tableWidget_jishucanshu");
        start->click();
        // The search must list at least two lines before the texts are captured.
        QVERIFY(results->item(1, 0) && !results->item(1, 0)->text().isEmpty());
        const QStringList siList = tableTexts(results), siGrid = tableTexts(grid), siTechnical = tableTexts(technical);

        english->trigger();
        const QStringList switchedList = tableTexts(results), switchedGrid = tableTexts(grid);
        QCOMPARE(results->item(0, 3)->text(), siList[3]);  // power stays in W
        QCOMPARE(results->item(0, 5)->text(), QStringLiteral("3000"));
        QCOMPARE(results->item(0, 8)->text(), QStringLiteral("1.53"));
        // The current-capacity field shows the same text as the first line's capacity cell.
        QCOMPARE(child<QLineEdit>(w, "lineEdit_currentlengliang")->text(), results->item(0, 2)->text());
        QCOMPARE(results->horizontalHeaderItem(9)->text(), QStringLiteral("质量流量(lb/h)"));
        // A fresh search in IP must give texts identical to the switched ones, in both the list
        // and the grid.
        start->click();
        QCOMPARE(tableTexts(results), switchedList);
        QCOMPARE(tableTexts(grid), switchedGrid);

        // Switching back restores every SI text, including the technical table, which was not
        // compared in IP.
        english->trigger();
        QCOMPARE(tableTexts(results), siList);
        QCOMPARE(tableTexts(grid), siGrid);
        QCOMPARE(tableTexts(technical), siTechnical);
        QCOMPARE(results->horizontalHeaderItem(9)->text(), QStringLiteral("质量流量(kg/h)"));
    }

    void presetRecomputesOnlyWhenTheConditionsChange_data()
    {
        QTest::addColumn<bool>("imperial");
        QTest::newRow("SI") << false;
        QTest::newRow("IP") << true;
    }

    void presetRecomputesOnlyWhenTheConditionsChange()
    {
        QFETCH(bool, imperial);
        MainWindow* w = window();
        // IP is switched on before the counter exists, so the switch itself is never counted.
        if (imperial)
            child<QAction>(w, "action_english")->trigger();
        RecomputationCounter recomputations(w);

        child<QPushButton>(w, "pushButton_kongtiao")->click();  // already the defaults
        QCOMPARE(recomputations.count(), 0);

        // The displayed commercial air-conditioning model leaves freezing unavailable.
        child<QPushButton>(w, "pushButton_lengcang")->click();
        // All four compared values change (7.2 → -6.5, 54.4 → 43.5, 8.3 → 0, 11.1 → 25 in SI), yet
        // exactly one emission is counted, that is one recomputation rather than one per box.
        QCOMPARE(recomputations.count(), 1);
        // In IP, -6.5 °C × 1.8 + 32 gives 20.3 °F.
        const double evaporating = imperial ? 20.3 : -6.5;
        QCOMPARE(conditions(w).first(), evaporating);
    }

    void switchingToCriteriaSearchClearsTheResults()
    {
        MainWindow* w = window();
        auto* results = child<QTableWidget>(w, "tableWidget_liebiao");
        // A line is put in the list by hand so that the clearing can be seen.
        results->setItem(0, 0, new QTableWidgetItem(QStringLiteral("KA-100")));
        // The freezing preset is chosen here so that the reset to air-conditioning below can be
        // seen.
        child<QPushButton>(w, "pushButton_lengdong")->click();

        clickModelGroup(w, false);
        QCOMPARE(w->selectionMode(), selection::SelectionMode::Criteria);
        QCOMPARE(child<QComboBox>(w, "comboBox_xinghao")->currentIndex(), -1);
        QVERIFY(!child<QComboBox>(w, "comboBox_xinghao")->isEnabled());
        QVERIFY(!results->item(0, 0));
        QCOMPARE(w->conditionClass(), selection::ConditionClass::AirConditioning);
        for (const char* name : {"comboBox_yingyonglingyu", "comboBox_zhilengji", "comboBox_zs", "comboBox_xs",
                                 "comboBox_dy", "comboBox_yasuojileixing", "checkBox_lengliang",
                                 "radioButton_zhireliang", "pushButton_xuanxingstart", "doubleSpinBox_lengliang",
                                 "pushButton_lengdong", "pushButton_lengcang", "pushButton_kongtiao"})
            QVERIFY2(child<QWidget>(w, name)->isEnabled(), name);
        // All three boxes are ticked again after switching to criteria search.
        for (const char* name : {"checkBox_lengliang", "checkBox_dingpin", "checkBox_bianpin"})
            QVERIFY2(child<QCheckBox>(w, name)->isChecked(), name);
        QVERIFY(child<QGroupBox>(w, "groupBox_kongtiao")->styleSheet().contains(QStringLiteral("255,0,0")));
        QVERIFY(child<QGroupBox>(w, "groupBox_lengdong")->styleSheet().contains(QStringLiteral("255,255,255")));

        QSignalSpy modelPicked(child<QComboBox>(w, "comboBox_xinghao"),
                               qOverload<int>(&QComboBox::currentIndexChanged));
        clickModelGroup(w, true);
        QCOMPARE(w->selectionMode(), selection::SelectionMode::Model);
        // Going back to model selection picks the first model exactly once.
        QCOMPARE(modelPicked.count(), 1);
        QCOMPARE(child<QComboBox>(w, "comboBox_xinghao")->currentIndex(), 0);
        QVERIFY(!child<QComboBox>(w, "comboBox_yingyonglingyu")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "pushButton_xuanxingstart")->isEnabled());
    }

    void applicationFieldSetsRefrigerantsAndCapacityChoice()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        auto* application = child<QComboBox>(w, "comboBox_yingyonglingyu");
        auto* heating = child<QRadioButton>(w, "radioButton_zhireliang");
        // Walks down from index 7 so that the loop ends on index 0, whose refrigerant list is
        // checked afterwards.
        for (int index = 7; index >= 0; --index) {
            application->setCurrentIndex(index);
            QCOMPARE(comboTexts(w, "comboBox_zhilengji"), criteria::shownTexts(criteria::refrigerants(index)));
            // Only indices 6 and 7 offer heating capacity, and choosing either of them selects
            // heating.
            const bool heatProducing = index >= 6;
            QCOMPARE(heating->isEnabled(), heatProducing);
            QCOMPARE(heating->isChecked(), heatProducing);
            QCOMPARE(child<QRadioButton>(w, "radioButton_zhilengliang")->isChecked(), !heatProducing);
        }
        QCOMPARE(comboTexts(w, "comboBox_zhilengji").first(), QStringLiteral("All"));
    }

    void capacityChoiceRelabelsTablesForHeatProducingApplications()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        child<QComboBox>(w, "comboBox_yingyonglingyu")->setCurrentIndex(7);  // drying
        auto* technical = child<QTableWidget>(w, "tableWidget_jishucanshu");
        auto* results = child<QTableWidget>(w, "tableWidget_liebiao");
        const struct {
            const char* button;
            const char* capacityRow;
            const char* coefficientRow;
            const char* listHeader;
        } cases[] = {
            {"radioButton_zhilengliang", "Cooling Capacity(W)", "Refrigeration Coefficient", "冷量(W)"},
            {"radioButton_zhireliang", "Heating Capacity(W)", "Heating Coefficient", "制热量(W)"},
        };
        for (const auto& c : cases) {
            child<QRadioButton>(w, c.button)->click();
            // Rows 1 and 5 of the technical table and column 2 of the list all follow the capacity
            // choice.
            QCOMPARE(technical->item(1, 0)->text(), QString::fromUtf8(c.capacityRow));
            QCOMPARE(technical->item(5, 0)->text(), QString::fromUtf8(c.coefficientRow));
            QCOMPARE(results->horizontalHeaderItem(2)->text(), QString::fromUtf8(c.listHeader));
        }
        child<QComboBox>(w, "comboBox_yingyonglingyu")->setCurrentIndex(1);  // heating is not offered
        QCOMPARE(results->horizontalHeaderItem(2)->text(), QStringLiteral("冷量(W)"));
    }

    void chilledStorageGreysTheOtherPresets()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        RecomputationCounter recomputations(w);
        child<QComboBox>(w, "comboBox_yingyonglingyu")->setCurrentIndex(4);
        // Application index 4 has the key 冷藏应用 and forces the chilled class.
        QCOMPARE(w->applicationKey(), QStringLiteral("冷藏应用"));
        QCOMPARE(w->conditionClass(), selection::ConditionClass::Chilled);
        QVERIFY(!child<QPushButton>(w, "pushButton_lengdong")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "pushButton_kongtiao")->isEnabled());
        QVERIFY(child<QPushButton>(w, "pushButton_lengcang")->isEnabled());
        // The disabled presets show grey images in their style sheets.
        QVERIFY(child<QPushButton>(w, "pushButton_lengdong")->styleSheet().contains(QStringLiteral("low-hui.png")));
        QVERIFY(child<QPushButton>(w, "pushButton_kongtiao")->styleSheet().contains(QStringLiteral("high-hui.png")));
        QVERIFY(child<QGroupBox>(w, "groupBox_lengcang")->styleSheet().contains(QStringLiteral("255,0,0")));
        QCOMPARE(conditions(w), (QList<double>{-6.5, 43.5, 0, 25, 18.5}));
        // The conditions moved to the chilled values, yet no spied valueChanged was emitted, so
        // choosing the application recomputes nothing.
        QCOMPARE(recomputations.count(), 0);
    }

    void speedBoxesChooseSupplyAndVoltageLists()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        auto* fixed = child<QCheckBox>(w, "checkBox_dingpin");
        auto* variable = child<QCheckBox>(w, "checkBox_bianpin");
        auto* supply = child<QComboBox>(w, "comboBox_zs");
        auto* speed = child<QSpinBox>(w, "spinBox_zhuansu");
        const QStringList fullVoltages =
            list("All,200,380,440,105~220,190~380,200~220,200~240,208~230,220~240,380~415,440~460,"
                 "AC 200V,AC 400V,DC 200V,DC 400V");

        fixed->click();  // variable only
        QCOMPARE(comboTexts(w, "comboBox_zs"), list("All,AC,DC"));
        QVERIFY(speed->isEnabled());
        // The speed box is enabled with 50 once variable speed alone is ticked.
        QCOMPARE(speed->value(), 50);
        QCOMPARE(comboTexts(w, "comboBox_dy"), list("All,AC 200V,AC 400V,DC 200V,DC 400V"));
        supply->setCurrentIndex(supply->findText(QStringLiteral("DC")));
        QCOMPARE(comboTexts(w, "comboBox_dy"), list("All,DC 200V,DC 400V"));

        variable->click();  // neither
        QCOMPARE(comboTexts(w, "comboBox_zs"), list("All,50,60,AC,DC"));
        QCOMPARE(comboTexts(w, "comboBox_dy"), fullVoltages);
        QVERIFY(!speed->isEnabled());

        fixed->click();  // fixed only
        QCOMPARE(comboTexts(w, "comboBox_zs"), list("All,50,60"));
        // 12 of the 16 voltages: the four AC/DC ones belong to variable speed.
        QCOMPARE(comboTexts(w, "comboBox_dy").size(), 12);

        variable->click();  // both
        QCOMPARE(comboTexts(w, "comboBox_zs"), list("All,50,60,AC,DC"));
        QCOMPARE(comboTexts(w, "comboBox_dy"), fullVoltages);
        QVERIFY(supply->isEnabled());

        // Refrigerant index 2 empties and disables the supply list and disables the speed box,
        // while the voltage list stays full.
        child<QComboBox>(w, "comboBox_zhilengji")->setCurrentIndex(2);
        QCOMPARE(supply->count(), 0);
        QVERIFY(!supply->isEnabled());
        QVERIFY(!speed->isEnabled());
        QCOMPARE(comboTexts(w, "comboBox_dy"), fullVoltages);

        fixed->click();  // a speed box refills the supply list
        QVERIFY(supply->isEnabled());
        QCOMPARE(comboTexts(w, "comboBox_zs"), list("All,AC,DC"));
    }

    void capacityCriterionTicksOnAndOff()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        auto* tick = child<QCheckBox>(w, "checkBox_lengliang");
        auto* capacity = child<QDoubleSpinBox>(w, "doubleSpinBox_lengliang");
        capacity->setValue(5000);
        // Unticking disables the box and empties its text.
        tick->click();
        QVERIFY(!capacity->isEnabled());
        QVERIFY(capacity->text().isEmpty());
        tick->click();
        QVERIFY(capacity->isEnabled());
        // Ticking it again enables the box, but the 5000 entered before is not shown again.
        QVERIFY(capacity->text().isEmpty());
    }

    // The required capacity follows the unit system with its range: a large
    // requirement is neither clipped in BTU/h nor lost on the way back, and an
    // empty field stays empty.
    void capacityCriterionFollowsTheUnitSystem()
    {
        MainWindow* w = window();
        clickModelGroup(w, false);
        auto* capacity = child<QDoubleSpinBox>(w, "doubleSpinBox_lengliang");
        auto* english = child<QAction>(w, "action_english");
        english->trigger();
        // An empty field stays empty in both directions of the switch.
        QVERIFY(capacity->text().isEmpty());
        english->trigger();
        QVERIFY(capacity->text().isEmpty());

        capacity->setValue(100000);
        english->trigger();
        // 100000 W × 3.412 = 341200 BTU/h, which is above the SI maximum, so the box's range must
        // follow the unit system for the value to survive.
        QCOMPARE(capacity->value(), 341200.0);
        english->trigger();
        QCOMPARE(capacity->value(), 100000.0);
        // Back in SI the maximum is 200000 W again, and the value is exactly 100000.
        QCOMPARE(capacity->maximum(), 200000.0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No notice handler is set here; initTestCase() sets it.
    initResources();
    CriteriaWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "criteria_window_test.moc"
