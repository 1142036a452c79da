// librefprop.so: the property engine behind the calling contract of the
// reference property library.
//
// Every number is passed by address (double*, 32-bit int*); character
// arguments are fixed-length zero-padded buffers whose lengths follow by value
// as trailing long arguments; compositions are arrays of 20 mole fractions.
// Units: K, kPa, mol/L, J/mol.
//
// Errors never escape: they become a non-zero ierr and, where the routine has
// one, a zero-padded text in herr ("[SATTdll error 1] ..."):
//   0    no error
//   1    no state: the temperature or pressure lies outside the fluid's
//        limits, the composition is not the fluid's, or the engine found no
//        state there
//   2    a phase flag other than 1 or 2
//   101  no fluid or blend of that name
//   102  no fluid selected
//   199  anything unforeseen
// On an error every numerical output is zero; an answer with error code 0 is
// finite, with positive pressure and densities.
//
// The only mutable state is the current fluid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "thermo/refprop/current_fluid.h"

namespace {

using namespace thermo::engine;

constexpr int kCompositionSize = 20;

constexpr int kNoState = 1;
constexpr int kBadPhaseFlag = 2;
constexpr int kUnknownFluid = 101;
constexpr int kNoFluid = 102;
constexpr int kInternal = 199;

// Two-phase cv, cp and w are undefined; the reference library reports this value.
constexpr double kUndefined = -9999990;

thermo::refprop::CurrentFluid current;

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

// Where a routine reports: its error code, its error text, its name.
struct Report {
    int* ierr;
    char* herr;
    long lherr;
    const char* routine;

    void error(int code, std::string_view text) const {
        if (ierr) *ierr = code;
        char message[256];
        std::snprintf(message, sizeof message, "[%s error %d] %.*s", routine, code,
                      static_cast<int>(text.size()), text.data());
        writeText(herr, lherr, message);
    }
    void success() const {
        if (ierr) *ierr = 0;
        writeText(herr, lherr, "");
    }
};

// Runs a routine's body, turning any exception into an error code; the
// body's answer, or an empty one after an exception.
template <typename Body>
auto guarded(const Report& report, Body&& body) -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        report.error(kInternal, "internal error");
        return decltype(body())();
    }
}

// The caller's composition, normalized, for the current fluid; false when it
// is no composition of it. A pure fluid takes none: out stays as it is.
bool readComposition(const double* z, Composition& out) {
    const int n = current.components();
    if (n == 1) return true;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        if (!(z[i] >= 0 && z[i] <= 1)) return false;
        sum += z[i];
    }
    if (!(sum > 0.999 && sum < 1.001)) return false;
    out = {};
    for (int i = 0; i < n; ++i) out[i] = z[i] / sum;
    return true;
}

// The composition's components, then zeros.
void writeComposition(const Composition& c, double* out) {
    const int n = current.components();
    std::copy_n(c.begin(), n, out);
    std::fill(out + n, out + kCompositionSize, 0.0);
}

// The reference library's quality: the vapour fraction in two phases, its
// codes in one.
double qualityCode(const FlashResult& f) {
    switch (f.region) {
    case Region::Liquid: return -998;
    case Region::Vapour: return 998;
    case Region::Supercritical: return 999;
    case Region::TwoPhase: break;
    }
    return f.quality;
}

bool finite(double v) { return std::isfinite(v); }
bool positive(double v) { return v > 0 && std::isfinite(v); }

// The last guard: the engine keeps to each fluid's limits, and an answer
// with a value that is not finite, a pressure or density that is not
// positive, or a composition outside [0, 1] is no answer.
bool isState(const Composition& x) {
    for (int i = 0, n = current.components(); i < n; ++i)
        if (!(x[i] >= 0 && x[i] <= 1)) return false;
    return true;
}

bool isState(const MixtureSaturation& s) {
    return positive(s.p) && positive(s.rhoL) && positive(s.rhoV) && isState(s.x) && isState(s.y);
}

bool isState(const MixtureFlash& f) {
    const State& s = f.state;
    const bool twoPhase = f.region == Region::TwoPhase;
    return positive(s.rho) && positive(f.rhoL) && positive(f.rhoV) && finite(s.u) && finite(s.h) &&
           finite(s.s) &&
           (twoPhase ? f.quality >= 0 && f.quality <= 1 : finite(s.cv) && finite(s.cp) && finite(s.w)) &&
           isState(f.x) && isState(f.y);
}

// The empty answer of a refused call, its error reported.
template <typename Answer>
Answer refuse(const Report& report, int code, std::string_view text) {
    report.error(code, text);
    return {};
}

// SATTdll's answer: the bubble (kph 1) or dew point (kph 2) at T, or an empty
// answer with the error reported.
MixtureSaturation saturationAnswer(double T, const double* z, int kph, const Report& report) {
    if (!current.components()) return refuse<MixtureSaturation>(report, kNoFluid, "no fluid selected");
    Composition composition{};
    if (!readComposition(z, composition))
        return refuse<MixtureSaturation>(report, kNoState, "composition does not match the fluid");
    if (kph != 1 && kph != 2)
        return refuse<MixtureSaturation>(report, kBadPhaseFlag, "phase flag must be 1 or 2");
    MixtureSaturation s =
        current.saturation(T, composition, kph == 1 ? SaturationKind::Bubble : SaturationKind::Dew);
    if (!s.success) return refuse<MixtureSaturation>(report, kNoState, s.message);
    if (!isState(s)) return refuse<MixtureSaturation>(report, kNoState, "no finite saturation state");
    report.success();
    return s;
}

// TPFLSHdll's answer: the state at (T, p), or an empty answer with the error
// reported.
MixtureFlash flashAnswer(double T, double p, const double* z, const Report& report) {
    if (!current.components()) return refuse<MixtureFlash>(report, kNoFluid, "no fluid selected");
    Composition composition{};
    if (!readComposition(z, composition))
        return refuse<MixtureFlash>(report, kNoState, "composition does not match the fluid");
    MixtureFlash f = current.flash(T, p, composition);
    if (!f.success) return refuse<MixtureFlash>(report, kNoState, f.message);
    if (!isState(f)) return refuse<MixtureFlash>(report, kNoState, "no finite state");
    report.success();
    return f;
}

}  // namespace

#define RP_EXPORT extern "C" __attribute__((visibility("default")))

RP_EXPORT void SETPATHdll(char*, long) {
    // The fluids are compiled in; the directory matters only to the
    // licensed library.
}

// A refused name leaves no fluid selected, so later calls answer "no fluid
// selected" instead of quietly answering for the previous fluid.
RP_EXPORT void SETFLUIDSdll(char* hfld, int* ierr, long lhfld) {
    guarded({ierr, nullptr, 0, "SETFLUIDSdll"}, [&] {
        *ierr = current.selectFluid(bufferText(hfld, lhfld)) ? 0 : kUnknownFluid;
    });
}

// Selects the first of the '|'-separated fluid files, as SETFLUIDSdll does.
RP_EXPORT void SETUPdll(int*, char* hfiles, char*, char*, int* ierr, char* herr, long lhfiles, long,
                        long, long lherr) {
    const Report report{ierr, herr, lherr, "SETUPdll"};
    guarded(report, [&] {
        const std::string_view files = bufferText(hfiles, lhfiles);
        if (current.selectFluid(files.substr(0, files.find('|'))))
            report.success();
        else
            report.error(kUnknownFluid, "unknown fluid file");
    });
}

// Selects a blend; z receives its mole fractions (zeros for an unknown name).
RP_EXPORT void SETMIXTUREdll(char* hmxnme, double* z, int* ierr, long lhmxnme) {
    guarded({ierr, nullptr, 0, "SETMIXTUREdll"}, [&] {
        std::fill(z, z + kCompositionSize, 0.0);
        if (!current.selectMixture(bufferText(hmxnme, lhmxnme))) {
            *ierr = kUnknownFluid;
            return;
        }
        writeComposition(current.composition(), z);
        *ierr = 0;
    });
}

// kph 1: bubble point (z the liquid), 2: dew point (z the vapour).
RP_EXPORT void SATTdll(double* T, double* z, int* kph, double* P, double* Dl, double* Dv, double* x,
                       double* y, int* ierr, char* herr, long lherr) {
    const Report report{ierr, herr, lherr, "SATTdll"};
    const MixtureSaturation answer = guarded(report, [&] { return saturationAnswer(*T, z, *kph, report); });
    *P = answer.p;
    *Dl = answer.rhoL;
    *Dv = answer.rhoV;
    writeComposition(answer.x, x);
    writeComposition(answer.y, y);
}

// One phase: D = Dl = Dv, x = y = z, q = -998 for a liquid, 998 for a vapour
// and 999 above the critical region. Two phases: q the molar vapour
// fraction, D the bulk density, and cv, cp and w -9999990 (undefined).
RP_EXPORT void TPFLSHdll(double* T, double* P, double* z, double* D, double* Dl, double* Dv, double* x,
                         double* y, double* q, double* e, double* h, double* s, double* cv,
                         double* cp, double* w, int* ierr, char* herr, long lherr) {
    const Report report{ierr, herr, lherr, "TPFLSHdll"};
    const MixtureFlash answer = guarded(report, [&] { return flashAnswer(*T, *P, z, report); });
    const bool twoPhase = answer.region == Region::TwoPhase;
    *D = answer.state.rho;
    *Dl = answer.rhoL;
    *Dv = answer.rhoV;
    writeComposition(answer.x, x);
    writeComposition(answer.y, y);
    *q = answer.success ? qualityCode(answer) : 0;
    *e = answer.state.u;
    *h = answer.state.h;
    *s = answer.state.s;
    *cv = twoPhase ? kUndefined : answer.state.cv;
    *cp = twoPhase ? kUndefined : answer.state.cp;
    *w = twoPhase ? kUndefined : answer.state.w;
}

// Molar mass (g/mol) of the current fluid at composition z; 0 without a
// fluid or for a composition that is not the fluid's.
RP_EXPORT void WMOLdll(double* z, double* wmm) {
    *wmm = 0;
    Composition normalized{}, given{};
    if (!current.components() || !readComposition(z, normalized)) return;
    // The fractions as passed, not normalized, so that they weigh exactly as given.
    std::copy(z, z + current.components(), given.begin());
    *wmm = current.molarMass(given);
}

RP_EXPORT void RPVersion(char* v, long lv) {
    writeText(v, lv, "10.0 (compsel Helmholtz-energy property engine)");
}
