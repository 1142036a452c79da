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
//   mainwindow_export.cpp       spreadsheet and PDF output

#include <QImage>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

#include "data/correction_memo.h"
#include "thermo/correction.h"

namespace Ui {
class MainWindow;
}
namespace data {
class PerformanceRecord;
struct LineContext;
}
class QAbstractSpinBox;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // State read by the tests and by the subsystems' wiring.
    int ratingStandard() const { return m_ratingStandard; }
    int conditionClass() const { return m_conditionClass; }
    int selectionMode() const { return m_selectionMode; }
    int unitSystem() const { return m_unitSystem; }
    int performanceQuantity() const { return m_quantity; }
    const QStringList& allModels() const { return m_allModels; }
    const QString& applicationKey() const { return m_applicationKey; }
    const QString& searchStatement() const { return m_searchStatement; }
    const QVariantList& searchValues() const { return m_searchValues; }
    int recomputationCount() const { return m_recomputations; }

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

    // Operations of the window itself (mainwindow.cpp).
    void invalidateResults();
    void clearDetailTabs();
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
    void applyApplicationDefaults(const QString& application, const QString& refrigerant);
    void applyDefaultConditions(const QString& application, const QString& refrigerant);
    void setOperatingConditions(double te, double tc, double sc, double sh, double suction);
    void applyPresetAvailability(const QString& application);
    void choosePreset(int conditionClass);
    void chooseRatingStandard(int standard);
    void relabel();
    void switchUnitSystem(int unitSystem);

    // Search and result list (mainwindow_search.cpp).
    void criteriaSearch();
    void modelSearch(const QString& model);
    void fillModelList();
    void loadRowDetails(int row);
    void selectCurrentRow();
    void rerunSearch();
    void goToLine(int row);
    void showLine(int row);
    void showNoMatch(const QString& text);
    void fillResultList(const QList<data::PerformanceRecord>& records, const data::LineContext& context);
    void loadModelState(const data::PerformanceRecord& record);
    void showSpeedRange(const QString& speedRange, const QString& lineSpeed);

    // Display hub, performance table, envelope grid (mainwindow_display.cpp).
    void restyleQuantityButtons();
    void chooseQuantity(int quantity);
    void applyEnvelopeGrid();
    void writeGridHeaders();
    void fillPerformanceGrid(const QString& refrigerant);
    void writeTechnicalParameters(const data::PerformanceRecord& record);

    // Operating-condition correction for the stored coefficient sets.
    void canshuxiuzheng(const QString& refrigerant);

    // Condition and speed changes (mainwindow_performance.cpp).
    void operatingConditionChanged();
    void updateCurrentLineAtSpeed();
    void updateGridAtSpeed();

    // Documents and charts (mainwindow_documents.cpp).
    void fillMotorConstants(const QString& model);
    void drawEnvelopeChart();
    void drawPerformanceCurves();
    void loadDrawing();

    // Model documentation: the outline-drawing viewer and its PDF page
    // (mainwindow_documents.cpp).
    void showDrawing();
    void zoomDrawing(double factor);
    void saveDrawingPage();

    Ui::MainWindow* ui;

    // Shell state.
    int m_ratingStandard = 1;  // 1 China (GB), 2 USA (AHRI), 3 Europe (EN)
    int m_conditionClass = 3;  // 1 freezing, 2 chilled, 3 air-conditioning
    int m_selectionMode = 2;   // 1 criteria search, 2 model picked directly
    int m_unitSystem = 1;      // 1 SI, 2 IP
    int m_quantity = 1;        // 1 capacity, 2 power, 3 current, 4 mass flow
    QString m_applicationKey = QStringLiteral("All");
    QStringList m_allModels;
    int m_recomputations = 0;  // condition recomputations run, for the tests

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
    data::CorrectionMemo m_correctionMemo;  // outcomes of the correction by input

    // Grid temperatures of the performance table, °C.
    std::array<double, 8> m_gridEvaporating{};
    std::array<double, 7> m_gridCondensing{};

    // Outline drawing.
    QImage m_drawingImage;
    int m_pageSizeClass = 0;
    std::optional<QString> m_shownDrawingKey;  // the key m_drawingImage was loaded for
};
