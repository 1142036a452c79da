// Fits Chebyshev expansions in T to the bubble and dew curves of the blends,
// solved exactly with the mixture model, and writes them as C++ source to
// standard output. The engine's tests check the expansions against the exact
// solution between the fitting nodes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "thermo/engine/blend_curves.h"

using namespace thermo::engine;

namespace {

const char* const kBlends[] = {"R454B", "R454C", "R513A", "R448A", "R449A"};
constexpr int kTerms = BlendCurves::kTerms;
constexpr double kPi = 3.14159265358979323846;

// Interval edges: wide where the curves are gentle, narrow towards the
// critical region; the top stays 8 K below the mixture's reducing temperature.
std::vector<double> intervalBounds(const Mixture& m) {
    const double top = m.reducingTemperature(m.standardComposition()).value - 8;
    std::vector<double> bounds;
    for (double T : {200.0, 230.0, 260.0, 285.0, 305.0, 320.0, 332.0, 342.0, 352.0})
        if (T < top - 4) bounds.push_back(T);
    bounds.push_back(top);
    return bounds;
}

// ln p, ln rhoL, ln rhoV, ln of the incipient mole fractions.
std::vector<double> quantities(const MixtureSaturation& s, SaturationKind kind, int n) {
    std::vector<double> q = {std::log(s.p), std::log(s.rhoL), std::log(s.rhoV)};
    const Composition& w = kind == SaturationKind::Bubble ? s.y : s.x;
    for (int i = 0; i < n; ++i) q.push_back(std::log(w[i]));
    return q;
}

MixtureSaturation solve(const Mixture& m, double T, SaturationKind kind, MixtureSaturation& previous) {
    const MixtureSaturation s = saturationPoint(m, T, m.standardComposition(), kind,
                                                previous.success ? &previous : nullptr);
    if (!s.success) {
        std::fprintf(stderr, "%s: no %s point at %.3f K: %s\n", m.blend().name,
                     kind == SaturationKind::Bubble ? "bubble" : "dew", T, s.message);
        std::exit(1);
    }
    previous = s;
    return s;
}

// Coefficients [kind][quantity][term] of one interval.
std::vector<double> fitInterval(const Mixture& m, double lo, double hi, MixtureSaturation previous[2]) {
    const int n = m.size(), count = 3 + n;
    std::vector<double> c(2 * count * kTerms, 0.0);
    for (int node = kTerms - 1; node >= 0; --node) {  // ascending T
        const double x = std::cos(kPi * (node + 0.5) / kTerms);
        const double T = 0.5 * (lo + hi) + 0.5 * (hi - lo) * x;
        for (int kind = 0; kind < 2; ++kind) {
            const SaturationKind k = kind == 0 ? SaturationKind::Bubble : SaturationKind::Dew;
            const std::vector<double> q = quantities(solve(m, T, k, previous[kind]), k, n);
            for (int i = 0; i < count; ++i)
                for (int j = 0; j < kTerms; ++j)
                    c[(kind * count + i) * kTerms + j] +=
                        (j == 0 ? 1.0 : 2.0) / kTerms * q[i] * std::cos(kPi * j * (node + 0.5) / kTerms);
        }
    }
    return c;
}

void printArray(const char* name, const std::vector<double>& values) {
    std::printf("constexpr double %s[] = {\n", name);
    for (size_t i = 0; i < values.size(); ++i)
        std::printf("%s%.17g,%s", i % 4 == 0 ? "    " : " ", values[i], i % 4 == 3 ? "\n" : "");
    std::printf("%s};\n", values.size() % 4 == 0 ? "" : "\n");
}

}  // namespace

int main() {
    std::printf(
        "// Bubble and dew curves of the blends as Chebyshev expansions in T.\n"
        "// Written by tools/blendcurves from the mixture model; do not edit.\n"
        "#include \"thermo/engine/blend_curves.h\"\n\n"
        "namespace thermo::engine::blend_curves {\n\nnamespace {\n\n");
    std::vector<std::vector<double>> allBounds;
    for (const char* name : kBlends) {
        const Mixture m(*findBlend(name));
        const std::vector<double> bounds = intervalBounds(m);
        std::vector<double> coefficients;
        MixtureSaturation previous[2];
        for (size_t i = 0; i + 1 < bounds.size(); ++i) {
            const std::vector<double> c = fitInterval(m, bounds[i], bounds[i + 1], previous);
            coefficients.insert(coefficients.end(), c.begin(), c.end());
        }
        printArray((std::string("k") + name + "Bounds").c_str(), bounds);
        printArray((std::string("k") + name + "Coefficients").c_str(), coefficients);
        std::printf("\n");
        allBounds.push_back(bounds);
    }
    std::printf("}  // namespace\n\nextern const BlendCurves kAll[] = {\n");
    for (size_t b = 0; b < allBounds.size(); ++b)
        std::printf("    {\"%s\", %zu, k%sBounds, k%sCoefficients},\n", kBlends[b], allBounds[b].size() - 1,
                    kBlends[b], kBlends[b]);
    std::printf("};\nextern const int kCount = %zu;\n\n}  // namespace thermo::engine::blend_curves\n",
                allBounds.size());
    return 0;
}
