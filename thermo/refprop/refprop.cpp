// librefprop.so: the property engine behind the calling contract of the
// reference property library.
//
// Every number is passed by address (double*, 32-bit int*); character
// arguments are fixed-length zero-padded buffers whose lengths follow by value
// as trailing long arguments; compositions are arrays of 20 mole fractions.
// Units: K, kPa, mol/L, J/mol. Errors never escape: they become a non-zero
// ierr and, where the routine has one, a zero-padded message in herr.
//
// The only mutable state is the record of the current fluid.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "thermo/engine/eos.h"
#include "thermo/engine/mixture_calls.h"

namespace {

using namespace thermo::engine;

constexpr int kComponents = 20;

// Error codes.
constexpr int kEngineError = 1;     // the engine refused the state; herr says why
constexpr int kBadPhaseFlag = 2;    // SATTdll phase flag other than 1 or 2
constexpr int kUnknownFluid = 101;  // no fluid of that name
constexpr int kNoFluid = 102;       // no fluid selected yet
constexpr int kInternal = 199;      // anything unforeseen

std::optional<Model> currentFluid;

// The text of a fixed-length buffer: up to its first zero byte, trailing
// blanks removed.
std::string_view bufferText(const char* buffer, long length) {
    if (!buffer || length <= 0) return {};
    const auto n = static_cast<size_t>(length);
    const char* end = static_cast<const char*>(std::memchr(buffer, '\0', n));
    std::string_view text(buffer, end ? static_cast<size_t>(end - buffer) : n);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

void writeText(char* buffer, long length, std::string_view text) {
    if (!buffer || length <= 0) return;
    const auto n = std::min(text.size(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, text.data(), n);
    std::memset(buffer + n, 0, static_cast<size_t>(length) - n);
}

void setError(int* ierr, int code, char* herr, long lherr, const char* routine, std::string_view text) {
    if (ierr) *ierr = code;
    char message[256];
    std::snprintf(message, sizeof message, "[%s error %d] %.*s", routine, code,
                  static_cast<int>(text.size()), text.data());
    writeText(herr, lherr, message);
}

void clearError(int* ierr, char* herr, long lherr) {
    if (ierr) *ierr = 0;
    writeText(herr, lherr, "");
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

// "R134A.fld", "/dir/R410A.PPF" and "R125" all name a fluid of the engine.
const FluidData* fluidOfFile(std::string_view file) {
    const size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    for (std::string_view extension : {".FLD", ".PPF"})
        if (endsWithNoCase(file, extension)) file.remove_suffix(extension.size());
    return findFluid(file);
}

// A refused name leaves no fluid selected, so later calls answer "no fluid
// selected" instead of quietly answering for the previous fluid.
int selectFluid(std::string_view file) {
    clearMixture();
    currentFluid.reset();
    const FluidData* fluid = fluidOfFile(file);
    if (!fluid) return kUnknownFluid;
    currentFluid.emplace(*fluid);
    return 0;
}

void pureComposition(double* x) {
    if (!x) return;
    std::fill(x, x + kComponents, 0.0);
    x[0] = 1;
}

// Quality codes of the reference library for single phases.
double qualityCode(const FlashResult& f) {
    switch (f.region) {
    case Region::Liquid: return -998;
    case Region::Vapour: return 998;
    case Region::Supercritical: return 999;
    case Region::TwoPhase: break;
    }
    return f.quality;
}

// Two-phase cp and w are undefined; the reference library reports this value.
constexpr double kUndefined = -9999990;

// Runs a routine body, turning any exception into an error code.
template <typename Body>
void guarded(int* ierr, char* herr, long lherr, const char* routine, Body&& body) {
    try {
        body();
    } catch (...) {
        setError(ierr, kInternal, herr, lherr, routine, "internal error");
    }
}

}  // namespace

#define RP_EXPORT extern "C" __attribute__((visibility("default")))

RP_EXPORT void SETPATHdll(char*, long) {
    // The fluids are compiled in; the directory matters only to the
    // licensed library.
}

RP_EXPORT void SETFLUIDSdll(char* hfld, int* ierr, long lhfld) {
    guarded(ierr, nullptr, 0, "SETFLUIDSdll", [&] {
        const int code = selectFluid(bufferText(hfld, lhfld));
        if (ierr) *ierr = code;
    });
}

// Selects the first of the '|'-separated fluid files, as SETFLUIDSdll does.
RP_EXPORT void SETUPdll(int*, char* hfiles, char*, char*, int* ierr, char* herr, long lhfiles, long,
                        long, long lherr) {
    guarded(ierr, herr, lherr, "SETUPdll", [&] {
        const std::string_view files = bufferText(hfiles, lhfiles);
        const std::string_view first = files.substr(0, files.find('|'));
        if (const int code = selectFluid(first))
            setError(ierr, code, herr, lherr, "SETUPdll", "unknown fluid file");
        else
            clearError(ierr, herr, lherr);
    });
}

// The blends are true mixtures (thermo/engine/mixture_calls.h).
RP_EXPORT void SETMIXTUREdll(char* hmxnme, double* z, int* ierr, long lhmxnme) {
    guarded(ierr, nullptr, 0, "SETMIXTUREdll", [&] {
        currentFluid.reset();
        setMixture(hmxnme, lhmxnme, z, ierr);
    });
}

RP_EXPORT void SATTdll(double* T, double* z, int* kph, double* P, double* Dl, double* Dv, double* x,
                       double* y, int* ierr, char* herr, long lherr) {
    guarded(ierr, herr, lherr, "SATTdll", [&] {
        if (mixtureComponents()) return mixtureSaturationT(T, z, kph, P, Dl, Dv, x, y, ierr, herr, lherr);
        *P = *Dl = *Dv = 0;
        pureComposition(x);
        pureComposition(y);
        if (!currentFluid) return setError(ierr, kNoFluid, herr, lherr, "SATTdll", "no fluid selected");
        if (*kph != 1 && *kph != 2)
            return setError(ierr, kBadPhaseFlag, herr, lherr, "SATTdll", "phase flag must be 1 or 2");
        const SaturationResult sat = saturation(*currentFluid, *T);
        if (!sat.success) return setError(ierr, kEngineError, herr, lherr, "SATTdll", sat.message);
        *P = *kph == 1 ? sat.pBubble : sat.pDew;
        *Dl = sat.rhoL;
        *Dv = sat.rhoV;
        clearError(ierr, herr, lherr);
    });
}

RP_EXPORT void TPFLSHdll(double* T, double* P, double* z, double* D, double* Dl, double* Dv, double* x,
                         double* y, double* q, double* e, double* h, double* s, double* cv,
                         double* cp, double* w, int* ierr, char* herr, long lherr) {
    guarded(ierr, herr, lherr, "TPFLSHdll", [&] {
        if (mixtureComponents())
            return mixtureFlashTP(T, P, z, D, Dl, Dv, x, y, q, e, h, s, cv, cp, w, ierr, herr, lherr);
        *D = *Dl = *Dv = *q = *e = *h = *s = *cv = *cp = *w = 0;
        pureComposition(x);
        pureComposition(y);
        if (!currentFluid) return setError(ierr, kNoFluid, herr, lherr, "TPFLSHdll", "no fluid selected");
        const FlashResult f = flashTP(*currentFluid, *T, *P);
        if (!f.success) return setError(ierr, kEngineError, herr, lherr, "TPFLSHdll", f.message);
        const auto defined = [](double v) { return std::isnan(v) ? kUndefined : v; };
        *D = f.state.rho;
        *Dl = f.rhoL;
        *Dv = f.rhoV;
        *q = qualityCode(f);
        *e = f.state.u;
        *h = f.state.h;
        *s = f.state.s;
        *cv = defined(f.state.cv);
        *cp = defined(f.state.cp);
        *w = defined(f.state.w);
        clearError(ierr, herr, lherr);
    });
}

// Molar mass (g/mol) of the current fluid.
RP_EXPORT void WMOLdll(double* z, double* wmm) {
    if (mixtureComponents()) *wmm = mixtureMolarMass(z);
    else *wmm = currentFluid ? currentFluid->molarMass() : 0;
}

RP_EXPORT void RPVersion(char* v, long lv) {
    writeText(v, lv, "10.0 (compsel Helmholtz-energy property engine)");
}
