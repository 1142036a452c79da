#pragma once
// Binding to the property library (our librefprop.so, or the licensed
// library dropped in through COMPSEL_REFPROP_DIR): loads it, resolves the
// routine table by export name and frees it again. The handle, the table and
// the version text are process-wide and used from one thread only.

#include <array>
#include <string>
#include <string_view>

#include "thermo/refprop_routines.h"

namespace thermo {

// The library file names the program knows; the third is the one used here
// when the caller names none.
inline constexpr std::array<std::string_view, 4> kDefaultLibraryNames = {
    "REFPRP64.dll", "REFPROP.dll", "librefprop.so", "librefprop.dylib"};
inline constexpr std::string_view kDefaultLibraryName = kDefaultLibraryNames[2];

// How the library spells its exports: "SETUPdll", "setupdll" or "setupdll_".
enum class SymbolStyle { Exact, LowerCase, LowerCaseUnderscore };

// Loads <path>/<name> (name empty: the default) and binds the routine table.
// True when loaded and bound; a second call while loaded returns true at
// once. A library that cannot be bound is freed again.
bool load_REFPROP(std::string& err, const std::string& path, const std::string& name);

// Fills the routine table from the loaded library; load_REFPROP calls it.
bool bind_REFPROP_functions(std::string& err);

// Looks the name, spelt in the given style, up in the loaded library.
void* resolve_REFPROP_symbol(const std::string& name, SymbolStyle style);

// Frees the library; true when nothing is loaded. The table is emptied too,
// so no entry outlives the code it points into.
bool unload_REFPROP(std::string& err);

bool refpropLoaded();
SymbolStyle refpropSymbolStyle();
const std::string& refpropVersion();
const RoutineTable& refpropRoutines();

}  // namespace thermo
