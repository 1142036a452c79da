// The application shell: the start dialog's gate, the main window as it
// opens, the list settings and a window without a database.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

#include "dialogstarting.h"
#include "fixture_database.h"
#include "mainwindow.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

// Two KA-100 records with different refrigerants plus one KB-200 record, so the model list must
// hold each model once: two names from three records.
QList<FixtureRecord> twoModels()
{
    return {fixtureRecord(QStringLiteral("KA-100"), QStringLiteral("R22")),
            fixtureRecord(QStringLiteral("KA-100"), QStringLiteral("R407C")),
            fixtureRecord(QStringLiteral("KB-200"), QStringLiteral("R410A"))};
}

}  // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void startDialogNeedsTheTickBox()
    {
        FixtureDatabase db(twoModels());
        // Collects the notices raised while the dialog runs, in seen.
        NoticeRecorder notices;
        DialogStarting dialog;
        auto* start = child<QPushButton>(&dialog, "pushButton_start");
        auto* tick = child<QCheckBox>(&dialog, "checkBox_shengming");
        QVERIFY(!tick->isChecked());

        // With the box unticked, start must raise exactly one notice, reject the dialog and create
        // no main window.
        start->click();
        QCOMPARE(notices.seen, QStringList{QStringLiteral("重要提示|请认真阅读相关说明，并点击选择框")});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.mainWindow());

        // Once the box is ticked, the same button accepts, and the main window it creates is
        // visible with the first model, KA-100, current.
        tick->setChecked(true);
        start->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.mainWindow());
        QVERIFY(dialog.mainWindow()->isVisible());
        QCOMPARE(child<QComboBox>(dialog.mainWindow(), "comboBox_xinghao")->currentText(), QStringLiteral("KA-100"));
    }

    void closingTheStartDialogEndsTheProgram()
    {
        FixtureDatabase db(twoModels());
        // A zero-delay timer fires only once runApplication's event loop runs, and it closes
        // whichever modal widget is active then; the run must return 0 and leave no MainWindow
        // among the top-level widgets.
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        QCOMPARE(runApplication(*qApp), 0);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.begin(), windows.end(),
                             [](QWidget* w) { return qobject_cast<MainWindow*>(w) != nullptr; }));
    }

    void missingTranslationIsTolerated()
    {
        // The handler is a captureless lambda, which converts to the function pointer that
        // qInstallMessageHandler takes, so it can only reach a static list; clearing the list
        // drops lines from earlier runs.
        static QStringList lines;
        lines.clear();
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
        QTranslator translator;
        const bool loaded = installTranslation(*qApp, &translator);
        // The previous handler is restored before any check, so a failing QVERIFY cannot leave the
        // capture installed.
        qInstallMessageHandler(previous);
        QVERIFY(!loaded);  // the test programs' directory holds no catalogue
        QVERIFY(lines.contains(QStringLiteral("load failed!!\n")));
    }

    void windowOpensInDirectModelMode()
    {
        FixtureDatabase db(twoModels());
        MainWindow w;
        QCOMPARE(w.selectionMode(), selection::SelectionMode::Model);
        QCOMPARE(w.allModels(), (QStringList{QStringLiteral("KA-100"), QStringLiteral("KB-200")}));
        QVERIFY(child<QComboBox>(&w, "comboBox_xinghao")->isEnabled());
        // Every listed control starts disabled in model mode; the name goes to QVERIFY2 so a
        // failure says which widget it was.
        for (const char* name : {"comboBox_yingyonglingyu", "comboBox_zhilengji", "comboBox_zs", "comboBox_xs",
                                 "comboBox_dy", "comboBox_yasuojileixing", "checkBox_lengliang", "checkBox_dingpin",
                                 "checkBox_bianpin", "radioButton_zhilengliang", "radioButton_zhireliang",
                                 "pushButton_xuanxingstart", "doubleSpinBox_lengliang"})
            QVERIFY2(!child<QWidget>(&w, name)->isEnabled(), name);

        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        QCOMPARE(list->rowCount(), 40);
        QCOMPARE(list->columnCount(), 11);
        const QStringList headers = {"压缩机", "制冷剂", "冷量(W)", "功率(W)", "COP", "转速(r/s)",
                                     "电压(V)", "电流(A)", "排气容积(cm3/r)", "质量流量(kg/h)", "电制"};
        // Headers are checked for all 11 columns but widths only for columns 0 to 9, hence c < 10
        // in the loop.
        const int widths[] = {100, 100, 170, 100, 100, 140, 100, 100, 180, 140};
        for (int c = 0; c < 11; ++c) {
            QCOMPARE(list->horizontalHeaderItem(c)->text(), headers[c]);
            if (c < 10)
                QCOMPARE(list->columnWidth(c), widths[c]);
        }

        auto* tabs = child<QTabWidget>(&w, "tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        const QStringList titles = {"列表", "技术参数", "电机常数", "性能表", "性能曲线", "运行范围", "图纸"};
        QCOMPARE(tabs->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(tabs->tabText(i), titles[i]);

        QStringList menus;
        for (QAction* a : child<QMenuBar>(&w, "menuBar")->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"设置", "单位", "About"}));
        // action_inter starts checked and action_english unchecked; every entry of menu_4 must be
        // checkable and checked at start.
        QVERIFY(child<QAction>(&w, "action_inter")->isChecked());
        QVERIFY(!child<QAction>(&w, "action_english")->isChecked());
        for (QAction* a : child<QMenu>(&w, "menu_4")->actions())
            QVERIFY(a->isCheckable() && a->isChecked());
    }

    void listSettingsHideAndRestoreAColumn()
    {
        FixtureDatabase db(twoModels());
        MainWindow w;
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        // The action's text decides the column: "质量流量" is column 9 although
        // its object name speaks of the displacement.
        auto* massFlow = child<QAction>(&w, "action_paiqirongji");
        // Triggering twice hides the column and shows it again; visualIndex 9 both times shows
        // that hiding does not move it, and afterwards all 11 columns must be visible.
        massFlow->trigger();
        QVERIFY(list->isColumnHidden(9));
        QCOMPARE(list->horizontalHeader()->visualIndex(9), 9);
        massFlow->trigger();
        QVERIFY(!list->isColumnHidden(9));
        QCOMPARE(list->horizontalHeader()->visualIndex(9), 9);
        for (int c = 0; c < 11; ++c)
            QVERIFY(!list->isColumnHidden(c));
    }

    // Shrunk as far as it goes, the window keeps its panels apart.
    void atItsMinimumSizeNothingOverlaps()
    {
        FixtureDatabase db({fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R22"))});
        MainWindow w;
        w.show();
        // After a 1x1 resize and event processing, the window must be no smaller than its minimum
        // size hint in either direction.
        w.resize(1, 1);
        QApplication::processEvents();
        QVERIFY(w.width() >= w.minimumSizeHint().width() && w.height() >= w.minimumSizeHint().height());
        const char* const panels[] = {"groupBox_xinghao",     "groupBox_shejicanshu", "groupBox_biaozhun",
                                      "groupBox_lengdong",    "groupBox_lengcang",    "groupBox_kongtiao",
                                      "groupBox_yunxinggongkuang", "groupBox_dangqianxinghao", "tabWidget"};
        QVector<QRect> areas;
        for (const char* name : panels) {
            QWidget* panel = child<QWidget>(&w, name);
            // Each panel's rectangle is mapped into window coordinates so panels under different
            // parents can be compared, and each must lie inside the window.
            areas << QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size());
            QVERIFY2(w.rect().contains(areas.back()), name);
        }
        // Checks every unordered pair once, with j starting after i; 9 panels give 36 pairs.
        for (int i = 0; i < areas.size(); ++i)
            for (int j = i + 1; j < areas.size(); ++j)
                QVERIFY2(!areas[i].intersects(areas[j]), qPrintable(QStringLiteral("%1 / %2").arg(panels[i], panels[j])));
    }

    void missingDatabaseLeavesAnEmptyModelList()
    {
        // The fixture's file is deleted before the window opens; the window must still show with
        // no models and must not create the file again.
        FixtureDatabase db;
        QFile::remove(db.databasePath());
        MainWindow w;
        w.show();
        QVERIFY(w.isVisible());
        QVERIFY(w.allModels().isEmpty());
        QCOMPARE(child<QComboBox>(&w, "comboBox_xinghao")->count(), 0);
        QVERIFY(!QFile::exists(db.databasePath()));
    }
};

int main(int argc, char** argv)
{
    // The QApplication must exist before resources and widgets; qExec runs each private slot of
    // the test object in declaration order.
    QApplication app(argc, argv);
    initResources();
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
