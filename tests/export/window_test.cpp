// The save buttons on the real window: the file each writes, read back, and
// what the user is told when a file cannot be written or the dialog is
// cancelled.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "fixture_database.h"
#include "mainwindow.h"
#include "startup.h"
#include "read_back.h"
#include "save_dialog.h"
#include "window_helpers.h"

namespace {

// Copies the 9×9 performance table cell by cell. Cells with no item become empty strings, so the
// grid matches what an empty cell exports as.
exporting::PerformanceGrid shownGrid(MainWindow& w)
{
    const auto* table = child<QTableWidget>(&w, "tableWidget_xingnengbiao");
    exporting::PerformanceGrid grid;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            grid[r][c] = table->item(r, c) ? table->item(r, c)->text() : QString();
    return grid;
}

// The title the workbook's A1 cell must carry: the label's text followed by the current model
// name, e.g. " 型号：KM-001" for the fixture model.
QString shownTitle(MainWindow& w)
{
    return child<QLabel>(&w, "label_xinghao")->text() + child<QLineEdit>(&w, "lineEdit_currentxinghao")->text();
}

// What the save dialog is asked: its caption, the documents folder and the filter.
QString documents()
{
    // Each test adds its own filter after one more "|", giving the full record SaveDialogAnswer
    // keeps for one dialog.
    return QStringLiteral("保存文件|") + savedialog::startDirectory();
}

// Debug line the workbook export prints on success. QTest::ignoreMessage both hides it and fails
// the test if it never comes, so each workbook save here must print it.
const char kSuccessLine[] = "\n导出成功啦！！！";

}  // namespace

// A Qt Test object: qExec runs each private slot as its own test case, in declaration order.
class ExportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void performanceTableGoesToTheWorkbookAsShown()
    {
        // The fixture database holds one record, so the window shows model KM-001 when it opens.
        FixtureDatabase db({fixtureRecord(QStringLiteral("KM-001"), QStringLiteral("R22"))});
        MainWindow w;
        QTemporaryDir out;
        // The first pass exports in SI. The second triggers the English action once and then
        // exports in IP, so the headings' degree sign changes between passes.
        for (const char* units : {"SI", "IP"}) {
            const QString typed = out.filePath(QLatin1String(units));
            // The dialog is answered with this path, which has no suffix, and the question it was
            // asked is recorded in answer.asked.
            SaveDialogAnswer answer(typed);
            if (QLatin1String(units) == QLatin1String("IP"))
                child<QAction>(&w, "action_english")->trigger();
            QTest::ignoreMessage(QtDebugMsg, kSuccessLine);
            child<QPushButton>(&w, "pushButton_xingnengbiao_baocun")->click();

            QCOMPARE(answer.asked, QStringList{documents() + QStringLiteral("|excel (*.xlsx)")});
            // The workbook button appends ".xlsx" to a typed name that lacks it.
            const QString saved = typed + QStringLiteral(".xlsx");
            QVERIFY(QFile::exists(saved));
            const readback::Sheet sheet = readback::readSheet(saved);
            // The whole sheet, title, headings and values, must equal what the window shows, cell
            // for cell.
            QCOMPARE(sheet.texts, readback::expectedTexts(shownTitle(w), shownGrid(w)));
            QCOMPARE(sheet.texts.value(QStringLiteral("A1")), QStringLiteral(" 型号：KM-001"));
            const QString degree = QLatin1String(units) == QLatin1String("SI") ? QStringLiteral("℃") : QStringLiteral("℉");
            QCOMPARE(sheet.texts.value(QStringLiteral("B2")), QStringLiteral("Evaporating Temperature(%1)").arg(degree));
            QCOMPARE(sheet.texts.value(QStringLiteral("A2")), QStringLiteral("Condensing Temperature \n (%1)").arg(degree));
            QVERIFY(!sheet.texts.value(QStringLiteral("B4")).isEmpty());  // the model's values
            // The status bar names the full path that was written, suffix included.
            QVERIFY(w.statusBar()->currentMessage().contains(saved));
        }
    }

    void exportBeforeAnyModelWritesHeadingsAndEmptyValues()
    {
        // With no records, the window shows the headings and an empty model name.
        FixtureDatabase db;  // nothing to show
        MainWindow w;
        QTemporaryDir out;
        // The typed name already ends in ".xlsx", so the file is read back at that same path with
        // no second suffix.
        SaveDialogAnswer answer(out.filePath(QStringLiteral("empty.xlsx")));
        QTest::ignoreMessage(QtDebugMsg, kSuccessLine);
        child<QPushButton>(&w, "pushButton_xingnengbiao_baocun")->click();

        const readback::Sheet sheet = readback::readSheet(out.filePath(QStringLiteral("empty.xlsx")));
        QCOMPARE(sheet.texts, readback::expectedTexts(QStringLiteral(" 型号："), shownGrid(w)));
        QCOMPARE(sheet.texts.value(QStringLiteral("B2")), QStringLiteral("Evaporating Temperature(℃)"));
        // Value cells lie in sheet rows 4–10 and columns B–I (2–9). None may exist when no model
        // is shown.
        for (int row = 4; row <= 10; ++row)
            for (int column = 2; column <= 9; ++column)
                QVERIFY(!sheet.texts.contains(readback::cellReference(row, column)));
    }

    void pagesCarryTheModelAndTheTabsPictures()
    {
        FixtureDatabase db({fixtureRecord(QStringLiteral("KM-001"), QStringLiteral("R22"))});
        MainWindow w;
        // The window is shown and exposed before any page is printed, and the motor table's height
        // is read afterwards, so it is the laid-out height.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* motorTable = child<QTableWidget>(&w, "tableWidget_dianjichangshu2");
        const int motorTableHeight = motorTable->height();
        // Each page button with the number of pictures its PDF must contain.
        const std::pair<const char*, int> buttons[] = {
            {"pushButton_jishucanshu", 1}, {"pushButton_dianjichangshu", 2}, {"pushButton_xingnengquxian_baocun", 1}};
        QTemporaryDir out;
        for (const auto& [button, pictures] : buttons) {
            const QString typed = out.filePath(QLatin1String(button));
            SaveDialogAnswer answer(typed);
            child<QPushButton>(&w, button)->click();

            QCOMPARE(answer.asked, QStringList{documents() + QStringLiteral("|pdf (*.pdf)")});
            const QString saved = typed + QStringLiteral(".pdf");
            const QString info = readback::pdfInfo(saved);
            // pdfInfo's output must report exactly one page on A4; on failure the full output is
            // printed.
            QVERIFY2(info.contains(QStringLiteral("Pages:           1\n")), qPrintable(info));
            QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
            QVERIFY(readback::pdfText(saved).contains(QStringLiteral("型号：KM-001")));
            QCOMPARE(readback::pdfImageCount(saved), pictures);
            QVERIFY(w.statusBar()->currentMessage().contains(saved));
        }
        // Printing the motor page must leave the motor table at the height it had before.
        QCOMPARE(motorTable->height(), motorTableHeight);
    }

    void unwritableTargetIsReportedAndCancelDoesNothing()
    {
        FixtureDatabase db({fixtureRecord(QStringLiteral("KM-001"), QStringLiteral("R22"))});
        MainWindow w;
        QTemporaryDir out;
        const QString plainFile = out.filePath(QStringLiteral("plain"));
        // An empty regular file, so any path beneath it cannot be created.
        QFile(plainFile).open(QIODevice::WriteOnly);
        // A folder takes the name the file would get.
        QDir(out.path()).mkdir(QStringLiteral("taken.xlsx"));
        QDir(out.path()).mkdir(QStringLiteral("taken.pdf"));
        // Targets are typed without a suffix. The saved name "taken" therefore becomes
        // "taken.xlsx" or "taken.pdf", both existing folders.
        QStringList unwritable = {plainFile + QStringLiteral("/saved"), out.filePath(QStringLiteral("taken"))};
        // Expected folder entries in name order. "read-only" goes in at index 1, between "plain"
        // and "taken.pdf".
        QStringList entries = {QStringLiteral("plain"), QStringLiteral("taken.pdf"), QStringLiteral("taken.xlsx")};
        if (geteuid() != 0) {  // root writes into read-only folders
            const QString readOnly = out.filePath(QStringLiteral("read-only"));
            QDir().mkdir(readOnly);
            QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
            unwritable << readOnly + QStringLiteral("/saved");
            entries.insert(1, QStringLiteral("read-only"));
        }
        const char* const buttons[] = {"pushButton_xingnengbiao_baocun", "pushButton_jishucanshu",
                                       "pushButton_dianjichangshu", "pushButton_xingnengquxian_baocun"};
        for (const char* button : buttons) {
            for (const QString& target : unwritable) {
                // Each unwritable target must raise exactly one notice.
                NoticeRecorder notices;
                SaveDialogAnswer answer(target);
                child<QPushButton>(&w, button)->click();
                QCOMPARE(notices.seen.size(), 1);
                // The notice starts with the caption, the failure text and the path as typed,
                // without the suffix the button would add.
                QVERIFY2(notices.seen[0].startsWith(QStringLiteral("保存文件|文件未能保存：") + target), qPrintable(notices.seen[0]));
                QVERIFY(!QFileInfo(target + QStringLiteral(".pdf")).isFile());
                QVERIFY(!QFileInfo(target + QStringLiteral(".xlsx")).isFile());
            }
            NoticeRecorder notices;
            // An empty answer acts as a cancelled dialog.
            SaveDialogAnswer cancelled{QString()};
            // The status bar is cleared first, so any message found afterwards comes from the
            // cancelled click.
            w.statusBar()->clearMessage();
            child<QPushButton>(&w, button)->click();
            QVERIFY(notices.seen.isEmpty());
            QVERIFY(w.statusBar()->currentMessage().isEmpty());
        }
        // After every button and target, the folder holds only the entries made in setup, so no
        // failed or cancelled save left a file behind.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }
};

// The widgets need a QApplication, and the resources must be loaded before any MainWindow is
// built.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initResources();  // the product tables the window reads
    ExportWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_test.moc"
