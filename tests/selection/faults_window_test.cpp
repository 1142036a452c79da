// Numbers the user can trust under faults: a value that cannot be computed
// is an empty cell, never 0 and never another line's value, and each fault
// is told once. On fixture databases with the real property library and the
// stand-in libraries of the thermo tests.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "fixture_database.h"
#include "mainwindow.h"
#include "selection/result_cells.h"
#include "startup.h"
#include "window_helpers.h"

namespace listcol = selection::listcol;

namespace {

// The property library the window finds, for the life of the object.
class LibraryDirectory
{
public:
    // A directory holding the given file as the library, or a directory
    // without one when the file is empty.
    explicit LibraryDirectory(const QString& library)
    {
        // An empty path copies nothing, which leaves the directory without a library.
        if (!library.isEmpty())
            QFile::copy(library, m_dir.filePath(QStringLiteral("librefprop.so")));
        // Points the window at the temporary directory; m_previous is read during member
        // initialisation, before this line changes the variable.
        qputenv("COMPSEL_REFPROP_DIR", QFile::encodeName(m_dir.path()));
    }
    // Restores the value read at construction, so the following tests see the variable as it was
    // before.
    ~LibraryDirectory() { qputenv("COMPSEL_REFPROP_DIR", m_previous); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous = qgetenv("COMPSEL_REFPROP_DIR");
};

// An unreadable file hashes to a fixed marker, so the before and after comparison also catches a
// file that appears or vanishes.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    // A SHA-256 of every byte, so any change to the file shows.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate makes an empty byte array leave a zero-length file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A new database file made by the statements, through a connection of the
// test's own.
void replaceDatabase(const QString& path, const QStringList& statements)
{
    // Removing the old file first makes the statements start from an empty database.
    QFile::remove(path);
    {
        // A connection name of its own keeps the default connection that the window uses
        // untouched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-writer"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& s : statements)
            QVERIFY2(query.exec(s), qPrintable(s));
    }
    // The block above has already destroyed the query and the handle, so the connection is no
    // longer in use when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("test-writer"));
}

}  // namespace

class FaultsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Each fault of the property library leaves capacity, COP and mass flow
    // empty on the lines it touches; lines it does not touch keep their own.
    void libraryFaultsLeaveEmptyCells_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("capacity");  // what the faulty line shows
        QTest::addColumn<int>("notices");  // one per cause: the library, each refrigerant it refuses
        // With no library, only the library's absence is told; with the real library an unknown
        // refrigerant tells nothing and falls back to the rated 5000.
        QTest::newRow("library missing") << QString() << "R22" << QString() << 1;
        QTest::newRow("fluid refused") << QStringLiteral(FAKE_EXACT_LIBRARY) << "R454B" << QString() << 1;
        QTest::newRow("every call fails") << QStringLiteral(FAKE_CALLS_FAIL_LIBRARY) << "R22" << QString() << 2;
        QTest::newRow("no fluid entry") << QStringLiteral(REAL_LIBRARY) << "R999" << "5000" << 0;
    }
    void libraryFaultsLeaveEmptyCells()
    {
        QFETCH(QString, library);
        QFETCH(QString, refrigerant);
        QFETCH(QString, capacity);
        QFETCH(int, notices);
        const LibraryDirectory directory(library);
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R410A")),
                                  fixtureRecord(QStringLiteral("KM-1"), refrigerant)});
        NoticeRecorder told;
        MainWindow w;
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        // The list order is not fixed, so the faulty row is found by its refrigerant.
        const int faulty = cell(list, 0, listcol::Refrigerant) == refrigerant ? 0 : 1;
        QCOMPARE(cell(list, faulty, listcol::Capacity), capacity);
        QCOMPARE(cell(list, faulty, listcol::Cop), QString());
        QCOMPARE(cell(list, faulty, listcol::MassFlow), QString());
        QVERIFY(!cell(list, faulty, listcol::Power).isEmpty());  // from its polynomial
        QVERIFY(!cell(list, faulty, listcol::Current).isEmpty());
        // A rated value shown in place of a computed one carries a tooltip that says so.
        if (!capacity.isEmpty())
            QVERIFY(list->item(faulty, listcol::Capacity)->toolTip().contains(QStringLiteral("额定")));

        // Recomputing the list repeats the faults, so the notice count checked next shows that
        // each fault is told only once.
        child<QDoubleSpinBox>(&w, "doubleSpinBox_lengningwendu")->setValue(50);  // the list again
        QCOMPARE(cell(list, faulty, listcol::Cop), QString());
        QCOMPARE(told.seen.size(), notices);
    }

    void aRecordWithTextInANumberFieldShowsNoValues()
    {
        FixtureRecord bad = fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R22"));
        // Text in the P0 number field must blank every value of that line only.
        bad.byPosition[43] = QStringLiteral("abc");  // P0
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R410A")), bad});
        MainWindow w;
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        const int badRow = cell(list, 0, listcol::Refrigerant) == QStringLiteral("R22") ? 0 : 1;
        for (int column : {listcol::Capacity, listcol::Power, listcol::Cop, listcol::Current, listcol::MassFlow}) {
            QCOMPARE(cell(list, badRow, column), QString());
            // The other line keeps its own values; a bad record must not empty or fill other rows.
            QVERIFY(!cell(list, 1 - badRow, column).isEmpty());
        }
    }

    void evaporatingAboveCondensingGivesNoValuesAndAHint()
    {
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R22"))});
        MainWindow w;
        w.show();
        // With condensing at 40 and evaporating at 60, no value is computed and the status bar
        // gives a hint.
        child<QDoubleSpinBox>(&w, "doubleSpinBox_lengningwendu")->setValue(40);
        child<QDoubleSpinBox>(&w, "doubleSpinBox_zhengfawendu")->setValue(60);
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        for (int column : {listcol::Capacity, listcol::Power, listcol::Cop, listcol::Current, listcol::MassFlow})
            QCOMPARE(cell(list, 0, column), QString());
        QVERIFY(w.statusBar()->currentMessage().contains(QStringLiteral("蒸发温度")));

        // A valid evaporating temperature brings the values back and clears the hint.
        child<QDoubleSpinBox>(&w, "doubleSpinBox_zhengfawendu")->setValue(5);
        QVERIFY(!cell(list, 0, listcol::Capacity).isEmpty());
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // Each fault of the database file is told, and the file is left as it was.
    void databaseFaultsAreToldAndTheFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("missing") << "missing" << "不存在";
        QTest::newRow("empty file") << "empty" << "没有Performance表";
        QTest::newRow("not SQLite") << "text" << "不是压缩机数据库";
        QTest::newRow("no Performance table") << "other table" << "没有Performance表";
        QTest::newRow("too few columns") << "few columns" << "与程序的列不符";
        QTest::newRow("busy") << "locked" << "正被其他程序占用";
    }
    void databaseFaultsAreToldAndTheFileIsLeftAlone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KM-1"), QStringLiteral("R22"))});
        const QString path = db.databasePath();
        // Each fault is made before the window opens; "locked" leaves the file valid and locks it
        // below.
        if (fault == QLatin1String("missing"))
            QFile::remove(path);
        else if (fault == QLatin1String("empty"))
            writeFile(path, {});
        else if (fault == QLatin1String("text"))
            writeFile(path, "MODE,REF\nKM-1,R22\n");
        else if (fault == QLatin1String("other table"))
            replaceDatabase(path, {QStringLiteral("create table Other (x)")});
        else if (fault == QLatin1String("few columns"))
            replaceDatabase(path, {QStringLiteral("create table Performance (MODE TEXT, REF TEXT)"),
                                   QStringLiteral("insert into Performance values ('KM-1', 'R22')")});
        // The hash is taken before the window touches the file.
        const QByteArray before = fileHash(path);

        // The connection is added in every row, so the teardown below is the same for all faults.
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        if (fault == QLatin1String("locked")) {
            locker.setDatabaseName(path);
            QVERIFY(locker.open());
            // An exclusive transaction holds the lock for as long as the window is being built.
            QVERIFY(QSqlQuery(locker).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
        NoticeRecorder notices;
        {
            MainWindow w;
            QCOMPARE(notices.seen.size(), 1);
            QVERIFY2(notices.seen.first().contains(told), qPrintable(notices.seen.first()));
            QVERIFY(w.resultLines().empty());
        }
        // Ends the exclusive transaction in the locked row; in the other rows the connection was
        // never opened.
        if (locker.isOpen())
            QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
        locker.close();
        // Dropping the last handle lets removeDatabase release the connection.
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // No fault may change the file, including a missing file, whose marker must stay the same.
        QCOMPARE(fileHash(path), before);
    }
};

int main(int argc, char** argv)
{
    // Widgets need a QApplication before any window is built, and resources are loaded before the
    // tests run.
    QApplication app(argc, argv);
    initResources();
    FaultsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "faults_window_test.moc"
