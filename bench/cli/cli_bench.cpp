// Times of compsel-select: a search with every criterion "All" over a
// 10,000-record catalogue, and a batch of 40 requests over the sample
// catalogue written as a workbook. Each run is a whole command: a fresh
// evaluator, so nothing is remembered from an earlier run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "command.h"
#include "fixture_database.h"

namespace {

int runCommand(const QStringList& arguments)
{
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    return cli::run(arguments, out, err);
}

void SearchAllSynthetic(benchmark::State& state)
{
    const auto db = syntheticCatalogue(int(state.range(0)));
    for (auto _ : state) {
        if (runCommand({QStringLiteral("search"), QStringLiteral("--format"), QStringLiteral("csv")}) != 0)
            state.SkipWithError("search failed");
    }
}
BENCHMARK(SearchAllSynthetic)->Arg(10000)->Unit(benchmark::kMillisecond);

// Forty units of a project: refrigerants, capacities and conditions as an
// engineer's request file states them.
QString requestFile(const QString& directory)
{
    const QString path = directory + QStringLiteral("/requests.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream text(&file);
    text << "application,refrigerant,speed-type,capacity,tolerance,standard,te,tc,model\n";
    const char* const refrigerants[] = {"R410A", "R32", "R22", "R407C"};
    for (int i = 0; i < 40; ++i) {
        QVector<QString> fields(9);
        switch (i % 4) {
        case 0:  // a commercial unit by capacity
            fields[0] = QStringLiteral("Commercial Air-Conditioning");
            fields[1] = QLatin1String(refrigerants[i / 4 % 4]);
            fields[2] = QStringLiteral("fixed");
            fields[3] = QString::number(4000 + 500 * i);
            fields[4] = QStringLiteral("20");
            break;
        case 1:  // a heat pump at the project's conditions
            fields[0] = QStringLiteral("Heat Pump");
            fields[1] = QStringLiteral("R410A");
            fields[6] = QString::number(-5 + i % 7);
            fields[7] = QStringLiteral("45");
            break;
        case 2:  // a freezing unit under another standard
            fields[0] = QStringLiteral("Refrigeration (LT)");
            fields[1] = QStringLiteral("R404A");
            fields[5] = QStringLiteral("AHRI");
            fields[7] = QString::number(40 + i % 5);
            break;
        default:  // a model checked at its rating conditions
            fields[8] = QStringLiteral("MODEL-K%1").arg(1 + i % 6);
        }
        text << QStringList(fields.toList()).join(QLatin1Char(',')) << '\n';
    }
    return path;
}

void Batch40Sample(benchmark::State& state)
{
    const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
    const QTemporaryDir folder;
    const QString requests = requestFile(folder.path());
    const QString workbook = folder.filePath(QStringLiteral("selection.xlsx"));
    for (auto _ : state) {
        if (runCommand({QStringLiteral("batch"), requests, QStringLiteral("--out"), workbook}) != 0)
            state.SkipWithError("batch failed");
    }
}
BENCHMARK(Batch40Sample)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("COMPSEL_REFPROP_DIR"))
        qputenv("COMPSEL_REFPROP_DIR", COMPSEL_REFPROP_BUILD_DIR);
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(compsel);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
