// The motor-constant and drawing tabs on the real main window over a fixture
// database: the tables of a grouped and an ungrouped model, the drawing of
// each key, zooming, and the drawing's PDF page through the save dialog.
//
// With COMPSEL_SCREENSHOTS set to a directory, the test also saves pictures
// of the tabs it looks at and the PDF pages it writes there.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "fixture_database.h"
#include "mainwindow.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

using Cells = QMap<std::pair<int, int>, QString>;

// Every fixture model uses R22; position 32 holds the drawing key that the drawing tab maps to a
// picture.
FixtureRecord record(const char* model, const char* drawingKey)
{
    FixtureRecord r = fixtureRecord(QString::fromLatin1(model), QStringLiteral("R22"));
    r.byPosition[32] = QString::fromLatin1(drawingKey);
    return r;
}

// MODEL-K1 is the only model in a motor group. Its 2.45 kW input appears in the constants table as
// 2450, and its record's speed range as 20-110. MODEL-S1 and MODEL-S2 share the key YB, while
// MODEL-N1's empty key and MODEL-Z1's unknown key give no drawing.
QList<FixtureRecord> fixtureModels()
{
    FixtureRecord grouped = record("MODEL-K1", "VKA");
    grouped.byPosition[8] = 2.45;                        // motor input, kW
    grouped.byPosition[10] = QStringLiteral("20-110");  // speed range of the record
    return {record("MODEL-A1", "XZ"), grouped,          record("MODEL-S1", "YB"), record("MODEL-S2", "YB"),
            record("MODEL-T1", "TA"), record("MODEL-N1", ""), record("MODEL-Z1", "ZZ")};
}

// Collects only the non-empty cells, keyed by (row, column), so missing or blank items don't count
// and a whole table compares as one map.
Cells contents(const QTableWidget* table)
{
    Cells cells;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c); item && !item->text().isEmpty())
                cells.insert({r, c}, item->text());
    return cells;
}

QString listCell(QWidget* w, int column)
{
    // The list must have a current row, since the item found there is dereferenced without a
    // check.
    auto* list = child<QTableWidget>(w, "tableWidget_liebiao");
    return list->item(list->currentRow(), column)->text();
}

// The labels every model shows in the constants table.
Cells constantLabels()
{
    return {{{0, 1}, "系列"},
            {{0, 4}, "参考"},
            {{1, 0}, "电机输入功率"},
            {{1, 4}, "MAX"},
            {{2, 0}, "转速范围"},
            {{3, 0}, "电机阻值  [Ω]"},
            {{3, 4}, "25℃"},
            {{4, 0}, "电感 [m H]"},
            {{4, 1}, "Ld"},
            {{13, 1}, "Lq"},
            {{4, 2}, "电流"},
            {{13, 2}, "电流"},
            {{22, 0}, "磁通量(Fa)\n[Wb]"},
            {{23, 0}, "感应电压常数（Ke）\n[[V/1000min-1]"},
            {{24, 0}, "电机转矩常数(Kt)\n[Nm/A]"},
            {{25, 0}, "转动惯量\n[kg･mm2]"},
            {{26, 0}, "永磁体减磁电流\n[Apeak] "},
            {{22, 4}, "计算值"},
            {{23, 4}, "平均值20℃"},
            {{24, 4}, "电机测试，约40℃时 "},
            {{25, 4}, "转子+平衡块"}};
}

// The target directory must already exist, and the save result is ignored, so a picture that
// cannot be written never fails a test.
void saveScreenshot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("COMPSEL_SCREENSHOTS");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// QFile::copy does not overwrite, so a copy left by an earlier run into the same directory stays
// in place.
void keepCopy(const QString& file, const QString& name)
{
    const QString dir = qEnvironmentVariable("COMPSEL_SCREENSHOTS");
    if (!dir.isEmpty())
        QFile::copy(file, QDir(dir).filePath(name));
}

// waitForFinished waits up to its default of 30 seconds. If the program cannot start, the output
// is empty and the caller's checks on it fail.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Each slot gets a new main window, while one fixture database is built once for the whole run.
// cleanup destroys the window, so no selection or zoom state passes from one slot to the next.
class DocsWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixtureDatabase> m_db;
    std::unique_ptr<MainWindow> m_window;
    // Belongs to the current window and is looked up again every time a window is opened.
    QLabel* m_drawing = nullptr;

    // findText gives -1 for an unknown model, which clears the selection so the comparison fails.
    // A failing QCOMPARE here only leaves this helper, not the calling slot.
    void show(const char* model)
    {
        auto* combo = child<QComboBox>(m_window.get(), "comboBox_xinghao");
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(model)));
        QCOMPARE(child<QLineEdit>(m_window.get(), "lineEdit_currentxinghao")->text(), QString::fromLatin1(model));
    }

    void openWindow()
    {
        m_window = std::make_unique<MainWindow>();
        // A fixed size gives the drawing label and the screenshots the same layout on every run.
        m_window->resize(1450, 900);
        m_window->show();
        m_drawing = child<QLabel>(m_window.get(), "label_7");
    }

    void showTab(const char* name)
    {
        // Uses the first QTabWidget under the window, which is where the named page must sit.
        auto* tabs = m_window->findChild<QTabWidget*>();
        tabs->setCurrentWidget(child<QWidget>(m_window.get(), name));
    }

private slots:
    void initTestCase() { m_db = std::make_unique<FixtureDatabase>(fixtureModels()); }

    void init() { openWindow(); }

    void cleanup() { m_window.reset(); }

    void groupedModelShowsItsMotorData()
    {
        show("MODEL-K1");
        Cells expected = constantLabels();
        const Cells group = {{{0, 3}, "SERIES-A"},
                             {{3, 3}, "線間  0.734 \n相間  0.367 "},
                             {{4, 2}, "电流 10A"},   {{4, 3}, "9.94"},
                             {{5, 2}, "12.5A"},      {{5, 3}, "9.48"},
                             {{6, 2}, "15A"},        {{6, 3}, "9.05"},
                             {{13, 2}, "电流 10A"},  {{13, 3}, "12.94"},
                             {{14, 2}, "12.5A"},     {{14, 3}, "11.68"},
                             {{15, 2}, "15A"},       {{15, 3}, "10.98"},
                             {{22, 2}, "0.6311"},    {{23, 2}, "66.09"},
                             {{24, 2}, "1.001"},     {{25, 2}, "4117"},
                             {{26, 2}, "33"},        {{26, 4}, "排气温度120℃以下"},
                             // From the record, written by the display hub: the
                             // speed range replaces the group's "30-90".
                             {{1, 3}, "2450"},       {{2, 3}, "20-110"}};
        // Cells present in both maps, such as (4, 2) and (13, 2), take the group's value over the
        // plain label.
        for (auto it = group.cbegin(); it != group.cend(); ++it)
            expected.insert(it.key(), it.value());
        // Rows 7–12 and 16–21 stay empty: the group has three current steps.
        QCOMPARE(contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu2")), expected);

        // After a constant 4, this row repeats columns 3, 6, 5 and 7 of the result list's current
        // row, in that order, with "连续" in the last cell.
        const Cells ratings = {{{0, 0}, "4"},
                               {{0, 1}, listCell(m_window.get(), 3)},
                               {{0, 2}, listCell(m_window.get(), 6)},
                               {{0, 3}, listCell(m_window.get(), 5)},
                               {{0, 4}, listCell(m_window.get(), 7)},
                               {{0, 5}, "连续"}};
        QCOMPARE(contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu1")), ratings);
        showTab("tab_dainjichangshu");
        saveScreenshot(m_window.get(), QStringLiteral("motor-constants-MODEL-K1"));
    }

    void englishCatalogueTranslatesTheChineseTextsOnly()
    {
        // ~QTranslator removes the catalogue from the application when the slot returns. The
        // window is reset first, so no widget outlives the catalogue.
        QTranslator english;  // installed until the end of the test
        QVERIFY(english.load(QStringLiteral(COMPSEL_QM_FILE)));
        QCoreApplication::installTranslator(&english);
        // The window that init built was created before the catalogue was installed, so a new one
        // is needed to get translated texts.
        openWindow();
        show("MODEL-K1");
        const Cells constants = contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu2"));
        QCOMPARE(constants.value({0, 1}), QStringLiteral("Series"));
        QCOMPARE(constants.value({1, 4}), QStringLiteral("MAX"));
        QCOMPARE(constants.value({3, 4}), QStringLiteral("25℃"));
        QCOMPARE(constants.value({4, 1}), QStringLiteral("Ld"));
        // Values that come from the group stay as stored; only fixed labels and notes are
        // translated.
        QCOMPARE(constants.value({4, 2}), QStringLiteral("电流 10A"));  // a value of the group, as stored
        QCOMPARE(constants.value({26, 4}), QStringLiteral("Discharge Temp. below 120℃"));
        QCOMPARE(contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu1")).value({0, 5}),
                 QStringLiteral("Continuous"));
        showTab("tab_dainjichangshu");
        saveScreenshot(m_window.get(), QStringLiteral("motor-constants-MODEL-K1-english"));
        show("MODEL-Z1");
        QCOMPARE(m_drawing->text(), QStringLiteral("No outline drawing is available for this model."));
        m_window.reset();
    }

    void modelOutsideEveryGroupShowsTheLabelsOnly()
    {
        // K1 is shown first so the check proves that switching to a model outside every group
        // clears all group cells, leaving only the record's power and speed.
        show("MODEL-K1");
        show("MODEL-A1");  // nothing of the previous model's group remains
        Cells expected = constantLabels();
        expected.insert({1, 3}, QStringLiteral("2000"));
        expected.insert({2, 3}, QStringLiteral("50"));
        QCOMPARE(contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu2")), expected);
        const Cells ratings = contents(child<QTableWidget>(m_window.get(), "tableWidget_dianjichangshu1"));
        // The ratings row keeps every cell but the first, which holds the constant 4 only for
        // grouped models.
        QCOMPARE(ratings.keys(), (QList<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
        QCOMPARE(ratings.value({0, 5}), QStringLiteral("连续"));
        showTab("tab_dainjichangshu");
        saveScreenshot(m_window.get(), QStringLiteral("motor-constants-MODEL-A1"));
    }

    void drawingFollowsTheModelsKey()
    {
        // A known key loads its resource picture at natural size. An empty or unknown key clears
        // the pixmap and shows a text instead, even right after a known drawing.
        showTab("tab");
        const struct {
            const char* model;
            const char* resource;  // empty: no drawing
        } steps[] = {
            {"MODEL-A1", ":/png/waiguantu/XZ-rotary-1cyl-small_00.png"},
            {"MODEL-Z1", ""},  // unknown key after a known one
            {"MODEL-S1", ":/png/waiguantu/YB-scroll-large_00.png"},
            {"MODEL-N1", ""},  // empty key
            {"MODEL-T1", ":/png/waiguantu/TA-tandem-scroll_00.png"},
            {"MODEL-K1", ":/png/waiguantu/VKA-rotary-dc-small_00.png"},
        };
        for (const auto& step : steps) {
            show(step.model);
            const QString resource = QString::fromLatin1(step.resource);
            if (resource.isEmpty()) {
                QVERIFY2(m_drawing->pixmap(Qt::ReturnByValue).isNull(), step.model);
                QCOMPARE(m_drawing->text(), QStringLiteral("该型号没有外形图"));
            } else {
                const QImage expected(resource);
                const QPixmap shown = m_drawing->pixmap(Qt::ReturnByValue);
                QVERIFY2(!shown.isNull(), step.model);
                QCOMPARE(shown.toImage().convertToFormat(expected.format()), expected);
                QCOMPARE(m_drawing->size(), expected.size());
            }
            saveScreenshot(m_window.get(), QStringLiteral("drawing-") + QString::fromLatin1(step.model));
        }
    }

    void enlargeAndReduceStartFromTheFullPicture()
    {
        show("MODEL-S1");
        showTab("tab");
        auto* big = child<QPushButton>(m_window.get(), "pushButton_big");
        auto* small = child<QPushButton>(m_window.get(), "pushButton_small");
        const QSize start = m_drawing->size();
        big->click();
        big->click();
        // Each click scales the label by 1.1 or 0.9, truncating to int each time. For a 400-pixel
        // width, two enlargements give int(400 × 1.1) = 440 and then int(440 × 1.1) = 484.
        const QSize twice(int(int(start.width() * 1.1) * 1.1), int(int(start.height() * 1.1) * 1.1));
        QCOMPARE(m_drawing->size(), twice);
        QCOMPARE(m_drawing->pixmap(Qt::ReturnByValue).size(), start);  // still the full picture, scaled by the label
        saveScreenshot(m_window.get(), QStringLiteral("drawing-MODEL-S1-enlarged-twice"));
        small->click();
        small->click();
        QCOMPARE(m_drawing->size(), QSize(int(int(twice.width() * 0.9) * 0.9), int(int(twice.height() * 0.9) * 0.9)));

        show("MODEL-S2");  // the same drawing: shown at full size again
        QCOMPARE(m_drawing->size(), start);
        QVERIFY(!m_drawing->hasScaledContents());

        show("MODEL-Z1");  // no drawing: nothing to zoom
        const QSize note = m_drawing->size();
        big->click();
        QCOMPARE(m_drawing->size(), note);
    }

    void savedPageHasTheClassesSizeAndTheTitle_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("picture");
        // The paper follows the drawing's class: A4 for A1's key and A1 for K1's. An unknown key
        // shown after K1 falls back to A4 with no picture, so neither the class nor the image
        // carries over.
        QTest::newRow("class 0") << "MODEL-A1" << "A4" << true;
        QTest::newRow("class 1") << "MODEL-K1" << "A1" << true;
        QTest::newRow("unknown key after class 1") << "MODEL-Z1" << "A4" << false;
    }

    void savedPageHasTheClassesSizeAndTheTitle()
    {
        QFETCH(QString, model);
        QFETCH(QString, paper);
        QFETCH(bool, picture);
        // K1 is shown first in every row, so the page written for the next model must not keep
        // K1's paper or picture.
        show("MODEL-K1");
        show(model.toLatin1().constData());
        QTemporaryDir dir;
        NoticeRecorder notices;
        SaveDialogAnswer answer(dir.filePath(QStringLiteral("drawing")));  // no suffix: ".pdf" is added
        child<QPushButton>(m_window.get(), "pushButton_tuzhi")->click();
        QCOMPARE(notices.seen, QStringList());
        // The dialog is asked exactly once, and its title, start directory and PDF filter are
        // recorded joined by "|".
        QCOMPARE(answer.asked,
                 QStringList{QStringLiteral("保存文件|") + savedialog::startDirectory() + QStringLiteral("|pdf (*.pdf)")});

        const QString pdf = dir.filePath(QStringLiteral("drawing.pdf"));
        QVERIFY(QFileInfo::exists(pdf));
        // Only the suffixed file exists, so no suffix-less copy was written beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("drawing.pdf")});
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(") + paper + QStringLiteral(")")), qPrintable(info));
        QVERIFY(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(model));
        // pdfimages -list prints two header lines, so more than two lines means at least one
        // embedded image.
        const bool hasImage = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).count('\n') > 2;
        QCOMPARE(hasImage, picture);
        QVERIFY(m_window->statusBar()->currentMessage().contains(pdf));
        keepCopy(pdf, model + QStringLiteral(".pdf"));
    }

    void cancelledOrUnwritableSaveWritesNothing()
    {
        show("MODEL-A1");
        NoticeRecorder notices;
        QTemporaryDir dir;
        {
            // Scoped so this answer is gone before the second one is set up; an empty name counts
            // as cancelling.
            SaveDialogAnswer cancelled{QString()};
            child<QPushButton>(m_window.get(), "pushButton_tuzhi")->click();
            QCOMPARE(cancelled.asked.size(), 1);
        }
        QCOMPARE(notices.seen, QStringList());
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());

        // The subdirectory does not exist, so writing fails. This gives exactly one notice
        // starting with the target path and creates nothing, not even the directory.
        const QString target = dir.filePath(QStringLiteral("missing/drawing.pdf"));
        SaveDialogAnswer unwritable(target);
        child<QPushButton>(m_window.get(), "pushButton_tuzhi")->click();
        QCOMPARE(notices.seen.size(), 1);
        QVERIFY2(notices.seen.first().startsWith(QStringLiteral("保存文件|文件未能保存：") + target),
                 qPrintable(notices.seen.first()));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

int main(int argc, char** argv)
{
    // QApplication rather than QCoreApplication, since the tests build widgets. Resources are
    // registered before any window loads its pictures.
    QApplication app(argc, argv);
    initResources();
    DocsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "docs_window_test.moc"
