// compsel-select: the window's selection from the command line.

#include <QCoreApplication>
#include <QTranslator>

#include "command.h"
#include "selection/translation.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(compsel);
    QTranslator translator;
    // The translator is installed only when the catalogue loads.
    if (selection::loadEnglishCatalogue(&translator))
        QCoreApplication::installTranslator(&translator);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    // The program name is dropped, and run's result becomes the process exit code.
    return cli::run(app.arguments().mid(1), out, err);
}
