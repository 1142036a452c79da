// The property library's blend calls in their exported form: selecting a
// blend by its mixture file, the condition correction's sequence of
// saturation and flash calls, and errors as codes and texts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "thermo/engine/mixture_calls.h"

namespace thermo::engine {
namespace {

using Array = std::array<double, kCompositionSize>;
constexpr long kTextLength = 255;

// Selects a mixture file through a zero-padded 255-byte buffer.
int select(const std::string& file, Array& z) {
    char buffer[255] = {};
    file.copy(buffer, sizeof buffer - 1);
    int ierr = -1;
    setMixture(buffer, sizeof buffer, z.data(), &ierr);
    return ierr;
}

struct Saturation {
    int ierr;
    double p, Dl, Dv;
    Array x, y;
    std::string herr;
};

Saturation satt(double T, const Array& z, int kph) {
    Saturation s{};
    char herr[kTextLength];
    mixtureSaturationT(&T, z.data(), &kph, &s.p, &s.Dl, &s.Dv, s.x.data(), s.y.data(), &s.ierr, herr,
                       kTextLength);
    s.herr = herr;
    return s;
}

struct Flash {
    int ierr;
    double D, Dl, Dv, q, e, h, s, cv, cp, w;
    Array x, y;
    std::string herr;
};

Flash tpflsh(double T, double p, const Array& z) {
    Flash f{};
    char herr[kTextLength];
    mixtureFlashTP(&T, &p, z.data(), &f.D, &f.Dl, &f.Dv, f.x.data(), f.y.data(), &f.q, &f.e, &f.h, &f.s,
                   &f.cv, &f.cp, &f.w, &f.ierr, herr, kTextLength);
    f.herr = herr;
    return f;
}

TEST(MixtureCalls, MixtureFilesAreFoundByNameInAnyCaseAndDirectory) {
    const std::pair<const char*, int> kFiles[] = {
        {"R454B.MIX", 2},
        {"r454c.mix", 2},
        {"C://Windows//VELTA_Selection_refprop/R513A.MIX", 2},
        {"C:\\refprop\\R448A.MIX", 5},
        {"/opt/compsel/refprop/R449a.Mix", 4},
    };
    for (const auto& [file, components] : kFiles) {
        SCOPED_TRACE(file);
        Array z{};
        ASSERT_EQ(select(file, z), 0);
        EXPECT_EQ(mixtureComponents(), components);
        double sum = 0;
        for (int i = 0; i < kCompositionSize; ++i) {
            EXPECT_EQ(z[i] > 0, i < components);
            sum += z[i];
        }
        EXPECT_NEAR(sum, 1, 1e-12);
    }
}

TEST(MixtureCalls, UnknownFileIsAnErrorAndSelectsNothing) {
    Array z{};
    ASSERT_EQ(select("R454B.MIX", z), 0);
    Array none{};
    none.fill(7);
    EXPECT_EQ(select("R999A.MIX", none), 101);
    EXPECT_EQ(none, Array{});
    EXPECT_EQ(mixtureComponents(), 0);
    const Saturation s = satt(270, z, 1);
    EXPECT_EQ(s.ierr, 102);
    EXPECT_EQ(s.herr, "[SATTdll error 102] no mixture selected");
}

// The calls of the condition correction for a blend with a 7 K glide:
// saturation pressure at Te, the wet suction 3 K above at that pressure, the
// superheated suction, the saturated vapour and the liquid 0.001 K below
// its bubble temperature.
TEST(MixtureCalls, TheConditionCorrectionSequence) {
    Array z{};
    ASSERT_EQ(select("R454C.MIX", z), 0);
    const double Te = 263.15;
    const Saturation bubble = satt(Te, z, 1), dew = satt(Te, z, 2);
    ASSERT_EQ(bubble.ierr, 0) << bubble.herr;
    ASSERT_EQ(dew.ierr, 0) << dew.herr;
    EXPECT_EQ(bubble.x, z);
    EXPECT_EQ(dew.y, z);
    EXPECT_GT(bubble.p, dew.p * 1.2);
    EXPECT_TRUE(bubble.herr.empty());

    const Flash wet = tpflsh(Te + 3, bubble.p, z);
    ASSERT_EQ(wet.ierr, 0) << wet.herr;
    EXPECT_GT(wet.q, 0);
    EXPECT_LT(wet.q, 1);
    EXPECT_EQ(wet.cp, -9999990);

    const Flash superheated = tpflsh(Te + 11.1, bubble.p, z);
    ASSERT_EQ(superheated.ierr, 0);
    EXPECT_EQ(superheated.q, 998);
    EXPECT_EQ(superheated.Dv, superheated.D);
    EXPECT_GT(superheated.h, wet.h);

    const Flash vapour = tpflsh(Te + 0.001, dew.p, z);
    ASSERT_EQ(vapour.ierr, 0);
    EXPECT_EQ(vapour.q, 998);
    EXPECT_NEAR(vapour.Dv, dew.Dv, 1e-4 * dew.Dv);

    const Flash liquid = tpflsh(Te - 0.001, bubble.p, z);
    ASSERT_EQ(liquid.ierr, 0);
    EXPECT_EQ(liquid.q, -998);
    EXPECT_EQ(liquid.Dl, liquid.D);
    EXPECT_NEAR(liquid.Dl, bubble.Dl, 1e-4 * bubble.Dl);
    EXPECT_LT(liquid.h, wet.h);
}

TEST(MixtureCalls, FailuresAreCodesAndTexts) {
    Array z{};
    ASSERT_EQ(select("R448A.MIX", z), 0);
    const Saturation hot = satt(500, z, 1);  // far above the critical region
    EXPECT_EQ(hot.ierr, 1);
    EXPECT_EQ(hot.herr.rfind("[SATTdll error 1] ", 0), 0u) << hot.herr;
    EXPECT_EQ(hot.p, 0);
    const Saturation critical = satt(273.15 + 84, z, 2);  // just above the critical point
    EXPECT_EQ(critical.ierr, 1);
    EXPECT_EQ(critical.Dv, 0);

    EXPECT_EQ(satt(270, z, 3).ierr, 2);
    EXPECT_EQ(satt(-5, z, 1).ierr, 1);
    Array wrong = z;
    wrong[0] += 0.1;
    EXPECT_EQ(satt(270, wrong, 1).ierr, 1);

    const Flash negative = tpflsh(270, -1, z);
    EXPECT_EQ(negative.ierr, 1);
    EXPECT_EQ(negative.herr, "[TPFLSHdll error 1] pressure out of range");
    EXPECT_EQ(negative.h, 0);
}

}  // namespace
}  // namespace thermo::engine
