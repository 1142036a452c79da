// Construction of the main window and the operations that belong to the
// window itself: result invalidation, clearing the detail tabs, the model
// list, the list-settings menu and the help menu.

#include "mainwindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUrl>

#include "centred_item_delegate.h"
#include "data/compressor_database.h"
#include "ui_mainwindow.h"

namespace {

// Frame style shared by the bordered group boxes. applyGroupBoxStyles makes the borderless variant
// by replacing the text "border:2px", so that substring must stay exactly as written.
const char* const kGroupBoxStyle =
    "QGroupBox{border:2px solid rgb(70,130,180);border-radius:10px;margin-top:2ex;font-family:楷体;"
    "font:bold 20px;color:rgb(205,92,92);background-color:rgb(255,255,255);}"
    "QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top center;padding:1px;}";

// Save-button faces: the technical and motor tabs use the JPEG picture, and the performance table
// and curve tab use the PNG one.
const char* const kSaveJpgStyle =
    "QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/保存.jpg);}";
const char* const kSavePngStyle =
    "QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/save.png);}";

// A framed button whose face is a resource image stretched over it. For example, "low.png" yields
// border-image:url(:/pic/image/low.png). The name is inserted as given, so it may contain a space,
// as "mass flow.png" does.
QString imageButtonStyle(const char* image)
{
    return QStringLiteral("QPushButton{border:2px solid rgb(70,130,180);border-image:url(:/pic/image/%1);}")
        .arg(QString::fromUtf8(image));
}

// Unframed tool button. image: draws the picture in the contents area instead of stretching it
// across the whole button as border-image does.
QString drawingToolStyle(const char* image)
{
    return QStringLiteral("QPushButton{border:0px solid rgb(70,130,180);image:url(:/pic/image/%1);}")
        .arg(QString::fromUtf8(image));
}

// The same blue as the result list's header, rgb(156,204,255), used for the performance table's
// two heading cells.
const QColor kHeadingBlue(156, 204, 255);

// The correction's diagnostic lines go to the debug log.
selection::EvaluatorSettings evaluatorSettings()
{
    // Pairs the default library directory with a line sink. noquote keeps each line free of the
    // quotes and escapes the debug stream would otherwise add.
    return {selection::defaultLibraryDirectory(),
            [](const std::string& line) { qDebug().noquote() << QString::fromStdString(line); }};
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_evaluator(evaluatorSettings())
{
    // Every later step reaches widgets through ui, so the form must be set up first. setupUi also
    // connects the on_ slots by name.
    ui->setupUi(this);  // step 1
    setWindowIcon(QIcon(QStringLiteral(":/pic/image/图标.jpg")));
    setWindowTitle(tr("KORVEN压缩机智能选型软件"));
    // These are reset here as well as in the member defaults, so the body starts from SI and an
    // invalid list.
    m_unitSystem = units::SI;
    m_listValid = false;

    applyGroupBoxStyles();
    // The criteria lists are filled before setUpModelChoice, which then disables these same
    // controls for the starting model mode.
    setUpCriteriaControls();
    // The models must be loaded before setUpModelChoice copies them into the model combo.
    loadAllModels();
    setUpModelChoice();
    setUpStandardButtons();
    setUpPresetButtons();
    // Taken once the criteria and preset controls are in place. The preset availability right
    // after it uses m_rowApplicationField.
    m_applicationKey = deriveApplicationKey();
    applyPresetAvailability(m_rowApplicationField);
    setUpConditionSpinBoxes();
    // Uses the refrigerant combo's current text, which exists only after fillInitialCriteriaLists
    // has filled that combo at index 0.
    applyStandardDefaults(ui->comboBox_zhilengji->currentText());
    setUpCurrentModelGroup();
    setUpResultList();
    setUpTechnicalTable();
    setUpMotorTables();
    setUpPerformanceTable();
    setUpCurveAndDrawingTabs();
    // Runs after setUpResultList has made the columns, and hides each column whose list-settings
    // action is unchecked.
    applyResultColumnVisibility();
    statusBar()->setSizeGripEnabled(true);  // in the layout from the start: hints and save notes
    // The model combo was filled at index -1 under a signal blocker. Moving it to 0 here emits
    // currentIndexChanged only after all tables and tabs are set up.
    ui->comboBox_xinghao->setCurrentIndex(0);  // shows the first model
}

MainWindow::~MainWindow()
{
    delete ui;
}

// ---- construction ---------------------------------------------------------

void MainWindow::applyGroupBoxStyles()
{
    // Eight boxes get the framed style. Two get a copy whose border width is replaced, so
    // "border:2px solid …" becomes "border:0px solid …".
    const QString framed = QString::fromUtf8(kGroupBoxStyle);
    for (QGroupBox* box : {ui->groupBox_shejicanshu, ui->groupBox_xinghao, ui->groupBox_biaozhun,
                           ui->groupBox_yunxinggongkuang, ui->groupBox_dianjichangshu, ui->groupBox_xingnengbiao,
                           ui->groupBox_xingnengquxian_2, ui->groupBox_jishucanshu})
        box->setStyleSheet(framed);
    QString frameless = framed;
    frameless.replace(QStringLiteral("border:2px"), QStringLiteral("border:0px"));
    ui->groupBox_xingnengquxian1->setStyleSheet(frameless);
    ui->groupBox->setStyleSheet(frameless);
}

void MainWindow::setUpCriteriaControls()
{
    // Signals stay blocked while the lists fill and the starting states are set. This keeps the
    // by-name change handlers, which invalidate results, from running during construction.
    const QList<QWidget*> blocked = {ui->comboBox_yingyonglingyu, ui->comboBox_zhilengji, ui->comboBox_zs,
                                     ui->comboBox_xs, ui->comboBox_dy, ui->comboBox_yasuojileixing,
                                     ui->checkBox_dingpin, ui->checkBox_bianpin, ui->spinBox_zhuansu,
                                     ui->radioButton_zhilengliang, ui->radioButton_zhireliang,
                                     ui->doubleSpinBox_lengliang, ui->doubleSpinBox_lengliang_fudong};
    for (QWidget* w : blocked)
        w->blockSignals(true);

    fillInitialCriteriaLists();

    // clicked fires only on user interaction, so the setChecked calls below do not reach these
    // handlers.
    connect(ui->checkBox_dingpin, &QCheckBox::clicked, this, &MainWindow::on_checkBox_dingpin_checked);
    connect(ui->checkBox_bianpin, &QCheckBox::clicked, this, &MainWindow::on_checkBox_bianpin_checked);
    ui->checkBox_dingpin->setChecked(true);
    ui->checkBox_bianpin->setChecked(true);
    ui->spinBox_zhuansu->setEnabled(false);
    ui->radioButton_zhilengliang->setChecked(true);
    ui->radioButton_zhireliang->setChecked(false);
    ui->doubleSpinBox_lengliang_fudong->setValue(10);
    // clear() blanks the box's text instead of showing a number.
    ui->doubleSpinBox_lengliang->clear();
    ui->radioButton_zhireliang->setEnabled(false);
    ui->radioButton_zhilengliang->setEnabled(true);
    ui->doubleSpinBox_lengliang->setEnabled(false);
    ui->doubleSpinBox_lengliang_fudong->setEnabled(false);
    // At the outset Start is disabled and no search counts as succeeded.
    ui->pushButton_xuanxingstart->setEnabled(false);
    m_searchSucceeded = false;

    for (QWidget* w : blocked)
        w->blockSignals(false);
    // Without keyboard tracking, valueChanged fires once when typing is finished (on Enter or loss
    // of focus), not on each keystroke.
    ui->spinBox_zhuansu->setKeyboardTracking(false);
}

void MainWindow::setUpModelChoice()
{
    connect(ui->groupBox_xinghao, &QGroupBox::clicked, this, &MainWindow::on_groupBox_lengliangxinghao_clicked);
    {
        const QSignalBlocker blocker(ui->comboBox_xinghao);
        ui->comboBox_xinghao->addItems(m_allModels);
        ui->comboBox_xinghao->setCurrentIndex(-1);
    }
    ui->comboBox_xinghao->setEditable(true);
    ui->comboBox_xinghao->setInsertPolicy(QComboBox::NoInsert);  // a typed text is searched, not listed
    // With no completer, a typed text is not completed to a listed model on its own.
    ui->comboBox_xinghao->setCompleter(nullptr);
    ui->groupBox_xinghao->setChecked(true);
    ui->comboBox_xinghao->setEnabled(true);
    // Model mode is the starting mode: the criteria controls are disabled while the model group
    // box is checked and its combo is enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->comboBox_yingyonglingyu, ui->comboBox_zhilengji, ui->comboBox_zs, ui->comboBox_xs, ui->comboBox_dy,
             ui->comboBox_yasuojileixing, ui->checkBox_lengliang, ui->checkBox_dingpin, ui->checkBox_bianpin,
             ui->radioButton_zhilengliang, ui->radioButton_zhireliang})
        w->setEnabled(false);
    m_selectionMode = selection::SelectionMode::Model;
}

void MainWindow::setUpStandardButtons()
{
    // The group is owned by the window and is exclusive, so checking one standard unchecks the
    // others. The starting check matches m_ratingStandard set below.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(ui->radioButton_zhongguo, 0);
    group->addButton(ui->radioButton_meiguo, 1);
    group->addButton(ui->radioButton_ouzhou, 2);
    ui->radioButton_zhongguo->setChecked(true);
    m_ratingStandard = selection::RatingStandard::China;
}

void MainWindow::setUpPresetButtons()
{
    ui->pushButton_lengdong->setStyleSheet(imageButtonStyle("low.png"));
    ui->pushButton_lengcang->setStyleSheet(imageButtonStyle("medium.png"));
    ui->pushButton_kongtiao->setStyleSheet(imageButtonStyle("high.png"));
    // A white border on the white background hides the frame, and the red one marks the chosen
    // preset. The kongtiao box starts marked, in step with m_conditionClass set below.
    const QString unmarked = QStringLiteral(
        "QGroupBox{border:2px solid rgb(255,255,255);border-radius:10px;margin-top:2ex;background-color:rgb(255,255,255);}");
    const QString marked = QStringLiteral(
        "QGroupBox{border:2px solid rgb(255,0,0);border-radius:10px;margin-top:2ex;background-color:rgb(255,255,255);}");
    ui->groupBox_lengdong->setStyleSheet(unmarked);
    ui->groupBox_lengcang->setStyleSheet(unmarked);
    ui->groupBox_kongtiao->setStyleSheet(marked);
    connect(ui->pushButton_lengdong, &QPushButton::clicked, this, &MainWindow::on_pushButton_lengdong);
    connect(ui->pushButton_lengcang, &QPushButton::clicked, this, &MainWindow::on_pushButton_lengcang);
    connect(ui->pushButton_kongtiao, &QPushButton::clicked, this, &MainWindow::on_pushButton_kongtiao);
    m_conditionClass = selection::ConditionClass::AirConditioning;
}

void MainWindow::setUpConditionSpinBoxes()
{
    // These boxes are blank at start. With tracking off, a typed value notifies once, when it is
    // finished.
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu,
                                ui->doubleSpinBox_guoredu, ui->doubleSpinBox_guolengdu}) {
        box->clear();
        box->setKeyboardTracking(false);
    }
    ui->doubleSpinBox_xiqiwendu->clear();
    ui->doubleSpinBox_xiqiwendu->setEnabled(false);
}

void MainWindow::setUpCurrentModelGroup()
{
    ui->groupBox_dangqianxinghao->setStyleSheet(QStringLiteral(
        "QGroupBox{border:2px solid rgb(70,130,180);border-radius:10px;margin-top:2ex;font:bold 20px;"
        "color:rgb(205,92,92);background-color:rgb(255,255,255);}"
        "QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top center;padding:1px;}"));
    // Each navigation button is a 31-pixel square that shows its resource image on a dark
    // background.
    const std::pair<QPushButton*, const char*> navigation[] = {
        {ui->pushButton_first, "photo_first.png"},
        {ui->pushButton_previous, "photo_previous.png"},
        {ui->pushButton_next, "photo_next.png"},
        {ui->pushButton_last, "photo_last.png"}};
    for (const auto& [button, image] : navigation) {
        button->setFixedSize(31, 31);
        button->setStyleSheet(
            QStringLiteral("QPushButton{background-color:#2E3648;border-image:url(:/pic/image/%1);}")
                .arg(QString::fromUtf8(image)));
    }
    connect(ui->pushButton_first, &QPushButton::clicked, this, &MainWindow::on_pushButton_first);
    connect(ui->pushButton_previous, &QPushButton::clicked, this, &MainWindow::on_pushButton_previous);
    connect(ui->pushButton_next, &QPushButton::clicked, this, &MainWindow::on_pushButton_next);
    connect(ui->pushButton_last, &QPushButton::clicked, this, &MainWindow::on_pushButton_last);
    // The disabled edits act as a read-only display of the current line. invalidateResults empties
    // them through clearCurrentModelEdits.
    for (QLineEdit* edit : {ui->lineEdit_currentzhilengji, ui->lineEdit_currentlengliang, ui->lineEdit_currentxinghao}) {
        edit->clear();
        edit->setEnabled(false);
        edit->setStyleSheet(QStringLiteral("QLineEdit{color:green;font:bold 20px;}"));
    }
}

void MainWindow::setUpResultList()
{
    QTableWidget* list = ui->tableWidget_liebiao;
    ui->tabWidget->setCurrentIndex(0);
    // The list has a fixed 40 rows. clearResultList empties their contents but keeps the rows.
    list->setRowCount(40);
    m_resultCount = 0;
    list->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(156,204,255);}"));
    list->setAlternatingRowColors(true);
    list->setStyleSheet(QStringLiteral(
        "QTableWidget{color:black;background:rgb(156,204,255);alternate-background-color:rgb(156,220,255);"
        "gridline-color:gray;selection-color:red;selection-background-color:#20C820;border:1px solid gray;}"));
    const QStringList headers = {tr("压缩机"), tr("制冷剂"), tr("冷量(W)"), tr("功率(W)"),
                                 tr("COP"), tr("转速(r/s)"), tr("电压(V)"), tr("电流(A)"),
                                 tr("排气容积(cm3/r)"), tr("质量流量(kg/h)"), tr("电制")};
    list->setColumnCount(headers.size());
    list->setHorizontalHeaderLabels(headers);
    // One width per header, in header order. A column added to headers needs a width here too,
    // because the loop indexes this array up to headers.size().
    const int widths[] = {100, 100, 170, 100, 100, 140, 100, 100, 180, 140, 240};
    for (int c = 0; c < headers.size(); ++c)
        list->setColumnWidth(c, widths[c]);
    list->horizontalHeader()->setMinimumHeight(35);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on any cell reaches on_liebiao_cell_clicked. With single whole-row selection, that
    // click selects the cell's line.
    connect(list, &QTableWidget::clicked, this, &MainWindow::on_liebiao_cell_clicked);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column, 电制, takes any width left over.
    list->horizontalHeader()->setStretchLastSection(true);
}

void MainWindow::setUpTechnicalTable()
{
    QTableWidget* table = ui->tableWidget_jishucanshu;
    ui->pushButton_jishucanshu->setStyleSheet(QString::fromUtf8(kSaveJpgStyle));
    table->setColumnCount(2);
    // 16 rows, one per label below. Column 0 holds the labels and column 1 the values;
    // clearDetailTabs deletes the values of rows 0 to 15 and keeps the labels.
    table->setRowCount(16);
    table->setColumnWidth(0, 220);
    table->setColumnWidth(1, 151);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{color:black;background:rgb(255,255,255);alternate-background-color:rgb(230,230,230);"
        "gridline-color:gray;selection-color:red;selection-background-color:rgb(90,180,255);border:1px solid gray;}"));
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Both header directions stretch, so all rows and columns fill the widget with no scrolling.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const QStringList labels = {tr("压缩机型号"), tr("制冷量(W)"), tr("功率(W)"), tr("电流(A)"),
                                tr("电压范围(V)"), tr("制冷系数"), tr("质量流量(kg/h)"), tr("压缩机类型"),
                                tr("注油量(L)"), tr("重量(kg)"), tr("冷冻油种类"), tr("最大可持续运转电流MCC(A)"),
                                tr("额定运转电流RLA(A)"), tr("堵转电流LRA(A)"), tr("排气容积(cm3/r)"), tr("转速(r/s)")};
    for (int r = 0; r < labels.size(); ++r)
        table->setItem(r, 0, new QTableWidgetItem(labels[r]));
}

void MainWindow::setUpMotorTables()
{
    ui->pushButton_dianjichangshu->setStyleSheet(QString::fromUtf8(kSaveJpgStyle));

    QTableWidget* first = ui->tableWidget_dianjichangshu1;
    first->setRowCount(1);
    first->setColumnCount(6);
    first->setHorizontalHeaderLabels({tr("极数"), tr("额定功率(W)"), tr("电压(V)"), tr("回转速度(r/s)"),
                                      tr("电流(A)"), tr("额定")});
    first->verticalHeader()->setVisible(false);
    first->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    first->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    first->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color:rgb(156,204,255);border:1px solid gray}"));
    // All six columns start at 76 pixels, then columns 1 and 3 are set to 99. Columns 0, 1 and 3
    // then size to their contents, and the rest stretch to fill.
    for (int c = 0; c < 6; ++c)
        first->setColumnWidth(c, 76);
    first->setColumnWidth(1, 99);
    first->setColumnWidth(3, 99);
    first->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c : {0, 1, 3})
        first->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    QTableWidget* second = ui->tableWidget_dianjichangshu2;
    second->setRowCount(27);
    second->setColumnCount(5);
    second->horizontalHeader()->setVisible(false);
    second->verticalHeader()->setVisible(false);
    second->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    second->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    second->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const int widths[] = {85, 40, 85, 120, 152};
    for (int c = 0; c < 5; ++c)
        second->setColumnWidth(c, widths[c]);
    // Spans take (row, column, rows, columns). setSpan(4, 0, 18, 1) merges column 0 over rows 4 to
    // 21, and the two 9-row spans split column 1 into rows 4 to 12 and 13 to 21.
    second->setSpan(0, 1, 1, 2);
    second->setSpan(1, 0, 1, 3);
    second->setSpan(2, 0, 1, 3);
    second->setSpan(3, 0, 1, 3);
    second->setSpan(4, 0, 18, 1);
    second->setSpan(4, 1, 9, 1);
    second->setSpan(13, 1, 9, 1);
    second->setSpan(4, 4, 18, 1);
    // Rows 22 to 26 each become two merged cells, columns 0–1 and 2–3, with column 4 left single.
    for (int r = 22; r <= 26; ++r) {
        second->setSpan(r, 0, 1, 2);
        second->setSpan(r, 2, 1, 2);
    }
    second->setRowHeight(0, 50);
    for (int r : {3, 22, 23, 24, 25, 26})
        second->setRowHeight(r, 40);
    // Each delegate is parented to its table and centres every cell's text, whatever alignment the
    // filling code gives it.
    for (QTableWidget* table : {first, second})
        table->setItemDelegate(new CentredItemDelegate(table));
}

void MainWindow::setUpPerformanceTable()
{
    QTableWidget* table = ui->tableWidget_xingnengbiao;
    ui->pushButton_xingnengbiao_baocun->setStyleSheet(QString::fromUtf8(kSavePngStyle));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(9);
    table->setColumnCount(9);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setColumnWidth(0, 80);
    table->setRowHeight(0, 27);
    table->setRowHeight(1, 27);
    // Row 0's columns 1 to 8 become one heading cell, and cell (0, 0) covers rows 0 and 1. The
    // data area is row 1's columns 1 to 8 plus rows 2 to 8, which clearDetailTabs empties while
    // these two headings stay.
    table->setSpan(0, 1, 1, 8);
    table->setSpan(0, 0, 2, 1);
    auto* evaporating = new QTableWidgetItem(QStringLiteral("Evaporating Temperature(℃)"));
    // This table has no centring delegate, so the heading is centred on its item.
    evaporating->setTextAlignment(Qt::AlignCenter);
    table->setItem(0, 1, evaporating);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Condensing Temperature \n (℃)")));
    table->setAlternatingRowColors(false);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{color:black;background:rgb(255,255,255);alternate-background-color:rgb(230,230,230);"
        "gridline-color:gray;selection-color:red;selection-background-color:rgb(156,204,255);border:1px solid gray;}"));
    // Both items were created just above, so item() returns them here.
    table->item(0, 0)->setBackground(kHeadingBlue);
    table->item(0, 1)->setBackground(kHeadingBlue);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->label_xingnengbiao_lengliang->setText(QStringLiteral("W"));
    ui->label_xingnengbiao_gonglv->setText(QStringLiteral("W"));
    ui->label_xingnengbiao_dianliu->setText(QStringLiteral("A"));
    ui->label_xingnengbiao_liuliang->setText(QStringLiteral("kg/h"));
    // Capacity is the quantity shown first, matching the W unit just set on its label.
    m_quantity = units::ShownQuantity::Capacity;
}

void MainWindow::setUpCurveAndDrawingTabs()
{
    ui->pushButton_xingnengquxian_baocun->setStyleSheet(QString::fromUtf8(kSavePngStyle));
    ui->pushButton_xingnengquxian_zhilengliang->setStyleSheet(imageButtonStyle("cooling.png"));
    ui->pushButton_xingnengquxian_yasuojigonglv->setStyleSheet(imageButtonStyle("power.png"));
    ui->pushButton_xingnengquxian_dianliu->setStyleSheet(imageButtonStyle("current.png"));
    ui->pushButton_xingnengquxian_zhiliangliuliang->setStyleSheet(imageButtonStyle("mass flow.png"));
    // The curve tab's unit labels start in their SI form.
    ui->label_xnqx_lengliang->setText(QStringLiteral("W"));
    ui->label_xnqx_gonglv->setText(QStringLiteral("W"));
    ui->label_xnqx_dianliu->setText(QStringLiteral("A"));
    ui->label_xnqx_liuliang->setText(QStringLiteral("kg/h"));

    ui->pushButton_tuzhi->setStyleSheet(drawingToolStyle("download.png"));
    ui->pushButton_big->setStyleSheet(drawingToolStyle("big.png"));
    ui->pushButton_small->setStyleSheet(drawingToolStyle("small.png"));
}

// ---- results and detail tabs ------------------------------------------------

void MainWindow::invalidateResults()
{
    // Every criteria change comes here. The success flag, the list and its lines, the detail tabs
    // and the current-model edits are all cleared, and m_criteriaChanged marks the criteria as
    // altered since the last list.
    m_searchSucceeded = false;
    clearResultList();
    m_criteriaChanged = true;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
}

// Empties the list and forgets its lines.
void MainWindow::clearResultList()
{
    // clearContents keeps the 40 rows and the headers. m_lines is cleared with it, so the numbers
    // never outlive the shown list.
    ui->tableWidget_liebiao->clearContents();
    m_lines.clear();
}

void MainWindow::clearCurrentModelEdits()
{
    ui->lineEdit_currentlengliang->clear();
    ui->lineEdit_currentxinghao->clear();
    ui->lineEdit_currentzhilengji->clear();
}

void MainWindow::clearDetailTabs()
{
    // takeItem hands ownership back, so each taken item is deleted. Rows 0 to 15 are the technical
    // table's 16 rows, and only column 1, the values, is emptied.
    for (int r = 0; r <= 15; ++r)
        delete ui->tableWidget_jishucanshu->takeItem(r, 1);
    ui->tableWidget_dianjichangshu1->clearContents();
    ui->tableWidget_dianjichangshu2->clearContents();
    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    // Clears row 1 from column 1 onward and every cell of rows 2 to 8. The headings at (0,0) and
    // (0,1) survive.
    for (int c = 1; c <= 8; ++c)
        delete grid->takeItem(1, c);
    for (int r = 2; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            delete grid->takeItem(r, c);
    // The performance grid's numbers go together with its cells.
    m_grid.reset();
    clearCharts();
    ui->label_fubiaoti->clear();
    ui->label_biaoti->clear();
}

// The index is ignored: any change of compressor type invalidates the results.
void MainWindow::on_comboBox_yasuojileixing_currentIndexChanged(int)
{
    invalidateResults();
}

void MainWindow::on_comboBox_xs_currentIndexChanged(int)
{
    invalidateResults();
}

void MainWindow::on_comboBox_dy_currentIndexChanged(int)
{
    invalidateResults();
}

// A new capacity value drops the results in the same way.
void MainWindow::on_doubleSpinBox_lengliang_valueChanged(double)
{
    invalidateResults();
}

void MainWindow::on_comboBox_yasuojileixing_activated(int)
{
}

// ---- model list -----------------------------------------------------------

void MainWindow::loadAllModels()
{
    m_allModels = data::loadAllModels();
    // An empty model list is reported with records required; the window still opens, but its model
    // combo has no entries.
    if (m_allModels.isEmpty())
        reportDatabaseFailure(data::RecordsRequired::Yes);
}

// ---- list settings ----------------------------------------------------------

namespace {

// The result-list column that a list-settings action controls, told by the
// action's text.
int resultColumnForAction(const QString& text)
{
    // The texts follow result-list column order, 0 to 10. Each is matched both raw and as its
    // translation in the MainWindow context, so either language works. For example, "冷量" gives
    // column 2.
    static const char* const texts[] = {"压缩机", "制冷剂", "冷量", "功率", "cop", "转速",
                                        "电压", "电流", "排气容积", "质量流量", "电制"};
    // 11 is the array's length and also the list's column count, so the two must change together.
    for (int c = 0; c < 11; ++c) {
        const QString key = QString::fromUtf8(texts[c]);
        if (text == key || text == QCoreApplication::translate("MainWindow", texts[c]))
            return c;
    }
    // Text that matches no column gives -1.
    return -1;
}

}  // namespace

void MainWindow::toggleResultColumn(const QString& actionText, bool shown)
{
    const int column = resultColumnForAction(actionText);
    // Unknown texts are ignored, so no column is hidden by mistake.
    if (column >= 0)
        ui->tableWidget_liebiao->setColumnHidden(column, !shown);
}

void MainWindow::applyResultColumnVisibility()
{
    // Brings every list-settings action's check state onto its column; it is called once, at
    // construction.
    for (QAction* action : ui->menu_4->actions())
        toggleResultColumn(action->text(), action->isChecked());
}

// Each expansion defines on_<action>_triggered, the by-name slot for that action. It forwards the
// action's own text and check state.
#define COMPSEL_LIST_SETTING(name)                                   \
    void MainWindow::on_##name##_triggered()                         \
    {                                                                \
        toggleResultColumn(ui->name->text(), ui->name->isChecked()); \
    }
COMPSEL_LIST_SETTING(action_ysj)
COMPSEL_LIST_SETTING(action_zhilengji)
COMPSEL_LIST_SETTING(action_lengliang)
COMPSEL_LIST_SETTING(action_gonglv)
COMPSEL_LIST_SETTING(action_cop)
COMPSEL_LIST_SETTING(action_massflow)
COMPSEL_LIST_SETTING(action_dianzhi)
COMPSEL_LIST_SETTING(action_dianya)
COMPSEL_LIST_SETTING(action_dianliu)
COMPSEL_LIST_SETTING(action_paiqirongji)
COMPSEL_LIST_SETTING(action_zhuansu)
#undef COMPSEL_LIST_SETTING

// ---- help menu ----------------------------------------------------------------

// Opens a file of the application directory (or, for files kept beside the
// database, of the working directory) with the desktop's default program.
void MainWindow::openApplicationFile(const QString& fileName)
{
    // The application directory is tried first, and the first existing file is opened. If neither
    // directory holds the file, nothing happens and nothing is reported.
    for (const QString& dir : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QString path = QStringLiteral("%1/%2").arg(dir, fileName);
        if (QFileInfo::exists(path)) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            return;
        }
    }
}

void MainWindow::on_banbenxinxi_triggered()
{
    openApplicationFile(QStringLiteral("versionInfo.txt"));
}

void MainWindow::on_actionhelp_triggered()
{
    openApplicationFile(QStringLiteral("helpdocument.pdf"));
}
