/*
 * Runs the command-line tool. run installs the message filter, builds the options and turns any
 * Failure into its message on err and its code as the exit status. runCommand parses the arguments
 * and checks the settings. For search or model it reads the request before the database is opened,
 * then builds a Selector and either answers the one request or runs the batch file. Options keeps
 * the parser and every option together so their values can be read after parsing. The --verbose
 * flag is kept in a global that the message filter reads.
 */
#include "command.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <memory>

#include "batch.h"
#include "data/compressor_database.h"
#include "export/save_file.h"
#include "export/table_workbook.h"
#include "failure.h"
#include "output.h"
#include "words.h"
#include "selection/evaluator.h"

namespace cli {

namespace {

// Printed after the parser's own help text when --help is given.
const char* const kExamples = R"(
Commands:
  search             Lists the models the criteria select, as the window's result list.
  model NAME         Lists the lines of the models whose names contain NAME;
                     with --grid, the performance table of the first (or --refrigerant) line;
                     with --speed, that line alone at the speed chosen for a variable-speed model.
  batch FILE         Answers every request of a CSV request file in one table.

Conditions start from the rating conditions of the standard and the preset the
listed models mark, as in the window; --preset, --te, --tc, --sh and --sc then
change them as the window's preset buttons and condition fields would.

Request file: a heading line naming the request fields by their option names
(application, refrigerant, type, speed-type, supply, voltage, phase, duty,
capacity, tolerance, standard, preset, te, tc, sh, sc, model, speed), then one
request per line; an empty field takes its default, a line with a model is a
model request.

Examples:
  compsel-select search --application "Heat Pump" --refrigerant R410A --format csv
  compsel-select search --refrigerant R32 --capacity 17000 --tolerance 15 --units ip
  compsel-select model MODEL-A1 --refrigerant R22 --grid capacity
  compsel-select model MODEL-K1 --refrigerant R32 --speed 60 --units ip
  compsel-select batch requests.csv --out results.xlsx

Exit codes:
  0  answered
  1  no model matches (or the model has no performance table)
  2  bad input: an unknown option, name or number, or an unreadable request file
  3  the database is missing or holds no Performance table
  4  the property library is missing or refuses a refrigerant
  5  the output file could not be written
  6  a batch ran, but request lines were refused (each is reported)
)";

struct Options {
    QCommandLineParser parser;
    QCommandLineOption units{QStringLiteral("units"), QStringLiteral("Unit system: si or ip (default si)."),
                             QStringLiteral("system"), QStringLiteral("si")};
    QCommandLineOption format{QStringLiteral("format"), QStringLiteral("Output: table, csv or json (default table)."),
                              QStringLiteral("format"), QStringLiteral("table")};
    QCommandLineOption grid{QStringLiteral("grid"),
                            QStringLiteral("model: the performance table of capacity, power, current or massflow."),
                            QStringLiteral("quantity")};
    QCommandLineOption db{QStringLiteral("db"),
                          QStringLiteral("The compressor database (default compressor.db in the working directory)."),
                          QStringLiteral("path"), QStringLiteral("compressor.db")};
    QCommandLineOption out{QStringLiteral("out"),
                           QStringLiteral("batch: write the table to a .xlsx or .csv file instead of the output."),
                           QStringLiteral("file")};
    QCommandLineOption verbose{QStringLiteral("verbose"), QStringLiteral("Show the program's diagnostic lines.")};
    // One option per request field except model, which comes from the positional argument instead.
    std::vector<QCommandLineOption> fields;

    Options()
    {
        parser.setApplicationDescription(QStringLiteral("Compressor selection from the command line."));
        parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("search, model NAME or batch FILE."));
        parser.addHelpOption();
        for (const Field& field : requestFields()) {
            if (QLatin1String(field.name) != QLatin1String("model"))
                fields.emplace_back(QLatin1String(field.name), QString::fromUtf8(field.description),
                                    QLatin1String(field.valueName));
        }
        for (const QCommandLineOption& option : fields)
            parser.addOption(option);
        for (const QCommandLineOption* option : {&units, &format, &grid, &db, &out, &verbose})
            parser.addOption(*option);
    }
};

// Set only after parsing; until then, only critical and fatal messages pass the filter.
bool g_verbose = false;

void messageFilter(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning lines are dropped unless --verbose was given.
    if (g_verbose || type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The database the core opens for every statement, held open for the run.
std::unique_ptr<data::DatabaseSession> openDatabase(const QString& path)
{
    // A path that is not an existing file fails here with DatabaseProblem before any session is
    // created.
    if (!QFileInfo(path).isFile())
        throw Failure{DatabaseProblem, QStringLiteral("database %1 not found").arg(path)};
    // The file name is set before the session is made, so the session opened next uses this path.
    data::setDatabaseFileName(path);
    auto session = std::make_unique<data::DatabaseSession>();
    if (!session->isOpen())
        throw Failure{DatabaseProblem,
                      QStringLiteral("cannot open the database %1: %2").arg(path, data::lastDatabaseError())};
    // Returned to runCommand, which keeps the session until the command has finished.
    return session;
}

QByteArray fileBytes(const QString& path, const BatchTable& table)
{
    // The suffix decides the format in any letter case; readSettings has already limited --out to
    // .xlsx or .csv, so every other name here ends in .csv.
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        const exporting::Document document =
            exporting::tableWorkbook(QStringLiteral("Selection"), table.headings, table.rows);
        if (!document.ok())
            throw Failure{OutputProblem, QStringLiteral("cannot write %1: %2").arg(path, document.error)};
        return document.bytes;
    }
    QString text;
    QTextStream stream(&text);
    // CSV goes through the same writer as printed output, into a string that is then encoded as
    // UTF-8.
    writeTable(stream, table, Format::Csv);
    stream.flush();
    return text.toUtf8();
}

// What the command line asks for besides the request itself.
struct Settings {
    QString command;
    QString argument;  // the model name or the request file
    units::System unitSystem = units::SI;
    Format format = Format::Table;
    std::optional<units::ShownQuantity> grid;
    QString outPath;
};

Settings readSettings(const Options& o)
{
    Settings s;
    const QStringList positional = o.parser.positionalArguments();
    // value() gives an empty string for a missing position, so a call without a command fails the
    // check below.
    s.command = positional.value(0);
    s.argument = positional.value(1).trimmed();
    const bool search = s.command == QLatin1String("search");
    const bool model = s.command == QLatin1String("model");
    if (!search && !model && s.command != QLatin1String("batch"))
        throw Failure{BadInput, QStringLiteral("name a command: search, model NAME or batch FILE (see --help)")};
    // search must stand alone, while model and batch need exactly one argument that is not blank;
    // a name of only spaces trims to empty and is refused.
    if (search && positional.size() != 1)
        throw Failure{BadInput, QStringLiteral("search takes no further argument")};
    if (!search && (positional.size() != 2 || s.argument.isEmpty()))
        throw Failure{BadInput, QStringLiteral("%1 takes one %2")
                                    .arg(s.command, model ? QStringLiteral("model name") : QStringLiteral("request file"))};
    // Options that do not apply to the command are refused, not ignored.
    if (o.parser.isSet(o.grid) && !model)
        throw Failure{BadInput, QStringLiteral("--grid applies to model only")};
    if (o.parser.isSet(o.out) && s.command != QLatin1String("batch"))
        throw Failure{BadInput, QStringLiteral("--out applies to batch only")};

    // --units and --format always have a value to read, since both options carry a default.
    s.unitSystem = valueOf(unitWords(), o.parser.value(o.units), QStringLiteral("--units"));
    s.format = valueOf(formatWords(), o.parser.value(o.format), QStringLiteral("--format"));
    if (o.parser.isSet(o.grid))
        s.grid = valueOf(quantityWords(), o.parser.value(o.grid), QStringLiteral("--grid"));
    s.outPath = o.parser.value(o.out);
    // An empty value, meaning --out was not given, passes; otherwise the name must end in .xlsx or
    // .csv.
    if (!s.outPath.isEmpty() && !s.outPath.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
        && !s.outPath.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        throw Failure{BadInput, QStringLiteral("--out names a .xlsx or .csv file")};
    return s;
}

// The request of a search or model command, from its options.
Request requestOf(const Options& o, const Settings& s)
{
    FieldTexts texts;
    // Only the options given on the command line enter the texts, keyed by each option's first
    // name, which is the request field's name.
    for (const QCommandLineOption& option : o.fields) {
        if (o.parser.isSet(option))
            texts.insert(option.names().constFirst(), o.parser.value(option));
    }
    // For model, the positional name fills the model field, which has no option of its own.
    if (s.command == QLatin1String("model"))
        texts.insert(QStringLiteral("model"), s.argument);
    return readRequest(texts, s.unitSystem);
}

int answerRequest(Selector& selector, const Request& request, const Settings& s, QTextStream& out)
{
    const Answer answer = selector.answer(request, s.grid);
    // An empty answer becomes NothingFound. For a model request, the message quotes the name that
    // was searched for.
    if (answer.lines.isEmpty())
        throw Failure{NothingFound, request.kind == RequestKind::Model
                                        ? QStringLiteral("no model name contains '%1'").arg(request.model)
                                        : QStringLiteral("no model matches the criteria")};
    writeAnswer(out, answer, s.format);
    return Success;
}

int answerBatch(Selector& selector, const Settings& s, QTextStream& out, QTextStream& err)
{
    const BatchRun batch = runBatch(s.argument, selector, s.unitSystem);
    // Notes on unmatched requests print first, then the refused lines, each prefixed with the
    // program name.
    for (const QString& note : batch.unmatched + batch.refused)
        err << "compsel-select: " << note << '\n';
    const BatchTable table = batchTable(batch.answers, s.unitSystem);
    // Without --out, the table goes to out in the chosen format. With it, the file's suffix
    // decides the format and --format is not used.
    if (s.outPath.isEmpty()) {
        writeTable(out, table, s.format);
    } else {
        const QString problem = exporting::saveFile(s.outPath, fileBytes(s.outPath, table));
        if (!problem.isEmpty())
            throw Failure{OutputProblem, QStringLiteral("cannot write %1: %2").arg(s.outPath, problem)};
    }
    // A batch that wrote its table still returns RequestsSkipped when any line was refused;
    // unmatched requests alone do not change the code.
    return batch.refused.isEmpty() ? Success : RequestsSkipped;
}

int runCommand(Options& o, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // A parse error, such as an unknown option, becomes BadInput with the parser's own text.
    if (!o.parser.parse(arguments))
        throw Failure{BadInput, o.parser.errorText()};
    g_verbose = o.parser.isSet(o.verbose);
    // Help is checked before the settings, so --help prints without needing a command.
    if (o.parser.isSet(QStringLiteral("help"))) {
        out << o.parser.helpText() << kExamples;
        return Success;
    }
    const Settings settings = readSettings(o);
    // Requests are checked before the database is opened.
    const std::optional<Request> request =
        settings.command == QLatin1String("batch") ? std::nullopt : std::optional<Request>(requestOf(o, settings));
    const auto database = openDatabase(o.parser.value(o.db));
    // The Selector is made after the database session opens, and that session stays open until
    // runCommand returns.
    Selector selector(selection::defaultLibraryDirectory(), settings.unitSystem);
    return request ? answerRequest(selector, *request, settings, out) : answerBatch(selector, settings, out, err);
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    qInstallMessageHandler(messageFilter);
    Options options;
    try {
        // The program name is put first because the parser treats the first item of the list as
        // the program, not as an argument.
        return runCommand(options, QStringList{QStringLiteral("compsel-select")} + arguments, out, err);
    } catch (const Failure& failure) {
        // Every Failure ends here with its message on err and its code as the exit status; other
        // exceptions pass out of run.
        err << "compsel-select: " << failure.message << '\n';
        return failure.code;
    }
}

}  // namespace cli
