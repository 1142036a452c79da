#pragma once
// The English catalogue of the program's texts: the window's lists, headers
// and labels read in English once it is installed; without it they read as
// their Chinese keys.

class QTranslator;

namespace selection {

// Loads "<application directory>/lanague_en.qm" into the translator, for the
// caller to install; false when the file is missing.
bool loadEnglishCatalogue(QTranslator* translator);

}  // namespace selection
