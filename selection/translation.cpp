/*
 * Loads the English translation catalogue from beside the executable and reports whether loading
 * succeeded.
 */
#include "selection/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace selection {

bool loadEnglishCatalogue(QTranslator* translator)
{
    return translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/lanague_en.qm"));
}

}  // namespace selection
