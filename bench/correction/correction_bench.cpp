// Cost of the operating-condition correction on the property library: one
// full evaluation per refrigerant, the performance table's 56 evaluations,
// and the library's load/unload cycle and property calls on their own.

#include <benchmark/benchmark.h>

#include <string>

#include "thermo/correction.h"
#include "thermo/refprop_binding.h"
#include "thermo/refprop_properties.h"

namespace {

const std::string kLibraryDir = REFPROP_DIR;

const char* const kRefrigerants[] = {"R22",   "R134a", "R404A", "R410A", "R407C", "R32",
                                     "R454C", "R454B", "R513A", "R448A", "R449A", "R290"};

thermo::CorrectionInput sampleInput(const std::string& refrigerant)
{
    thermo::CorrectionInput in;
    in.coefficients.capacity.c = {10000, 300, -50};
    in.coefficients.power.c = {3000, 0, 40};
    in.coefficients.current.c = {10, 0, 0.1};
    in.refrigerant = refrigerant;
    in.libraryDirectory = kLibraryDir;
    return in;
}

void FullEvaluation(benchmark::State& state)
{
    const thermo::CorrectionInput in = sampleInput(kRefrigerants[state.range(0)]);
    state.SetLabel(in.refrigerant);
    for (auto _ : state) benchmark::DoNotOptimize(thermo::correctToConditions(in));
}
BENCHMARK(FullEvaluation)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// The performance table: eight evaporating by seven condensing temperatures.
void PerformanceTable(benchmark::State& state)
{
    thermo::CorrectionInput in = sampleInput("R410A");
    for (auto _ : state) {
        for (int e = 0; e < 8; ++e) {
            for (int c = 0; c < 7; ++c) {
                in.conditions.te = -15 + 5 * e;
                in.conditions.tc = 30 + 5 * c;
                thermo::storeConditionResults(thermo::correctToConditions(in));
            }
        }
    }
}
BENCHMARK(PerformanceTable)->Unit(benchmark::kMillisecond);

void LoadUnloadCycle(benchmark::State& state)
{
    std::string err;
    for (auto _ : state) {
        if (!thermo::load_REFPROP(err, kLibraryDir, "")) state.SkipWithError(err.c_str());
        thermo::unload_REFPROP(err);
    }
}
BENCHMARK(LoadUnloadCycle)->Unit(benchmark::kMicrosecond);

// The property calls of one evaluation with the library held loaded.
void PropertyCallsOnly(benchmark::State& state)
{
    std::string err;
    if (!thermo::load_REFPROP(err, kLibraryDir, "")) {
        state.SkipWithError(err.c_str());
        return;
    }
    char file[256] = "R410A.PPF";
    int ierr = 0;
    thermo::refpropRoutines().SETFLUIDSdll()(file, &ierr, 255);
    // Rating conditions of R410A: Te 7.2 °C, Tc 54.4 °C, liquid at 46.1 °C.
    const auto liquid = [](double t, double pc) {
        return thermo::satLiquidEnthalpy(t) -
               thermo::satLiquidVolume(t) * (pc - thermo::satPressure(t));
    };
    for (auto _ : state) {
        const double pe = thermo::satPressure(280.35);
        const double pc = thermo::satPressure(327.55);
        for (int side = 0; side < 2; ++side) {  // actual and rating states
            benchmark::DoNotOptimize(thermo::enthalpyTP(291.45, pe));
            benchmark::DoNotOptimize(thermo::volumeTP(291.45, pe));
            benchmark::DoNotOptimize(liquid(319.25, pc));
        }
    }
    thermo::unload_REFPROP(err);
}
BENCHMARK(PropertyCallsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
