// Computes the catalogue's Performance records from the catalogue source and
// the envelopes and writes them as SQL:
//   catalog_generator <catalogue.json> <envelopes.json> <schema.sql> <out.sql>
//   catalog_generator --scale N <catalogue.json> <envelopes.json> <schema.sql> <out.sql>
// The second form writes N synthetic records made from the catalogue's, for
// benchmarks. The fit report goes to standard output, warnings to stderr.

#include "tools/catalog/catalogue_report.h"
#include "tools/catalog/performance_sql.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: catalog_generator [--scale N] <catalogue.json> <envelopes.json> <schema.sql> <out.sql>\n");
    return 2;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int scale = 0;
    if (arguments.value(0) == QLatin1String("--scale")) {
        scale = arguments.value(1).toInt();
        arguments = arguments.mid(2);
        if (scale <= 0)
            return usage();
    }
    if (arguments.size() != 4)
        return usage();
    const catalog::Catalogue catalogue = catalog::loadCatalogue(arguments[0]);
    const product::EnvelopeTable envelopes = product::loadEnvelopeTable(arguments[1]);
    QFile schema(arguments[2]);
    if (catalogue.series.isEmpty() || envelopes.isEmpty() || !schema.open(QIODevice::ReadOnly))
        return 1;
    const QString schemaText = QString::fromUtf8(schema.readAll());

    catalog::CatalogueBuilder builder(envelopes);
    const QVector<catalog::CatalogueRecord> records = builder.build(catalogue);
    for (const QString& warning : catalog::motorDataWarnings(records))
        std::fprintf(stderr, "%s\n", qUtf8Printable(warning));
    std::printf("%s", qUtf8Printable(catalog::fitReport(records)));
    const QByteArray sql = scale > 0 ? catalog::syntheticSql(schemaText, records, scale)
                                     : catalog::catalogueSql(schemaText, records);
    return writeFile(arguments[3], sql) ? 0 : 1;
}
