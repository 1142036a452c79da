// Cost of SATTdll and TPFLSHdll per call for every fluid file, and of the
// whole library cycle of one operating-condition correction: dlopen,
// SETPATHdll, SETFLUIDSdll, about twenty property calls, dlclose.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using SETPATHdll_t = void (*)(char*, long);
using SETFLUIDSdll_t = void (*)(char*, int*, long);
using SATTdll_t = void (*)(double*, double*, int*, double*, double*, double*, double*, double*, int*,
                           char*, long);
using TPFLSHdll_t = void (*)(double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, int*,
                             char*, long);

constexpr long kLength = 255;
using Buffer = std::array<char, kLength>;
using Composition = std::array<double, 20>;

const char* const kFiles[] = {"R22.fld",   "R134A.fld", "R32.FLD",   "PROPANE.FLD",
                              "R125",      "R143A",     "R1234YF",   "R1234ZE",
                              "R404A.PPF", "R407C.PPF", "R410A.PPF"};

Buffer buffer(const char* text) {
    Buffer b{};
    std::strncpy(b.data(), text, kLength - 1);
    return b;
}

// The library loaded and its routines resolved.
struct Library {
    Library() : handle(dlopen(REFPROP_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
        setpath = reinterpret_cast<SETPATHdll_t>(dlsym(handle, "SETPATHdll"));
        setfluids = reinterpret_cast<SETFLUIDSdll_t>(dlsym(handle, "SETFLUIDSdll"));
        satt = reinterpret_cast<SATTdll_t>(dlsym(handle, "SATTdll"));
        tpflsh = reinterpret_cast<TPFLSHdll_t>(dlsym(handle, "TPFLSHdll"));
    }
    ~Library() { dlclose(handle); }

    int setFluid(const char* file) {
        Buffer path = buffer("/opt/refprop"), name = buffer(file);
        setpath(path.data(), kLength);
        int ierr = 0;
        setfluids(name.data(), &ierr, kLength);
        return ierr;
    }

    // Saturation pressure, kPa.
    double saturation(double T, int kph) {
        Composition z{1.0}, x, y;
        double p, dl, dv;
        int ierr;
        satt(&T, z.data(), &kph, &p, &dl, &dv, x.data(), y.data(), &ierr, herr.data(), kLength);
        return p;
    }

    // Enthalpy, J/mol; rho receives the density of the phase present.
    double enthalpy(double T, double p, double& rho) {
        Composition z{1.0}, x, y;
        double d, dv, q, e, h, s, cv, cp, w;
        int ierr;
        tpflsh(&T, &p, z.data(), &d, &rho, &dv, x.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w,
               &ierr, herr.data(), kLength);
        return h;
    }

    void* handle;
    SETPATHdll_t setpath;
    SETFLUIDSdll_t setfluids;
    SATTdll_t satt;
    TPFLSHdll_t tpflsh;
    Buffer herr{};
};

constexpr double kTe = 263.15, kTc = 318.15;  // -10 °C and 45 °C

void SATTdll(benchmark::State& state) {
    Library library;
    const char* file = kFiles[state.range(0)];
    state.SetLabel(file);
    library.setFluid(file);
    const int kph = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(library.saturation(kTe, kph));
}
BENCHMARK(SATTdll)->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1, 2}});

// Suction vapour 11.1 K above -10 °C, and liquid 1 mK below 45 °C, each at
// its saturation pressure.
void TPFLSHdll(benchmark::State& state) {
    Library library;
    const char* file = kFiles[state.range(0)];
    const bool vapour = state.range(1) == 0;
    state.SetLabel(std::string(file) + (vapour ? " vapour" : " liquid"));
    library.setFluid(file);
    const double T = vapour ? kTe + 11.1 : kTc - 0.001;
    const double p = vapour ? library.saturation(kTe, 2) : library.saturation(kTc, 1);
    double rho;
    for (auto _ : state) benchmark::DoNotOptimize(library.enthalpy(T, p, rho));
}
BENCHMARK(TPFLSHdll)->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {0, 1}});

// Saturated-liquid enthalpy and volume the way the program asks for them.
double liquidEnthalpy(Library& library, double T, double& rho) {
    return library.enthalpy(T - 0.001, library.saturation(T, 1), rho);
}

// One operating-condition correction: the library loaded, set up and freed
// around the property calls of one evaluation.
void EvaluationCycle(benchmark::State& state) {
    const char* file = kFiles[state.range(0)];
    state.SetLabel(file);
    const double Te = kTe, Tc = kTc, Tsuc = Te + 10, Tstd = Te + 11.1, Tliq = Tc - 5, Tlstd = Tc - 8.3;
    for (auto _ : state) {
        Library library;
        library.setFluid(file);
        double rho, sum = 0;
        const double pe = library.saturation(Te, 1), pc = library.saturation(Tc, 1);
        sum += library.enthalpy(Tsuc, pe, rho) + library.enthalpy(Tsuc, pe, rho);
        sum += library.enthalpy(Tstd, pe, rho) + library.enthalpy(Tstd, pe, rho);
        for (double T : {Tliq, Tlstd}) {
            sum += liquidEnthalpy(library, T, rho) + liquidEnthalpy(library, T, rho);
            sum += library.saturation(T, 1) - pc;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EvaluationCycle)->DenseRange(0, 10, 1);

}  // namespace
