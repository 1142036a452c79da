// compsel-select in the test's process: what it refuses and with which exit
// code and message, what it writes for values that could not be computed,
// names in any of the window's spellings, and request files with broken
// lines, read back from the workbook they give. On a copy of the sample
// catalogue with the build's property library.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "command.h"
#include "csv.h"
#include "failure.h"
#include "fixture_database.h"
#include "read_back.h"

namespace {

// Holds what one in-process run gave: the exit code and everything written to standard output and
// standard error.
struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome run(const QStringList& arguments)
{
    Outcome o;
    // Both streams write into the Outcome's strings, and the flushes below push buffered text into
    // them before the Outcome is returned.
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    o.code = cli::run(arguments, out, err);
    out.flush();
    err.flush();
    return o;
}

// The CSV lines of an answer, without the heading.
QList<QStringList> csvLines(const QString& text)
{
    QList<QStringList> lines;
    // Empty rows are dropped and row 0, the heading, is skipped. A row csvFields cannot parse
    // becomes an empty list, so indexes still match rows.
    const QStringList rows = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 1; i < rows.size(); ++i)
        lines << cli::csvFields(rows[i]).value_or(QStringList());
    return lines;
}

class Command : public ::testing::Test
{
protected:
    // Every test starts with the build's property library. TearDown sets it back because some
    // tests point the variable elsewhere.
    void SetUp() override { qputenv("COMPSEL_REFPROP_DIR", COMPSEL_TEST_REFPROP_DIR); }
    void TearDown() override { qputenv("COMPSEL_REFPROP_DIR", COMPSEL_TEST_REFPROP_DIR); }

    QString writeFile(const QString& name, const QString& text) const
    {
        // Files go into the fixture's temporary folder, which QTemporaryDir removes with itself
        // after each test.
        const QString path = m_folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    // A copy of the sample catalogue made for each fixture instance.
    CatalogueCopy m_catalogue{QStringLiteral(COMPSEL_SAMPLE_DB)};
    QTemporaryDir m_folder;
};

}  // namespace

TEST_F(Command, RefusesBadInputWithItsMessageAndExitCode)
{
    // A plain text file with a .db name, which covers a file that exists but holds no readable
    // Performance table.
    const QString notADatabase = writeFile(QStringLiteral("notes.db"), QStringLiteral("not a database"));
    const struct {
        QStringList arguments;
        int code;
        const char* message;
    } cases[] = {
        {{"search", "--refrigerant", "R12"}, cli::BadInput, "unknown refrigerant 'R12'; valid: All, R22, R404A"},
        {{"search", "--application", "Bus A/C", "--refrigerant", "R22"}, cli::BadInput,
         "unknown refrigerant 'R22'; valid: All, R410A, R407C"},
        {{"search", "--speed-type", "variable", "--supply", "50"}, cli::BadInput, "unknown supply '50'; valid: All, AC, DC"},
        {{"search", "--speed-type", "fixed", "--voltage", "AC 200V"}, cli::BadInput, "unknown voltage 'AC 200V'"},
        {{"search", "--type", "Scroll"}, cli::BadInput, "unknown type 'Scroll'"},
        {{"search", "--te", "7,2"}, cli::BadInput, "malformed number for te: '7,2'"},
        {{"search", "--capacity", "lots"}, cli::BadInput, "malformed number for capacity: 'lots'"},
        {{"search", "--te", "-150"}, cli::BadInput, "te -150 is outside the range -100 to 999.99"},
        {{"search", "--capacity", "700000", "--units", "ip"}, cli::BadInput, "outside the range 0 to 682400"},
        {{"search", "--duty", "heating"}, cli::BadInput, "duty heating needs a heat-producing application"},
        {{"search", "--standard", "ISO"}, cli::BadInput, "unknown standard 'ISO'; valid: GB, AHRI, EN"},
        {{"search", "--units", "metric"}, cli::BadInput, "unknown --units 'metric'; valid: si, ip"},
        {{"search", "--grid", "capacity"}, cli::BadInput, "--grid applies to model only"},
        {{"search", "--speed", "50"}, cli::BadInput, "speed applies to a model only"},
        {{"model"}, cli::BadInput, "model takes one model name"},
        {{"model", "MODEL-A1", "--application", "Bus A/C"}, cli::BadInput, "application does not apply to a model"},
        {{"frobnicate"}, cli::BadInput, "name a command"},
        {{"search", "--frobnicate"}, cli::BadInput, "Unknown option 'frobnicate'"},
        {{"search", "--application", "Refrigeration (MT)", "--preset", "ac"}, cli::BadInput,
         "the ac preset does not fit"},
        {{"model", "MODEL-A1", "--refrigerant", "R32"}, cli::BadInput,
         "MODEL-A1 lists no line with refrigerant R32; it lists R22, R410A, R407C"},
        {{"model", "MODEL-A2", "--speed", "60"}, cli::BadInput, "MODEL-A2 (R22) runs at a fixed speed"},
        {{"model", "MODEL-K1", "--speed", "200"}, cli::BadInput, "speed 200 is outside MODEL-K1 (R410A)'s range 30 to 90"},
        {{"model", "MODEL-K1", "--speed", "60.5"}, cli::BadInput, "speed 60.5 is no whole number of r/s"},
        {{"model", "NO-SUCH-MODEL"}, cli::NothingFound, "no model name contains 'NO-SUCH-MODEL'"},
        {{"search", "--application", "Drying", "--refrigerant", "R134a", "--capacity", "100"}, cli::NothingFound,
         "no model matches the criteria"},
        {{"search", "--db", "/nonexistent/compressor.db"}, cli::DatabaseProblem,
         "database /nonexistent/compressor.db not found"},
        {{"search", "--db", notADatabase}, cli::DatabaseProblem, "cannot read the Performance table"},
    };
    // Each refusal must give its exit code and exactly one stderr line. That line must start with
    // the program name and contain the expected message, and stdout must stay empty.
    for (const auto& c : cases) {
        const Outcome o = run(c.arguments);
        EXPECT_EQ(o.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(o.err.startsWith(QStringLiteral("compsel-select: ")) && o.err.contains(QString::fromUtf8(c.message)))
            << o.err.toStdString();
        // Exactly one newline means exactly one message, with no second report or trailing text.
        EXPECT_EQ(o.err.count(QLatin1Char('\n')), 1) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty()) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(Command, PropertyLibraryMissingOrRefusingARefrigerantEndsTheAnswer)
{
    const QString workbook = m_folder.filePath(QStringLiteral("out.xlsx"));
    const QString requests = writeFile(QStringLiteral("requests.csv"), QStringLiteral("refrigerant\nR22\nR454B\n"));
    // A library folder that does not exist makes even a plain search end with LibraryProblem
    // before writing anything.
    qputenv("COMPSEL_REFPROP_DIR", "/nonexistent");
    Outcome o = run({QStringLiteral("search")});
    EXPECT_EQ(o.code, cli::LibraryProblem);
    EXPECT_TRUE(o.err.contains(QStringLiteral("cannot load the property library from /nonexistent"))) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());

    // The fake library refuses every mixture file: R22 is answered, R454B is not.
    qputenv("COMPSEL_REFPROP_DIR", COMPSEL_REFUSING_REFPROP_DIR);
    EXPECT_EQ(run({QStringLiteral("search"), QStringLiteral("--refrigerant"), QStringLiteral("R22")}).code, cli::Success);
    o = run({QStringLiteral("search"), QStringLiteral("--refrigerant"), QStringLiteral("R454B")});
    EXPECT_EQ(o.code, cli::LibraryProblem);
    EXPECT_TRUE(o.err.contains(QStringLiteral("refuses refrigerant R454B"))) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());
    // One refused refrigerant in a batch ends the whole run, so no workbook is created, not even
    // one holding the R22 line.
    o = run({QStringLiteral("batch"), requests, QStringLiteral("--out"), workbook});
    EXPECT_EQ(o.code, cli::LibraryProblem);
    EXPECT_FALSE(QFile::exists(workbook));
}

// A value that could not be computed is an empty field (null in JSON), never 0.
TEST_F(Command, UncomputedValuesAreEmpty)
{
    const QStringList arguments = {"model", "MODEL-A1", "--te", "50", "--tc", "40"};
    // MODEL-A1 lists three refrigerant lines (R22, R410A, R407C), hence three CSV lines after the
    // heading.
    const QList<QStringList> lines = csvLines(run(arguments + QStringList{"--format", "csv"}).out);
    ASSERT_EQ(lines.size(), 3);
    // Only the first line's columns 2, 3, 4, 7 and 9 are checked to be empty for te 50 with tc 40.
    for (int column : {2, 3, 4, 7, 9})
        EXPECT_EQ(lines[0][column], QString()) << column;
    EXPECT_EQ(lines[0][0], QStringLiteral("MODEL-A1"));

    const QJsonObject json = QJsonDocument::fromJson(run(arguments + QStringList{"--format", "json"}).out.toUtf8()).object();
    const QJsonObject first = json.value(QStringLiteral("lines")).toArray().first().toObject();
    // isNull is false for an absent key, so these fields must be present as explicit JSON nulls.
    EXPECT_TRUE(first.value(QStringLiteral("capacity")).isNull());
    EXPECT_TRUE(first.value(QStringLiteral("massFlow")).isNull());
    EXPECT_EQ(first.value(QStringLiteral("model")).toString(), QStringLiteral("MODEL-A1"));
}

// The window's names, English or key, in any letter case.
TEST_F(Command, NamesInAnySpelling)
{
    const Outcome english = run({"search", "--application", "heat pump", "--refrigerant", "r410a", "--type", "vapor injection",
                                 "--format", "csv"});
    const Outcome key = run({"search", "--application", "热泵应用", "--refrigerant", "R410A", "--type", "补气",
                             "--format", "csv"});
    ASSERT_EQ(english.code, cli::Success) << english.err.toStdString();
    EXPECT_FALSE(csvLines(english.out).isEmpty());
    // Identical CSV text shows that both spellings select the same rows in the same order.
    EXPECT_EQ(english.out, key.out);
}

TEST_F(Command, ModelWithoutPerformanceTable)
{
    FixtureRecord record = fixtureRecord(QStringLiteral("KZ-1"), QStringLiteral("R22"));
    // This envelope key has no grid, yet the model itself exists, so the answer is NothingFound
    // and not BadInput.
    record.byPosition[75] = QStringLiteral("NO-SUCH-ENVELOPE");
    const FixtureDatabase db({record});
    const Outcome o = run({"model", "KZ-1", "--grid", "capacity", "--db", db.databasePath()});
    EXPECT_EQ(o.code, cli::NothingFound);
    EXPECT_TRUE(o.err.contains(QStringLiteral("no grid for envelope key 'NO-SUCH-ENVELOPE'"))) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());
}

// Broken lines are reported by line number and left out; the others run and
// their lines are those each request gives on its own.
TEST_F(Command, BatchReportsBrokenLinesAndRunsTheRest)
{
    // As a spreadsheet saves it: a byte-order mark and CRLF line ends.
    const QString requests = writeFile(QStringLiteral("requests.csv"), QChar(0xFEFF) + QStringLiteral(
        "Application,refrigerant,capacity,tolerance,te,model\r\n"
        "Heat Pump,R410A,,,,\r\n"
        "# a comment, then an empty line\r\n"
        "\r\n"
        "Commercial Air-Conditioning,R12,,,,\r\n"
        ",,,,,MODEL-K1\r\n"
        "\"Bus A/C,R410A,,,,\r\n"
        "Bus A/C,R410A,,,,,extra\r\n"
        "Refrigeration (LT),R404A,,,abc,\r\n"
        "Drying,R134a,100,10,,\r\n"
        "\"Commercial Air-Conditioning\",\"R32\",9000,20,5,\r\n"));
    const QString workbook = m_folder.filePath(QStringLiteral("selection.xlsx"));
    const Outcome o = run({QStringLiteral("batch"), requests, QStringLiteral("--out"), workbook});
    // The exit code is RequestsSkipped rather than Success because some requests were refused
    // while the rest were written.
    EXPECT_EQ(o.code, cli::RequestsSkipped);
    for (const char* refusal : {"line 5 (request 2): unknown refrigerant 'R12'", "line 7 (request 4): a quoted field is not closed",
                                "line 8 (request 5): 7 fields, but the heading names 6 columns",
                                "line 9 (request 6): malformed number for te: 'abc'",
                                "line 10 (request 7): no model matches"})
        EXPECT_TRUE(o.err.contains(QLatin1String(refusal))) << refusal << "\n" << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());

    // The sheet holds the lines each good request gives on its own, with its
    // number; numbers written as numbers (the voltage stays text).
    const auto comparable = [](QStringList cells) {
        for (int i = 0; i < cells.size(); ++i) {
            bool number = false;
            const double value = cells[i].toDouble(&number);
            // Numbers are rewritten to 12 significant digits so that, for example, 9000 and 9000.0
            // compare equal. Index 7 is left as written.
            if (number && i != 7)
                cells[i] = QString::number(value, 'g', 12);
        }
        return cells.join(QLatin1Char('|'));
    };
    QStringList expected;
    // Requests 1, 3 and 8 are the good ones. Request 7 parsed but matched nothing, so it gives no
    // rows.
    const QList<std::pair<int, QStringList>> alone = {
        {1, {"search", "--application", "Heat Pump", "--refrigerant", "R410A"}},
        {3, {"model", "MODEL-K1"}},
        {8, {"search", "--application", "Commercial Air-Conditioning", "--refrigerant", "R32", "--capacity", "9000",
             "--tolerance", "20", "--te", "5"}}};
    // Each good request is run alone as the matching search or model command. Its CSV lines,
    // prefixed with the request number, form the expected sheet rows in order.
    for (const auto& [request, arguments] : alone) {
        const QList<QStringList> lines = csvLines(run(arguments + QStringList{"--format", "csv"}).out);
        ASSERT_FALSE(lines.isEmpty()) << request;
        for (const QStringList& line : lines)
            expected << comparable(QStringList{QString::number(request)} + line);
    }

    const readback::Sheet sheet = readback::readSheet(workbook);
    EXPECT_EQ(sheet.texts.value(QStringLiteral("A1")), QStringLiteral("Request"));
    QStringList written;
    // Rows are read from row 2 until column 1 is empty. Column 1 holds the request number and
    // columns 9 to 19 the values compared with the command's CSV fields.
    for (int row = 2; sheet.texts.contains(readback::cellReference(row, 1)); ++row) {
        QStringList cells;
        for (int column : {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            cells << sheet.texts.value(readback::cellReference(row, column));
        written << comparable(cells);
    }
    // Comparing whole lists also checks the row order and that no refused request left a row.
    EXPECT_EQ(written, expected);
}

TEST_F(Command, BatchFileRefusedAsAWholeWritesNothing)
{
    const QString workbook = m_folder.filePath(QStringLiteral("kept.xlsx"));
    // A file already sits at the output path, and a batch refused at its heading must leave these
    // bytes untouched.
    QFile kept(workbook);
    kept.open(QIODevice::WriteOnly);
    kept.write("earlier results");
    kept.close();
    const QString requests = writeFile(QStringLiteral("requests.csv"), QStringLiteral("refrigerant,colour\nR22,red\n"));
    Outcome o = run({QStringLiteral("batch"), requests, QStringLiteral("--out"), workbook});
    EXPECT_EQ(o.code, cli::BadInput);
    EXPECT_TRUE(o.err.contains(QStringLiteral("heading line: unknown column 'colour'"))) << o.err.toStdString();
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), QByteArray("earlier results"));

    const QString good = writeFile(QStringLiteral("good.csv"), QStringLiteral("refrigerant\nR22\n"));
    // A good request file with an output folder that does not exist gives OutputProblem.
    o = run({QStringLiteral("batch"), good, QStringLiteral("--out"), QStringLiteral("/nonexistent/out.csv")});
    EXPECT_EQ(o.code, cli::OutputProblem);
    EXPECT_TRUE(o.err.contains(QStringLiteral("cannot write /nonexistent/out.csv"))) << o.err.toStdString();
    // A request file that does not exist is reported as BadInput, not as an output problem.
    o = run({QStringLiteral("batch"), m_folder.filePath(QStringLiteral("missing.csv"))});
    EXPECT_EQ(o.code, cli::BadInput);
    EXPECT_TRUE(o.err.contains(QStringLiteral("cannot read the request file"))) << o.err.toStdString();
}
