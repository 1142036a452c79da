// The property library's contract under any input: every answer with error
// code 0 is a state (finite; positive pressure and densities; a quality in
// [0, 1] in two phases or one of the single-phase codes; compositions in
// [0, 1]), every other answer has a zero-padded error text and zero outputs.
// Random, extreme and non-finite inputs from a fixed seed, CALLS_PER_FLUID
// calls for every fluid and blend.
#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "tests/support/property_library.h"

namespace {

using namespace property_library;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kUndefined = -9999990;

const double kExtremes[] = {0,    -0.0, -1,   kNaN, kInf, -kInf, std::numeric_limits<double>::denorm_min(),
                            1e-321, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                            1e-300, 1e300};

// Inputs: mostly where the states are, some on and near the phase
// boundaries, some anywhere in the range of doubles, some extreme.
class Inputs {
public:
    explicit Inputs(unsigned seed) : random_(seed) {}

    double chance() { return uniform_(random_); }
    double between(double lo, double hi) { return lo + (hi - lo) * chance(); }
    double logBetween(double lo, double hi) { return std::exp(between(std::log(lo), std::log(hi))); }
    double extreme() { return kExtremes[random_() % std::size(kExtremes)]; }

    double temperature() {
        const double c = chance();
        if (c < 0.75) return between(100, 500);
        if (c < 0.9) return logBetween(1e-300, 1e300);
        return extreme();
    }
    // A pressure for temperature T: near the saturation pressure ps (when
    // positive), in the range of use, anywhere, or extreme.
    double pressure(double ps) {
        const double c = chance();
        if (c < 0.3 && ps > 0) return ps * (1 + (chance() < 0.5 ? -1 : 1) * logBetween(1e-12, 0.5));
        if (c < 0.75) return logBetween(1e-3, 1e5);
        if (c < 0.9) return logBetween(1e-320, 1e300);
        return extreme();
    }
    int phaseFlag() { return chance() < 0.95 ? 1 + static_cast<int>(random_() % 2) : static_cast<int>(random_()); }
    // The fluid's own composition, a neighbouring one, or none of its.
    Composition composition(const Composition& own) {
        Composition z = own;
        const double c = chance();
        if (c < 0.9) return z;
        if (c < 0.95) {
            double sum = 0;
            for (double& x : z) sum += x = x > 0 ? x * between(0.8, 1.2) : 0;
            for (double& x : z) x /= sum;
            return z;
        }
        z[random_() % 5] = chance() < 0.5 ? extreme() : between(-1, 2);
        return z;
    }

private:
    std::mt19937_64 random_;
    std::uniform_real_distribution<double> uniform_{0, 1};
};

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool positive(std::initializer_list<double> values) {
    for (double v : values)
        if (!(v > 0) || !std::isfinite(v)) return false;
    return true;
}

bool fractions(const Composition& x) {
    double sum = 0;
    for (double v : x) {
        if (!(v >= 0 && v <= 1)) return false;
        sum += v;
    }
    return std::abs(sum - 1) < 1e-9;
}

bool allZero(std::initializer_list<double> values) {
    for (double v : values)
        if (v != 0) return false;
    return true;
}

// "SATTdll(T = 300, kph = 1)"
std::string describe(const char* routine, double T, const char* name, double value) {
    char text[160];
    std::snprintf(text, sizeof text, "%s(T = %.17g, %s = %.17g)", routine, T, name, value);
    return text;
}

void checkSaturation(const Saturation& s, int kph, const std::string& call) {
    if (s.ierr != 0) {
        EXPECT_TRUE(zeroPadded(s.herr) && !str(s.herr).empty()) << call;
        EXPECT_TRUE(allZero({s.p, s.Dl, s.Dv})) << call;
        return;
    }
    EXPECT_TRUE(kph == 1 || kph == 2) << call;
    EXPECT_TRUE(positive({s.p, s.Dl, s.Dv})) << call << ": p " << s.p << ", Dl " << s.Dl << ", Dv " << s.Dv;
    EXPECT_GT(s.Dl, s.Dv) << call;
    EXPECT_TRUE(fractions(s.x) && fractions(s.y)) << call;
}

void checkFlash(const Flash& f, const std::string& call) {
    if (f.ierr != 0) {
        EXPECT_TRUE(zeroPadded(f.herr) && !str(f.herr).empty()) << call;
        EXPECT_TRUE(allZero({f.D, f.Dl, f.Dv, f.q, f.e, f.h, f.s, f.cv, f.cp, f.w})) << call;
        return;
    }
    EXPECT_TRUE(positive({f.D, f.Dl, f.Dv}) && finite({f.e, f.h, f.s}))
        << call << ": D " << f.D << ", Dl " << f.Dl << ", Dv " << f.Dv << ", e " << f.e << ", h " << f.h
        << ", s " << f.s;
    EXPECT_TRUE(fractions(f.x) && fractions(f.y)) << call;
    if (f.q == -998 || f.q == 998 || f.q == 999) {
        EXPECT_TRUE(f.D == f.Dl && f.D == f.Dv) << call;
        EXPECT_TRUE(positive({f.cv, f.cp, f.w})) << call << ": cv " << f.cv << ", cp " << f.cp << ", w " << f.w;
        EXPECT_EQ(f.x, f.y) << call;
    } else {
        EXPECT_TRUE(f.q >= 0 && f.q <= 1) << call << ": q " << f.q;
        EXPECT_TRUE(f.Dv <= f.D && f.D <= f.Dl) << call << ": D " << f.D << ", Dl " << f.Dl << ", Dv " << f.Dv;
        EXPECT_TRUE(f.cv == kUndefined && f.cp == kUndefined && f.w == kUndefined) << call;
    }
}

// Processor time of this thread, so that other processes on the machine do
// not count.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Slowest {
    double seconds = 0;
    std::string call;
};

class RandomCalls : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(library.loaded()) << library.error(); }

    // Selects the parameter's fluid or blend; its composition in own.
    void select() {
        const std::string file = GetParam();
        own = kPureFluid;
        const bool blend = file.find(".MIX") != std::string::npos;
        ASSERT_EQ(blend ? library.setMixture(file, own) : library.setFluid(file), 0);
    }

    template <typename Call>
    auto timed(const std::string& description, Call&& call) {
        const double start = threadSeconds();
        auto result = call();
        const double seconds = threadSeconds() - start;
        if (seconds > slowest.seconds) slowest = {seconds, description};
        return result;
    }

    PropertyLibrary library{REFPROP_LIBRARY};
    Composition own{};
    Slowest slowest;
    int answered = 0;  // calls with error code 0
};

TEST_P(RandomCalls, EveryAnswerWithoutErrorIsAState) {
    ASSERT_NO_FATAL_FAILURE(select());
    Inputs in(20240917);
    for (int call = 0; call < CALLS_PER_FLUID && !HasFailure(); ++call) {
        const double T = in.temperature();
        const Composition z = in.composition(own);
        const int kph = in.phaseFlag();
        const std::string sattCall = describe("SATTdll", T, "kph", kph);
        const Saturation s = timed(sattCall, [&] { return library.saturation(T, kph, z); });
        checkSaturation(s, kph, sattCall + " " + str(s.herr));
        answered += s.ierr == 0;

        const double p = in.pressure(s.p);
        const std::string flashCall = describe("TPFLSHdll", T, "p", p);
        const Flash f = timed(flashCall, [&] { return library.flash(T, p, z); });
        checkFlash(f, flashCall + " " + str(f.herr));
        answered += f.ierr == 0;

        const double M = library.molarMass(z);
        EXPECT_TRUE(std::isfinite(M) && M >= 0) << "WMOLdll: " << M;

        if (in.chance() < 0.002) {
            // A refused name leaves nothing selected until the fluid is chosen again.
            Composition none{};
            EXPECT_EQ(library.setMixture("NOPE.MIX", none), 101);
            EXPECT_EQ(library.flash(T, p, z).ierr, 102);
            ASSERT_NO_FATAL_FAILURE(select());
        }
    }
    std::printf("%s: %d of %d calls answered; the slowest took %.3f ms: %s\n", GetParam(), answered,
                2 * CALLS_PER_FLUID, slowest.seconds * 1e3, slowest.call.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    FluidsAndBlends, RandomCalls,
    ::testing::Values("R22.fld", "R134A.fld", "R404A.PPF", "R410A.PPF", "R407C.PPF", "R32.FLD",
                      "PROPANE.FLD", "R125.FLD", "R143A.FLD", "R1234YF.FLD", "R1234ZE.FLD", "R454B.MIX",
                      "R454C.MIX", "R513A.MIX", "R448A.MIX", "R449A.MIX"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        return name.substr(0, name.find('.'));
    });

}  // namespace
