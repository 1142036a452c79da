// Cost of the blends' phase equilibria: bubble and dew points and (T, p)
// flashes in the vapour, the liquid and two phases, each as the library
// answers it (started from the compiled curves) and solved from scratch
// (Raoult start, phase found by solving both boundaries), and hot vapour near
// the critical point.

#include <benchmark/benchmark.h>

#include "thermo/engine/blend_curves.h"

namespace {

using namespace thermo::engine;

const char* const kBlends[] = {"R454B", "R454C", "R513A", "R448A", "R449A"};

struct Case {
    explicit Case(benchmark::State& state)
        : mixture(*findBlend(kBlends[state.range(0)])), z(mixture.standardComposition()) {
        state.SetLabel(kBlends[state.range(0)]);
    }
    Mixture mixture;
    Composition z;
};

constexpr double kTe = 263.15;  // -10 °C

void Saturation(benchmark::State& state, SaturationKind kind, bool fromCurves) {
    const Case c(state);
    for (auto _ : state) {
        const MixtureSaturation s = fromCurves ? blendSaturation(c.mixture, kTe, c.z, kind)
                                               : saturationPoint(c.mixture, kTe, c.z, kind);
        if (!s.success) state.SkipWithError(s.message);
        benchmark::DoNotOptimize(s.p);
    }
}

void BubblePoint(benchmark::State& state) { Saturation(state, SaturationKind::Bubble, true); }
void DewPoint(benchmark::State& state) { Saturation(state, SaturationKind::Dew, true); }
void BubblePointFromScratch(benchmark::State& state) { Saturation(state, SaturationKind::Bubble, false); }
void DewPointFromScratch(benchmark::State& state) { Saturation(state, SaturationKind::Dew, false); }

// Vapour: suction 11.1 K above the bubble temperature. Liquid: 0.001 K below
// the bubble temperature. Two phases: 2 K above the bubble temperature, all at
// the bubble pressure.
enum class State { Vapour, Liquid, TwoPhase };

void Flash(benchmark::State& state, State which, bool fromCurves) {
    const Case c(state);
    const double p = saturationPoint(c.mixture, kTe, c.z, SaturationKind::Bubble).p;
    const double T = which == State::Vapour ? kTe + 11.1 : which == State::Liquid ? kTe - 0.001 : kTe + 2;
    for (auto _ : state) {
        const MixtureFlash f = fromCurves ? blendFlash(c.mixture, T, p, c.z) : flashTP(c.mixture, T, p, c.z);
        if (!f.success) state.SkipWithError(f.message);
        benchmark::DoNotOptimize(f.state.h);
    }
}

void VapourFlash(benchmark::State& state) { Flash(state, State::Vapour, true); }
void LiquidFlash(benchmark::State& state) { Flash(state, State::Liquid, true); }
void TwoPhaseFlash(benchmark::State& state) { Flash(state, State::TwoPhase, true); }
void VapourFlashFromScratch(benchmark::State& state) { Flash(state, State::Vapour, false); }
void LiquidFlashFromScratch(benchmark::State& state) { Flash(state, State::Liquid, false); }
void TwoPhaseFlashFromScratch(benchmark::State& state) { Flash(state, State::TwoPhase, false); }

// Hot vapour at 1875 kPa, 2.5 K below the critical point, beyond the
// compiled curves, where the bubble and dew points from the Raoult start fall
// to the trivial solution and the flash tests the phase's stability instead.
constexpr double kHotVapour[] = {349.05, 358.25, 366.05, 353.55, 353.25};  // K, by blend

void HotVapourFlash(benchmark::State& state, bool fromCurves) {
    const Case c(state);
    const double T = kHotVapour[state.range(0)], p = 1875;
    for (auto _ : state) {
        const MixtureFlash f = fromCurves ? blendFlash(c.mixture, T, p, c.z) : flashTP(c.mixture, T, p, c.z);
        if (!f.success) state.SkipWithError(f.message);
        benchmark::DoNotOptimize(f.state.h);
    }
}

void HotVapourFlash(benchmark::State& state) { HotVapourFlash(state, true); }
void HotVapourFlashFromScratch(benchmark::State& state) { HotVapourFlash(state, false); }

}  // namespace

#define BLENDS(f) BENCHMARK(f)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)
BLENDS(BubblePoint);
BLENDS(DewPoint);
BLENDS(VapourFlash);
BLENDS(LiquidFlash);
BLENDS(TwoPhaseFlash);
BLENDS(HotVapourFlash);
BLENDS(BubblePointFromScratch);
BLENDS(DewPointFromScratch);
BLENDS(VapourFlashFromScratch);
BLENDS(LiquidFlashFromScratch);
BLENDS(TwoPhaseFlashFromScratch);
BLENDS(HotVapourFlashFromScratch);
