// The blends through the built property library, as the program calls it:
// SATTdll and TPFLSHdll per call, and one operating-condition correction's
// cycle of dlopen, SETPATHdll, SETMIXTUREdll, about twenty calls and dlclose.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/property_library.h"

namespace {

const char* const kFiles[] = {"R454B.MIX", "R454C.MIX", "R513A.MIX", "R448A.MIX", "R449A.MIX"};

// The library loaded with one blend selected, and the results of its calls
// kept between them.
class Blend
{
public:
    explicit Blend(const char* file) : library_(REFPROP_LIBRARY) { library_.setMixture(file, z_); }

    double pressure(double T, int kph)
    {
        library_.saturation(T, kph, z_, saturation_);
        return saturation_.p;
    }
    double enthalpy(double T, double p)
    {
        library_.flash(T, p, z_, flash_);
        return flash_.h;
    }

private:
    property_library::PropertyLibrary library_;
    property_library::Composition z_{};
    property_library::Saturation saturation_{};
    property_library::Flash flash_{};
};

constexpr double kTe = 263.15, kTc = 318.15;  // -10 °C and 45 °C

void BlendSATTdll(benchmark::State& state) {
    Blend blend(kFiles[state.range(0)]);
    state.SetLabel(kFiles[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(blend.pressure(kTe, 1));
}
BENCHMARK(BlendSATTdll)->DenseRange(0, 4);

// Suction 11.1 K above the bubble temperature at the bubble pressure (vapour),
// and the liquid 1 mK below 45 °C at its bubble pressure.
void BlendTPFLSHdll(benchmark::State& state) {
    Blend blend(kFiles[state.range(0)]);
    const bool vapour = state.range(1) == 0;
    state.SetLabel(std::string(kFiles[state.range(0)]) + (vapour ? " vapour" : " liquid"));
    const double T = vapour ? kTe + 11.1 : kTc - 0.001;
    const double p = blend.pressure(vapour ? kTe : kTc, 1);
    for (auto _ : state) benchmark::DoNotOptimize(blend.enthalpy(T, p));
}
BENCHMARK(BlendTPFLSHdll)->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1}});

void BlendEvaluationCycle(benchmark::State& state) {
    const char* file = kFiles[state.range(0)];
    state.SetLabel(file);
    const double Tsuc = kTe + 10, Tstd = kTe + 11.1;
    for (auto _ : state) {
        Blend blend(file);
        const double pe = blend.pressure(kTe, 1), pc = blend.pressure(kTc, 1);
        double sum = 2 * (blend.enthalpy(Tsuc, pe) + blend.enthalpy(Tstd, pe));
        for (double T : {kTc - 5, kTc - 8.3}) {
            const double p = blend.pressure(T, 1);
            sum += blend.enthalpy(T - 0.001, p) + blend.enthalpy(T - 0.001, blend.pressure(T, 1)) + p - pc;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BlendEvaluationCycle)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
