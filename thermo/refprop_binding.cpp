/*
 * Loads the property library at run time with dlopen and fills a table of its routine entry
 * points. All state is process-wide: one handle, the symbol spelling found for the setup routine,
 * the version text and the routine table. While a handle is held, load_REFPROP returns at once, so
 * a different path or name has no effect until unload_REFPROP. A load binds every routine and then
 * reads the version; if binding fails, the library is closed again. The routines after the setup
 * one are looked up in the spelling that was found, and any the library lacks reach the table as
 * null.
 */
#include "thermo/refprop_binding.h"

#include <dlfcn.h>

#include <cctype>
#include <vector>

namespace thermo {
namespace {

void* libraryHandle = nullptr;
// Set by binding to the first spelling under which the setup routine resolves; unloading leaves it
// unchanged.
SymbolStyle symbolStyle = SymbolStyle::Exact;
std::string versionText;
RoutineTable routineTable;

constexpr std::size_t kVersionBufferSize = 1000;

std::string lastLoaderError()
{
    // dlerror returns the message of the last loader failure and clears it, so it must be read
    // right after the call that failed.
    const char* text = dlerror();
    return text ? text : "unknown error";
}

std::string joinLibraryPath(const std::string& path, const std::string& name)
{
    if (path.empty()) return name;
    const char last = path.back();
    // A separator is added only when the path lacks one: "/lib" with "x.so" gives "/lib/x.so", and
    // "/lib/" gives the same.
    return last == '/' || last == '\\' ? path + name : path + '/' + name;
}

std::string spelt(const std::string& name, SymbolStyle style)
{
    if (style == SymbolStyle::Exact) return name;
    std::string lower;
    for (unsigned char c : name) lower += static_cast<char>(std::tolower(c));
    // "SETUPdll" becomes "setupdll", or "setupdll_" in the underscore style.
    return style == SymbolStyle::LowerCaseUnderscore ? lower + '_' : lower;
}

void readVersion()
{
    versionText.clear();
    const RPVersion_t version = routineTable.RPVersion();
    if (!version) return;
    std::vector<char> buffer(kVersionBufferSize, '\0');
    version(buffer.data(), static_cast<long>(buffer.size()));
    // Ensures termination if the routine filled the whole buffer without a zero byte.
    buffer.back() = '\0';
    versionText = buffer.data();
}

// Frees the library after a failed binding, so that no later load reports
// success with an incomplete table.
void releaseAfterFailedBinding()
{
    routineTable.clear();
    dlclose(libraryHandle);
    libraryHandle = nullptr;
}

}  // namespace

bool load_REFPROP(std::string& err, const std::string& path, const std::string& name)
{
    if (libraryHandle) return true;
    const std::string file = name.empty() ? std::string(kDefaultLibraryName) : name;
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved dependencies fails
    // here rather than at its first call.
    libraryHandle = dlopen(joinLibraryPath(path, file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!libraryHandle) {
        err = "Could not load REFPROP (" + file + ") due to: " + lastLoaderError() + ". "
            + "Make sure the library is in your system search path. "
            + "In case you run 64bit Windows and you have a REFPROP license, try installing the "
              "64bit DLL from NIST. ";
        return false;
    }
    if (!bind_REFPROP_functions(err)) {
        releaseAfterFailedBinding();
        err = "There was an error setting the REFPROP function pointers, check types and names "
              "in header file.";
        return false;
    }
    // The version is read through the bound table, so this must come after binding; without a
    // version entry the text stays empty.
    readVersion();
    return true;
}

bool bind_REFPROP_functions(std::string& err)
{
    if (!libraryHandle) {
        err = "REFPROP is not loaded, make sure you call this function after loading the library "
              "using load_REFPROP.";
        return false;
    }
    // The first name fixes the spelling style used for every other routine.
    const std::string setup(kRoutineNames[0]);
    void* setupEntry = nullptr;
    for (SymbolStyle style :
         {SymbolStyle::Exact, SymbolStyle::LowerCase, SymbolStyle::LowerCaseUnderscore}) {
        setupEntry = resolve_REFPROP_symbol(setup, style);
        if (setupEntry) {
            symbolStyle = style;
            break;
        }
    }
    if (!setupEntry) {
        err = "Could not load the symbol SETUPdll or any of its mangled forms; REFPROP shared "
              "library broken.";
        return false;
    }
    routineTable.set(0, setupEntry);
    // Indices follow kRoutineNames, starting after the setup entry already stored at 0.
    for (std::size_t i = 1; i < kRoutineCount; ++i)
        routineTable.set(i, resolve_REFPROP_symbol(std::string(kRoutineNames[i]), symbolStyle));
    return true;
}

void* resolve_REFPROP_symbol(const std::string& name, SymbolStyle style)
{
    if (!libraryHandle) return nullptr;
    return dlsym(libraryHandle, spelt(name, style).c_str());
}

bool unload_REFPROP(std::string& err)
{
    if (!libraryHandle) return true;
    // If dlclose fails, the handle, table and version are all kept, so the library still counts as
    // loaded.
    if (dlclose(libraryHandle) != 0) {
        err = lastLoaderError();
        return false;
    }
    libraryHandle = nullptr;
    routineTable.clear();
    versionText.clear();
    return true;
}

bool refpropLoaded() { return libraryHandle != nullptr; }
SymbolStyle refpropSymbolStyle() { return symbolStyle; }
const std::string& refpropVersion() { return versionText; }
const RoutineTable& refpropRoutines() { return routineTable; }

}  // namespace thermo
