// Renders an HTML help text into a paginated A4 PDF.
//
//   helpdoc input.html output.pdf

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "helpdoc: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail("usage: helpdoc input.html output.pdf");

    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly))
        return fail("cannot read " + args[1]);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(input.readAll()));

    // The document keeps its own 2 cm print margin, so the page has none.
    QPdfWriter writer(args[2]);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("compsel"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    return QFile::exists(args[2]) ? 0 : fail("cannot write " + args[2]);
}
