#pragma once
// The program's only main window. It owns the widgets (the Designer form)
// and all user-interface state; each control reaches the program through one
// handler below. The logic behind the handlers lives in the widget-free
// subsystem libraries; the window reads its controls, calls them and writes
// the outcome back. The implementation is split by subject:
//   mainwindow.cpp              construction, menus, help, invalidation
//   mainwindow_criteria.cpp     criteria form and selection mode
//   mainwindow_conditions.cpp   presets, rating standards, unit systems
//   mainwindow_search.cpp       criteria and model search, result list
//   mainwindow_display.cpp      display hub, performance table, envelope grid
//   mainwindow_performance.cpp  condition and speed changes
//   mainwindow_documents.cpp    technical data, motor constants, drawings
//   mainwindow_charts.cpp       performance curves, operating envelope
//   mainwindow_export.cpp       spreadsheet and PDF output

#include <QImage>
#include <QMainWindow>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/database_check.h"
#include "data/envelope_grid.h"
#include "data/units.h"
#include "selection/evaluator.h"
#include "selection/performance_grid.h"
#include "selection/result_cells.h"
#include "selection/search.h"
#include "selection/selection_types.h"
#include "thermo/correction.h"

namespace Ui {
class MainWindow;
}
namespace charts {
struct CurveChartInput;
}
class QAbstractSpinBox;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // State read by the tests and by the subsystems' wiring.
    selection::RatingStandard ratingStandard() const { return m_ratingStandard; }
    selection::ConditionClass conditionClass() const { return m_conditionClass; }
    selection::SelectionMode selectionMode() const { return m_selectionMode; }
    units::System unitSystem() const { return m_unitSystem; }
    units::ShownQuantity performanceQuantity() const { return m_quantity; }
    const QStringList& allModels() const { return m_allModels; }
    const QString& applicationKey() const { return m_applicationKey; }
    const QString& searchStatement() const { return m_searchStatement; }
    const QVariantList& searchValues() const { return m_searchValues; }
    int recomputationCount() const { return m_recomputations; }
    // The listed lines as numbers, and the evaluations run so far.
    const std::vector<selection::ResultLine>& resultLines() const { return m_lines; }
    int evaluationsRun() const { return m_evaluator.evaluationsRun(); }

    // The display hub: shows the model of the result list's current line in
    // every view again (the benchmarks time it on its own).
    void refreshSelectedModel();

private slots:
    // Connected by name (see the command table of the window). The combo boxes
    // and the capacity box have two overloads of their change signal; naming
    // the argument type picks one without ambiguity. The handlers ignore it.
    void on_comboBox_yingyonglingyu_currentIndexChanged(int);
    void on_comboBox_zhilengji_currentIndexChanged(int);
    void on_comboBox_zs_currentIndexChanged(int);
    void on_comboBox_yasuojileixing_currentIndexChanged(int);
    void on_comboBox_xs_currentIndexChanged(int);
    void on_comboBox_dy_currentIndexChanged(int);
    void on_doubleSpinBox_lengliang_valueChanged(double);
    void on_comboBox_yasuojileixing_activated(int);
    void on_checkBox_lengliang_clicked();
    void on_comboBox_xinghao_currentIndexChanged(int index);
    void on_pushButton_xuanxingstart_clicked();

    void on_action_ysj_triggered();
    void on_action_zhilengji_triggered();
    void on_action_lengliang_triggered();
    void on_action_gonglv_triggered();
    void on_action_cop_triggered();
    void on_action_massflow_triggered();
    void on_action_dianzhi_triggered();
    void on_action_dianya_triggered();
    void on_action_dianliu_triggered();
    void on_action_paiqirongji_triggered();
    void on_action_zhuansu_triggered();

    void on_doubleSpinBox_zhengfawendu_valueChanged(double value);
    void on_doubleSpinBox_lengningwendu_valueChanged(double value);
    void on_doubleSpinBox_guoredu_valueChanged(double value);
    void on_doubleSpinBox_guolengdu_valueChanged(double value);
    void on_spinBox_zhuansu_valueChanged(int value);

    void on_pushButton_xingnengbiao_zhilengliang_clicked();
    void on_pushButton_xingnengquxian_zhilengliang_clicked();
    void on_pushButton_xingnengbiao_yasuojigonglv_clicked();
    void on_pushButton_xingnengquxian_yasuojigonglv_clicked();
    void on_pushButton_xingnengbiao_dianliu_clicked();
    void on_pushButton_xingnengquxian_dianliu_clicked();
    void on_pushButton_xingnengbiao_zhiliangliuliang_clicked();
    void on_pushButton_xingnengquxian_zhiliangliuliang_clicked();

    void on_pushButton_xingnengbiao_baocun_clicked();
    void on_pushButton_jishucanshu_clicked();
    void on_pushButton_dianjichangshu_clicked();
    void on_pushButton_xingnengquxian_baocun_clicked();
    void on_pushButton_tuzhi_clicked();
    void on_pushButton_big_clicked();
    void on_pushButton_small_clicked();

    void on_radioButton_zhongguo_clicked();
    void on_radioButton_meiguo_clicked();
    void on_radioButton_ouzhou_clicked();
    void on_radioButton_zhilengliang_clicked();
    void on_radioButton_zhireliang_clicked();
    void on_action_inter_triggered();
    void on_action_english_triggered();
    void on_banbenxinxi_triggered();
    void on_actionhelp_triggered();

private:
    // Connected explicitly in the constructor.
    void on_checkBox_dingpin_checked();
    void on_checkBox_bianpin_checked();
    void on_groupBox_lengliangxinghao_clicked();
    void on_pushButton_first();
    void on_pushButton_previous();
    void on_pushButton_next();
    void on_pushButton_last();
    void on_liebiao_cell_clicked(const QModelIndex& index);
    void on_pushButton_lengdong();
    void on_pushButton_lengcang();
    void on_pushButton_kongtiao();

    // Construction (mainwindow.cpp).
    void applyGroupBoxStyles();
    void setUpCriteriaControls();
    void setUpModelChoice();
    void setUpStandardButtons();
    void setUpPresetButtons();
    void setUpConditionSpinBoxes();
    void setUpCurrentModelGroup();
    void setUpResultList();
    void setUpTechnicalTable();
    void setUpMotorTables();
    void setUpPerformanceTable();
    void setUpCurveAndDrawingTabs();

    // Faults told to the user, once per cause, and the hint on conditions
    // out of range (mainwindow_faults.cpp).
    void tellOnce(const QString& key, const QString& text);
    void reportDatabaseFailure(data::RecordsRequired records = data::RecordsRequired::No);
    void reportEvaluationFaults(const std::vector<selection::ResultLine>& lines);

    // Operations of the window itself (mainwindow.cpp).
    void invalidateResults();
    void clearDetailTabs();
    void clearResultList();
    void clearCurrentModelEdits();
    void loadAllModels();
    void toggleResultColumn(const QString& actionText, bool shown);
    void applyResultColumnVisibility();
    void openApplicationFile(const QString& fileName);

    // Criteria form (mainwindow_criteria.cpp).
    void fillInitialCriteriaLists();  // each criteria combo with its first list, at index 0
    void speedTypeChanged();
    QString deriveApplicationKey() const;
    void chooseModelDirectly();
    void chooseCriteriaSearch();

    // Presets, standards, units (mainwindow_conditions.cpp).
    void applyStandardDefaults(const QString& refrigerant);
    void applyDefaultConditions(const QString& application, const QString& refrigerant);
    void setOperatingConditions(double te, double tc, double sc, double sh, double suction);
    void applyPresetAvailability(const QString& application);
    void choosePreset(selection::ConditionClass conditionClass);
    void chooseRatingStandard(selection::RatingStandard standard);
    void relabel();
    void switchUnitSystem(units::System unitSystem);
    // The operating point the condition spin boxes show, in SI.
    selection::OperatingPoint operatingPoint() const;

    // Search and result list (mainwindow_search.cpp).
    void criteriaSearch();
    void modelSearch(const QString& model);
    void fillModelList();
    void loadRowDetails(int row);
    void selectCurrentRow();
    void rerunSearch();
    void recomputeAtConditionsShown();
    void goToLine(int row);
    void showLine(int row);
    void showNoMatch(const QString& text);
    selection::SearchResult runSearch(const data::Statement& statement, const selection::OperatingPoint& point);
    void fillResultList(std::vector<selection::ResultLine> lines, const selection::LineContext& context,
                        const selection::OperatingPoint& point);
    void renderResultList();
    void renderResultLine(int row);
    const selection::ResultLine* currentLine() const;
    void loadModelState(const data::PerformanceRecord& record);
    void showSpeedRange(const QString& speedRange, double lineSpeed);

    // Display hub, performance table, envelope grid (mainwindow_display.cpp).
    void restyleQuantityButtons();
    void chooseQuantity(units::ShownQuantity quantity);
    void applyEnvelopeGrid();
    void fillPerformanceGrid();
    void renderPerformanceGrid();
    void writeTechnicalParameters(const data::PerformanceRecord& record);

    // Operating-condition correction of the selected model's coefficient
    // sets at the conditions on screen; also leaves the results in the
    // correction's process-wide values.
    selection::Evaluation canshuxiuzheng(const QString& refrigerant);

    // Condition and speed changes (mainwindow_performance.cpp).
    void operatingConditionChanged();
    void refreshAtChosenSpeed();
    const std::vector<data::PerformanceRecord>& currentSpeedPoints();
    void updateCurrentLineAtSpeed(const std::vector<data::PerformanceRecord>& records);
    void updateGridAtSpeed(const std::vector<data::PerformanceRecord>& records);

    // Documents and charts (mainwindow_documents.cpp).
    void fillMotorConstants(const QString& model);
    void loadDrawing();

    // Performance curves and operating envelope (mainwindow_charts.cpp).
    void drawEnvelopeChart();
    void moveEnvelopePoint();
    void drawPerformanceCurves();
    std::optional<charts::CurveChartInput> curveChartInput() const;
    void clearCharts();

    // Model documentation: the outline-drawing viewer (mainwindow_documents.cpp).
    void showDrawing();
    void zoomDrawing(double factor);

    Ui::MainWindow* ui;

    // Shell state.
    selection::RatingStandard m_ratingStandard = selection::RatingStandard::China;
    selection::ConditionClass m_conditionClass = selection::ConditionClass::AirConditioning;
    selection::SelectionMode m_selectionMode = selection::SelectionMode::Model;
    units::System m_unitSystem = units::SI;
    units::ShownQuantity m_quantity = units::ShownQuantity::Capacity;
    QString m_applicationKey = QStringLiteral("All");
    QStringList m_allModels;
    int m_recomputations = 0;  // condition recomputations run, for the tests

    // The envelope key and unit system the envelope chart shows.
    struct EnvelopeChartOf {
        QString key;
        units::System system;
    };
    std::optional<EnvelopeChartOf> m_envelopeChartOf;

    QSet<QString> m_toldFaults;
    QString m_conditionHint;

    // Selection state.
    bool m_searchSucceeded = false;
    int m_resultCount = 0;
    bool m_criteriaChanged = true;
    bool m_listValid = false;
    int m_currentRow = 0;
    bool m_detailsLoaded = false;
    bool m_fullRefresh = true;
    bool m_variableSpeed = false;
    QString m_searchStatement;
    QVariantList m_searchValues;
    QString m_rowApplicationField;
    QString m_currentModel, m_currentRefrigerant, m_currentCapacity;

    // Selected-model state.
    QString m_applicationField;
    QString m_compType;
    QString m_envelopeKey;
    QString m_drawingKey;
    thermo::CoefficientSets m_coefficients;

    // The selection's results as numbers; the list, the grid and the
    // technical data are rendered from them in the unit system shown.
    selection::Evaluator m_evaluator;
    std::vector<selection::ResultLine> m_lines;
    selection::LineContext m_lineContext;
    selection::OperatingPoint m_listPoint;   // the point the list was evaluated at
    data::AppliedGrid m_appliedGrid;         // grid temperatures (°C) and blanked cells
    std::optional<selection::PerformanceGrid> m_grid;
    bool m_gridHeatPumpCooling = false;

    // Variable speed: the speed points of the current line's model and
    // refrigerant, and the point the grid at the chosen speed was evaluated at.
    std::vector<data::PerformanceRecord> m_speedPointRecords;
    selection::OperatingPoint m_speedGridPoint;

    // Outline drawing.
    QImage m_drawingImage;
    int m_pageSizeClass = 0;
    std::optional<QString> m_shownDrawingKey;  // the key m_drawingImage was loaded for
};
