// librefprop.so called through dlopen exactly as the program calls it.
#include <gtest/gtest.h>

#include "tests/support/property_library.h"

namespace {

using namespace property_library;

// Fixture for these tests: each test gets its own PropertyLibrary opened from REFPROP_LIBRARY, so
// no fluid selection carries over from one test to the next.
class Library : public ::testing::Test {
protected:
    // The assertion in SetUp ends the test before its body runs, reporting the library's load
    // error, so nothing calls into a library that failed to open.
    void SetUp() override { ASSERT_TRUE(library.loaded()) << library.error(); }

    PropertyLibrary library{REFPROP_LIBRARY};
};

TEST_F(Library, EveryFluidFileGivesTheIirLiquidBesideSaturation) {
    // The program's saturated-liquid enthalpy: SATTdll for P, then TPFLSHdll
    // 1 mK below. At 0 °C that is the IIR reference, 200 J/g.
    const char* files[] = {"R22.fld",       "R134A.fld", "R404A.PPF", "R410A.PPF",
                           "R407C.PPF",     "R32.FLD",   "PROPANE.FLD", "r125",
                           "R143A",         "R1234YF",   "R1234ZE",   "/usr/share/fluids/r32.fld"};
    // Names with and without an extension, in either case, and an absolute path must all select a
    // fluid.
    for (const char* file : files) {
        // One test covers twelve files, so each failure is labelled with the file that caused it.
        SCOPED_TRACE(file);
        ASSERT_EQ(library.setFluid(file), 0);
        const Saturation sat = library.saturation(273.15, 1);
        ASSERT_EQ(sat.ierr, 0);
        EXPECT_GT(sat.p, 100);
        // One millikelvin below saturation at the saturation pressure, the state is single-phase
        // liquid: both phase densities equal the bulk density and the quality is negative.
        const Flash liquid = library.flash(273.15 - 0.001, sat.p);
        ASSERT_EQ(liquid.ierr, 0);
        EXPECT_NEAR(liquid.h / library.molarMass(), 200.0, 0.01);
        EXPECT_EQ(liquid.Dl, liquid.D);
        EXPECT_EQ(liquid.Dv, liquid.D);
        EXPECT_LT(liquid.q, 0);
        // One millikelvin above the vapour-side saturation pressure, the state is superheated, so
        // the quality is above 1.
        const Flash vapour = library.flash(273.15 + 0.001, library.saturation(273.15, 2).p);
        ASSERT_EQ(vapour.ierr, 0);
        EXPECT_GT(vapour.q, 1);
        EXPECT_LT(vapour.Dv, sat.Dl / 10);
        // The enthalpy difference is in the library's molar units because it is not divided by
        // molarMass.
        EXPECT_GT(vapour.h - liquid.h, 5000);
    }
}

TEST_F(Library, PseudoPureBubbleAndDewPointsDiffer) {
    ASSERT_EQ(library.setFluid("R407C.PPF"), 0);
    const Saturation bubble = library.saturation(263.15, 1), dew = library.saturation(263.15, 2);
    ASSERT_EQ(bubble.ierr, 0);
    ASSERT_EQ(dew.ierr, 0);
    // At 263.15 K the liquid-side pressure must exceed the vapour-side one by more than 10 %.
    EXPECT_GT(bubble.p, 1.1 * dew.p);
    // Between the two pressures the blend is inside its glide.
    const Flash inside = library.flash(263.15, 0.5 * (bubble.p + dew.p));
    ASSERT_EQ(inside.ierr, 0);
    EXPECT_GT(inside.q, 0);
    EXPECT_LT(inside.q, 1);
    // In two phases the bulk density lies between the vapour and liquid densities.
    EXPECT_GT(inside.Dl, inside.D);
    EXPECT_LT(inside.Dv, inside.D);
}

TEST_F(Library, SetupSelectsTheFirstFluidFile) {
    Text herr{};
    // setup takes '|'-separated file names and a Text buffer for its message; the check is that
    // the call succeeds and reports the single molar mass 72.5854.
    EXPECT_EQ(library.setup("R410A.PPF|R32.FLD", herr), 0);
    EXPECT_NEAR(library.molarMass(), 72.5854, 1e-4);
}

TEST_F(Library, BadInputsGiveErrorCodesAndZeroPaddedMessages) {
    // No fluid has been selected yet in this fresh fixture, so a flash here must fail.
    EXPECT_NE(library.flash(300, 100).ierr, 0);
    EXPECT_NE(library.setFluid("R999.FLD"), 0);
    EXPECT_NE(library.setFluid(""), 0);
    ASSERT_EQ(library.setFluid("R22.fld"), 0);
    // Two out-of-range temperatures and phase flag 3 must each fail with a non-empty message that
    // is zero-padded to the end of its buffer.
    for (const Saturation& s : {library.saturation(400, 1), library.saturation(100, 1),
                                library.saturation(273.15, 3)}) {
        EXPECT_NE(s.ierr, 0);
        EXPECT_GT(str(s.herr).size(), 0u);
        EXPECT_TRUE(zeroPadded(s.herr));
    }
    // Negative pressure, zero pressure and a negative temperature must each be refused.
    for (const Flash& f : {library.flash(300, -10), library.flash(300, 0), library.flash(-5, 100)}) {
        EXPECT_NE(f.ierr, 0);
        EXPECT_TRUE(zeroPadded(f.herr));
    }
    // A good call afterwards clears the error.
    EXPECT_EQ(library.flash(300, 100).ierr, 0);
}

TEST_F(Library, UnknownMixtureIsAnError) {
    Composition z;
    z.fill(0.5);
    // An unknown mixture fails and also zeroes the composition that was passed in, here filled
    // with 0.5.
    EXPECT_NE(library.setMixture("R999A.MIX", z), 0);
    for (double x : z) EXPECT_EQ(x, 0);
}

// A refused fluid or mixture name leaves no fluid selected: nothing answers
// quietly for the fluid chosen before.
TEST_F(Library, RefusedNameDeselectsThePreviousFluid) {
    ASSERT_EQ(library.setFluid("R134A.fld"), 0);
    EXPECT_NE(library.setFluid("NOPE.fld"), 0);
    // After a refused name, a saturation call fails instead of answering for the R134A selected
    // before.
    EXPECT_NE(library.saturation(273.15, 1).ierr, 0);

    ASSERT_EQ(library.setFluid("R22.fld"), 0);
    Composition z{};
    EXPECT_NE(library.setMixture("R999A.MIX", z), 0);
    EXPECT_NE(library.saturation(273.15, 1).ierr, 0);
}

TEST_F(Library, VersionTextFitsItsBuffer) {
    const std::string v = library.version();
    EXPECT_GT(v.size(), 0u);
    // The version text is non-empty and shorter than 1000 characters.
    EXPECT_LT(v.size(), 1000u);
}

}  // namespace
