// The built property library through dlopen, as the program calls it for a
// blend: SETMIXTUREdll with a 255-byte file name, then SATTdll and TPFLSHdll
// with the composition SETMIXTUREdll returned; errors as codes and texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/property_library.h"

namespace {

using namespace property_library;

class BlendLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library.loaded()) << library.error(); }

    int select(const std::string& file) { return library.setMixture(file, z); }

    PropertyLibrary library{REFPROP_LIBRARY};
    Composition z{};
};

TEST_F(BlendLibrary, MixtureFilesAreFoundByNameInAnyCaseAndDirectory) {
    const std::pair<const char*, int> kFiles[] = {
        {"R454B.MIX", 2},
        {"r454c.mix", 2},
        {"C://Windows//VELTA_Selection_refprop/R513A.MIX", 2},
        {"C:\\refprop\\R448A.MIX", 5},
        {"/opt/compsel/refprop/R449a.Mix", 4},
    };
    for (const auto& [file, components] : kFiles) {
        SCOPED_TRACE(file);
        ASSERT_EQ(select(file), 0);
        double sum = 0;
        for (size_t i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i] > 0, static_cast<int>(i) < components);
            sum += z[i];
        }
        EXPECT_NEAR(sum, 1, 1e-12);
    }
}

TEST_F(BlendLibrary, UnknownFileIsAnErrorAndSelectsNothing) {
    ASSERT_EQ(select("R454B.MIX"), 0);
    const Composition blend = z;
    z.fill(7);
    EXPECT_EQ(select("R999A.MIX"), 101);
    EXPECT_EQ(z, Composition{});
    const Saturation s = library.saturation(270, 1, blend);
    EXPECT_EQ(s.ierr, 102);
    EXPECT_EQ(str(s.herr), "[SATTdll error 102] no fluid selected");
}

TEST_F(BlendLibrary, BlendsAnswerTheConditionCorrectionsCalls) {
    for (const char* file : {"R454C.MIX", "R454B.MIX", "R513A.MIX", "R448A.MIX", "R449A.MIX"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(select(file), 0);
        const double Te = 268.15;
        const Saturation bubble = library.saturation(Te, 1, z), dew = library.saturation(Te, 2, z);
        ASSERT_EQ(bubble.ierr, 0);
        ASSERT_EQ(dew.ierr, 0);
        EXPECT_LE(dew.p, bubble.p);

        const Flash suction = library.flash(Te + 11.1, bubble.p, z);
        ASSERT_EQ(suction.ierr, 0);
        EXPECT_EQ(suction.Dv, suction.D);
        const Flash liquid = library.flash(Te - 0.001, bubble.p, z);
        ASSERT_EQ(liquid.ierr, 0);
        EXPECT_EQ(liquid.Dl, liquid.D);
        EXPECT_GT(liquid.D, 10 * suction.D);
        EXPECT_GT(suction.h, liquid.h + 10000);
    }
}

// The calls of the condition correction for a blend with a 7 K glide:
// saturation pressure at Te, the wet suction 3 K above at that pressure, the
// superheated suction, the saturated vapour and the liquid 0.001 K below
// its bubble temperature.
TEST_F(BlendLibrary, TheConditionCorrectionSequenceThroughTheGlide) {
    ASSERT_EQ(select("R454C.MIX"), 0);
    const double Te = 263.15;
    const Saturation bubble = library.saturation(Te, 1, z), dew = library.saturation(Te, 2, z);
    ASSERT_EQ(bubble.ierr, 0) << str(bubble.herr);
    ASSERT_EQ(dew.ierr, 0) << str(dew.herr);
    EXPECT_EQ(bubble.x, z);
    EXPECT_EQ(dew.y, z);
    EXPECT_GT(bubble.p, dew.p * 1.2);
    EXPECT_TRUE(str(bubble.herr).empty());

    const Flash wet = library.flash(Te + 3, bubble.p, z);
    ASSERT_EQ(wet.ierr, 0) << str(wet.herr);
    EXPECT_GT(wet.q, 0);
    EXPECT_LT(wet.q, 1);
    EXPECT_EQ(wet.cp, -9999990);

    const Flash superheated = library.flash(Te + 11.1, bubble.p, z);
    ASSERT_EQ(superheated.ierr, 0);
    EXPECT_EQ(superheated.q, 998);
    EXPECT_EQ(superheated.Dv, superheated.D);
    EXPECT_GT(superheated.h, wet.h);

    const Flash vapour = library.flash(Te + 0.001, dew.p, z);
    ASSERT_EQ(vapour.ierr, 0);
    EXPECT_EQ(vapour.q, 998);
    EXPECT_NEAR(vapour.Dv, dew.Dv, 1e-4 * dew.Dv);

    const Flash liquid = library.flash(Te - 0.001, bubble.p, z);
    ASSERT_EQ(liquid.ierr, 0);
    EXPECT_EQ(liquid.q, -998);
    EXPECT_EQ(liquid.Dl, liquid.D);
    EXPECT_NEAR(liquid.Dl, bubble.Dl, 1e-4 * bubble.Dl);
    EXPECT_LT(liquid.h, wet.h);
}

TEST_F(BlendLibrary, FailuresAreCodesAndTexts) {
    ASSERT_EQ(select("R448A.MIX"), 0);
    const Saturation hot = library.saturation(500, 1, z);  // far above the critical region
    EXPECT_EQ(hot.ierr, 1);
    EXPECT_EQ(str(hot.herr).rfind("[SATTdll error 1] ", 0), 0u) << str(hot.herr);
    EXPECT_EQ(hot.p, 0);
    const Saturation critical = library.saturation(273.15 + 84, 2, z);  // just above the critical point
    EXPECT_EQ(critical.ierr, 1);
    EXPECT_EQ(critical.Dv, 0);

    EXPECT_EQ(library.saturation(270, 3, z).ierr, 2);
    EXPECT_EQ(library.saturation(-5, 1, z).ierr, 1);
    Composition wrong = z;
    wrong[0] += 0.1;
    EXPECT_EQ(library.saturation(270, 1, wrong).ierr, 1);

    const Flash negative = library.flash(270, -1, z);
    EXPECT_EQ(negative.ierr, 1);
    EXPECT_EQ(str(negative.herr), "[TPFLSHdll error 1] temperature and pressure must be positive");
    EXPECT_EQ(negative.h, 0);
}

// Below the highest triple point of its components a blend has no state:
// its components' equations end there.
TEST_F(BlendLibrary, NoStateBelowTheComponentsTriplePoints) {
    for (const char* file : {"R454C.MIX", "R454B.MIX", "R513A.MIX", "R448A.MIX", "R449A.MIX"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(select(file), 0);
        for (double T : {40.0, 100.0}) {
            EXPECT_EQ(library.saturation(T, 1, z).ierr, 1);
            EXPECT_EQ(library.saturation(T, 2, z).ierr, 1);
            EXPECT_EQ(library.flash(T, 100, z).ierr, 1);
        }
        EXPECT_EQ(library.flash(300, 1e-321, z).ierr, 1);
    }
}

}  // namespace
