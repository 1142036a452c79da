/*
 * Implements the exported blend calls around one process-wide selection. setMixture finds a blend
 * by its file name, builds or reuses its Mixture model and stores it in gCurrent, and the
 * saturation, flash and molar-mass calls then read that pointer. Each property call first zeroes
 * its outputs and then checks the selection and the inputs, in that order. It runs the solver with
 * exceptions turned into a message, and writes results and clears the error text only on success.
 */
#include "thermo/engine/mixture_calls.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "thermo/engine/blend_curves.h"

namespace thermo::engine {

namespace {

// Written into cv, cp and w for two-phase results, whatever the flash result holds there.
constexpr double kUndefined = -9999990;  // a property without meaning in two phases

// Error codes.
constexpr int kNoState = 1;
constexpr int kBadPhaseFlag = 2;
constexpr int kUnknownMixture = 101;
constexpr int kNoMixture = 102;

// Null while no blend is selected; it points into the cache of mixtureOf, which keeps every model
// it builds for the rest of the program.
const Mixture* gCurrent = nullptr;

// One mixture model per blend, built when the blend is first selected.
const Mixture& mixtureOf(const BlendData& blend) {
    // Models are built lazily and never removed, and unique_ptr keeps each Mixture at a fixed
    // address when the vector reallocates. Lookup compares blend addresses, which works because
    // findBlend returns pointers into its one table.
    static std::vector<std::unique_ptr<Mixture>> models;
    for (const auto& m : models)
        if (&m->blend() == &blend) return *m;
    models.push_back(std::make_unique<Mixture>(blend));
    return *models.back();
}

// "C:\dir\R454B.MIX" or "dir/r454b.mix" -> "R454B" (any case).
std::string_view blendName(const char* fileName, long length) {
    // strnlen stops at the first NUL or at length, whichever comes first, and a negative length
    // counts as zero; trailing blanks are then trimmed so a space-padded name still matches.
    std::string_view name(fileName, strnlen(fileName, static_cast<size_t>(std::max(length, 0L))));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // The size test keeps a bare ".MIX" from becoming an empty name.
    if (name.size() > 4 && strncasecmp(name.data() + name.size() - 4, ".MIX", 4) == 0) name.remove_suffix(4);
    return name;
}

void writeError(int* ierr, int code, char* herr, long length, const char* routine, const char* message) {
    *ierr = code;
    if (!herr || length <= 0) return;
    // Zeroing the whole buffer first gives the zero padding; snprintf truncates a long message and
    // still ends it with a NUL.
    std::memset(herr, 0, static_cast<size_t>(length));
    std::snprintf(herr, static_cast<size_t>(length), "[%s error %d] %s", routine, code, message);
}

void clearText(char* herr, long length) {
    if (herr && length > 0) std::memset(herr, 0, static_cast<size_t>(length));
}

void copyOut(const Composition& c, int n, double* out) {
    // Writes all kCompositionSize entries, with zeros past the blend's n components.
    for (int i = 0; i < kCompositionSize; ++i) out[i] = i < n ? c[i] : 0;
}

// The caller's composition, normalized; false when it is no composition of
// the selected blend.
bool readComposition(const double* z, Composition& out) {
    const int n = gCurrent->size();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // The negated test also rejects NaN. Example: {0.6, 0.4005} sums to 1.0005, inside the
        // tolerance, and is scaled to about {0.5997, 0.4003}; a sum of 0.99 is refused.
        if (!(z[i] >= 0 && z[i] <= 1)) return false;
        sum += z[i];
    }
    if (!(sum > 0.999 && sum < 1.001)) return false;
    for (int i = 0; i < n; ++i) out[i] = z[i] / sum;
    for (int i = n; i < kMaxComponents; ++i) out[i] = 0;
    return true;
}

// The checks common to both property calls; the message, or null when fine.
const char* inputProblem(const double* T, const double* z, Composition& composition) {
    if (!(*T > 0 && *T < 1000)) return "temperature out of range";
    if (!readComposition(z, composition)) return "composition does not match the mixture";
    return nullptr;
}

}  // namespace

int mixtureComponents() { return gCurrent ? gCurrent->size() : 0; }

void clearMixture() { gCurrent = nullptr; }

void setMixture(const char* fileName, long length, double* z, int* ierr) {
    const BlendData* blend = findBlend(blendName(fileName, length));
    // The selection and z are cleared and ierr preset to 101 before the lookup, so an unknown name
    // or a model that fails to build leaves no blend selected.
    gCurrent = nullptr;
    *ierr = kUnknownMixture;
    for (int i = 0; i < kCompositionSize; ++i) z[i] = 0;
    if (!blend) return;
    try {
        gCurrent = &mixtureOf(*blend);
    } catch (const std::exception&) {
        return;
    }
    copyOut(gCurrent->standardComposition(), gCurrent->size(), z);
    *ierr = 0;
}

void mixtureSaturationT(const double* T, const double* z, const int* kph, double* p, double* Dl,
                        double* Dv, double* x, double* y, int* ierr, char* herr, long herrLength) {
    *p = *Dl = *Dv = 0;
    for (int i = 0; i < kCompositionSize; ++i) x[i] = y[i] = 0;
    // The outputs were zeroed above, so every early error return leaves them zero.
    if (!gCurrent) return writeError(ierr, kNoMixture, herr, herrLength, "SATTdll", "no mixture selected");
    if (*kph != 1 && *kph != 2)
        return writeError(ierr, kBadPhaseFlag, herr, herrLength, "SATTdll", "phase flag must be 1 or 2");
    Composition composition{};
    if (const char* problem = inputProblem(T, z, composition))
        return writeError(ierr, kNoState, herr, herrLength, "SATTdll", problem);
    MixtureSaturation s;
    // An exception from the solver is turned into the message "internal error" instead of leaving
    // the exported call.
    try {
        s = blendSaturation(*gCurrent, *T, composition, *kph == 1 ? SaturationKind::Bubble : SaturationKind::Dew);
    } catch (const std::exception&) {
        s.message = "internal error";
    }
    if (!s.success) return writeError(ierr, kNoState, herr, herrLength, "SATTdll", s.message);
    *ierr = 0;
    // On success herr is cleared, so no text from an earlier error remains.
    clearText(herr, herrLength);
    *p = s.p;
    *Dl = s.rhoL;
    *Dv = s.rhoV;
    copyOut(s.x, gCurrent->size(), x);
    copyOut(s.y, gCurrent->size(), y);
}

void mixtureFlashTP(const double* T, const double* p, const double* z, double* D, double* Dl,
                    double* Dv, double* x, double* y, double* q, double* e, double* h, double* s,
                    double* cv, double* cp, double* w, int* ierr, char* herr, long herrLength) {
    *D = *Dl = *Dv = *q = *e = *h = *s = *cv = *cp = *w = 0;
    for (int i = 0; i < kCompositionSize; ++i) x[i] = y[i] = 0;
    if (!gCurrent) return writeError(ierr, kNoMixture, herr, herrLength, "TPFLSHdll", "no mixture selected");
    Composition composition{};
    const char* problem = inputProblem(T, z, composition);
    // Pressure is checked only after temperature and composition pass, so the first problem found
    // is the one reported.
    if (!problem && !(*p > 0 && *p < 1e6)) problem = "pressure out of range";
    if (problem) return writeError(ierr, kNoState, herr, herrLength, "TPFLSHdll", problem);
    MixtureFlash f;
    try {
        f = blendFlash(*gCurrent, *T, *p, composition);
    } catch (const std::exception&) {
        f.message = "internal error";
    }
    if (!f.success) return writeError(ierr, kNoState, herr, herrLength, "TPFLSHdll", f.message);
    *ierr = 0;
    clearText(herr, herrLength);
    *D = f.state.rho;
    *Dl = f.rhoL;
    *Dv = f.rhoV;
    copyOut(f.x, gCurrent->size(), x);
    copyOut(f.y, gCurrent->size(), y);
    // q carries the region code for one phase and the molar vapour fraction only for two phases.
    switch (f.region) {
        case Region::Liquid: *q = -998; break;
        case Region::Vapour: *q = 998; break;
        case Region::Supercritical: *q = 999; break;
        case Region::TwoPhase: *q = f.quality; break;
    }
    *e = f.state.u;
    *h = f.state.h;
    *s = f.state.s;
    const bool twoPhase = f.region == Region::TwoPhase;
    *cv = twoPhase ? kUndefined : f.state.cv;
    *cp = twoPhase ? kUndefined : f.state.cp;
    *w = twoPhase ? kUndefined : f.state.w;
}

double mixtureMolarMass(const double* z) {
    if (!gCurrent) return 0;
    Composition composition{};
    // The composition is used as given, without the range and sum checks of the property calls.
    for (int i = 0; i < gCurrent->size(); ++i) composition[i] = z[i];
    return gCurrent->molarMass(composition);
}

}  // namespace thermo::engine
