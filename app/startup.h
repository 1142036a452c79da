#pragma once
// The steps of start-up before the start dialog, kept out of main() so that
// the tests can run them.

#include <QFont>

class QApplication;
class QTranslator;

// Loads "<application directory>/lanague_en.qm" and installs it; writes
// "load failed!!\n" to the debug log and goes on untranslated when it is missing.
bool installTranslation(QApplication& app, QTranslator* translator);

// The application-wide font.
QFont applicationFont();

// Runs the whole program: update check, start dialog, main window, event loop.
int runApplication(QApplication& app);

// Registers the compiled-in images and product data (a static library).
void initResources();
