/*
 * Sets high-DPI scaling before creating the application, then runs it.
 */
#include <QApplication>

#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    return runApplication(app);
}
