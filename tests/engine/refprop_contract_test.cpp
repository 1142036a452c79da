// librefprop.so called through dlopen exactly as the program calls it:
// 255-byte zero-padded name buffers, lengths by value, 20-entry compositions.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using SETUPdll_t = void (*)(int*, char*, char*, char*, int*, char*, long, long, long, long);
using SETPATHdll_t = void (*)(char*, long);
using SETFLUIDSdll_t = void (*)(char*, int*, long);
using SETMIXTUREdll_t = void (*)(char*, double*, int*, long);
using SATTdll_t = void (*)(double*, double*, int*, double*, double*, double*, double*, double*, int*,
                           char*, long);
using TPFLSHdll_t = void (*)(double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, int*,
                             char*, long);
using WMOLdll_t = void (*)(double*, double*);
using RPVersion_t = void (*)(char*, long);

constexpr long kLength = 255;
using Buffer = std::array<char, kLength>;
using Composition = std::array<double, 20>;

Buffer buffer(const std::string& text) {
    Buffer b{};
    std::memcpy(b.data(), text.data(), text.size());
    return b;
}

// A zero-padded buffer: text, then only zero bytes.
bool zeroPadded(const Buffer& b) {
    const size_t n = strnlen(b.data(), b.size());
    for (size_t i = n; i < b.size(); ++i)
        if (b[i] != 0) return false;
    return n < b.size();
}

struct Saturation {
    int ierr;
    double p, rhoL, rhoV;
    Buffer herr;
};

struct Flash {
    int ierr;
    double D, Dl, Dv, q, h, cp;
    Buffer herr;
};

class Library : public ::testing::Test {
protected:
    void SetUp() override {
        handle = dlopen(REFPROP_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        setup = symbol<SETUPdll_t>("SETUPdll");
        setpath = symbol<SETPATHdll_t>("SETPATHdll");
        setfluids = symbol<SETFLUIDSdll_t>("SETFLUIDSdll");
        setmixture = symbol<SETMIXTUREdll_t>("SETMIXTUREdll");
        satt = symbol<SATTdll_t>("SATTdll");
        tpflsh = symbol<TPFLSHdll_t>("TPFLSHdll");
        wmol = symbol<WMOLdll_t>("WMOLdll");
        version = symbol<RPVersion_t>("RPVersion");
    }
    void TearDown() override {
        if (handle) EXPECT_EQ(dlclose(handle), 0);
    }

    template <typename F>
    F symbol(const char* name) {
        auto f = reinterpret_cast<F>(dlsym(handle, name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    int setFluid(const std::string& file) {
        Buffer path = buffer("/opt/refprop"), name = buffer(file);
        setpath(path.data(), kLength);
        int ierr = 0;
        setfluids(name.data(), &ierr, kLength);
        return ierr;
    }

    Saturation saturation(double T, int kph) {
        Saturation s{};
        Composition z{1.0}, x{}, y{};
        satt(&T, z.data(), &kph, &s.p, &s.rhoL, &s.rhoV, x.data(), y.data(), &s.ierr, s.herr.data(),
             kLength);
        return s;
    }

    Flash flash(double T, double p) {
        Flash f{};
        Composition z{1.0}, x{}, y{};
        double e, s, cv, w;
        tpflsh(&T, &p, z.data(), &f.D, &f.Dl, &f.Dv, x.data(), y.data(), &f.q, &e, &f.h, &s, &cv,
               &f.cp, &w, &f.ierr, f.herr.data(), kLength);
        return f;
    }

    double molarMass() {
        Composition z{1.0};
        double wmm = 0;
        wmol(z.data(), &wmm);
        return wmm;
    }

    void* handle = nullptr;
    SETUPdll_t setup = nullptr;
    SETPATHdll_t setpath = nullptr;
    SETFLUIDSdll_t setfluids = nullptr;
    SETMIXTUREdll_t setmixture = nullptr;
    SATTdll_t satt = nullptr;
    TPFLSHdll_t tpflsh = nullptr;
    WMOLdll_t wmol = nullptr;
    RPVersion_t version = nullptr;
};

TEST_F(Library, EveryFluidFileGivesTheIirLiquidBesideSaturation) {
    // The program's saturated-liquid enthalpy: SATTdll for P, then TPFLSHdll
    // 1 mK below. At 0 °C that is the IIR reference, 200 J/g.
    const char* files[] = {"R22.fld",       "R134A.fld", "R404A.PPF", "R410A.PPF",
                           "R407C.PPF",     "R32.FLD",   "PROPANE.FLD", "r125",
                           "R143A",         "R1234YF",   "R1234ZE",   "/usr/share/fluids/r32.fld"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ASSERT_EQ(setFluid(file), 0);
        const Saturation sat = saturation(273.15, 1);
        ASSERT_EQ(sat.ierr, 0);
        EXPECT_GT(sat.p, 100);
        const Flash liquid = flash(273.15 - 0.001, sat.p);
        ASSERT_EQ(liquid.ierr, 0);
        EXPECT_NEAR(liquid.h / molarMass(), 200.0, 0.01);
        EXPECT_EQ(liquid.Dl, liquid.D);
        EXPECT_EQ(liquid.Dv, liquid.D);
        EXPECT_LT(liquid.q, 0);
        const Flash vapour = flash(273.15 + 0.001, saturation(273.15, 2).p);
        ASSERT_EQ(vapour.ierr, 0);
        EXPECT_GT(vapour.q, 1);
        EXPECT_LT(vapour.Dv, sat.rhoL / 10);
        EXPECT_GT(vapour.h - liquid.h, 5000);
    }
}

TEST_F(Library, PseudoPureBubbleAndDewPointsDiffer) {
    ASSERT_EQ(setFluid("R407C.PPF"), 0);
    const Saturation bubble = saturation(263.15, 1), dew = saturation(263.15, 2);
    ASSERT_EQ(bubble.ierr, 0);
    ASSERT_EQ(dew.ierr, 0);
    EXPECT_GT(bubble.p, 1.1 * dew.p);
    // Between the two pressures the blend is inside its glide.
    const Flash inside = flash(263.15, 0.5 * (bubble.p + dew.p));
    ASSERT_EQ(inside.ierr, 0);
    EXPECT_GT(inside.q, 0);
    EXPECT_LT(inside.q, 1);
    EXPECT_GT(inside.Dl, inside.D);
    EXPECT_LT(inside.Dv, inside.D);
}

TEST_F(Library, SetupSelectsTheFirstFluidFile) {
    Buffer files = buffer("R410A.PPF|R32.FLD"), mix = buffer("HMX.BNC"), ref = buffer("DEF"), herr{};
    int nc = 1, ierr = -1;
    setup(&nc, files.data(), mix.data(), ref.data(), &ierr, herr.data(), kLength, kLength, 3, kLength);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(molarMass(), 72.5854, 1e-4);
}

TEST_F(Library, BadInputsGiveErrorCodesAndZeroPaddedMessages) {
    Flash beforeFluid = flash(300, 100);
    EXPECT_NE(beforeFluid.ierr, 0);
    EXPECT_NE(setFluid("R999.FLD"), 0);
    EXPECT_NE(setFluid(""), 0);
    ASSERT_EQ(setFluid("R22.fld"), 0);
    for (const Saturation& s : {saturation(400, 1), saturation(100, 1), saturation(273.15, 3)}) {
        EXPECT_NE(s.ierr, 0);
        EXPECT_GT(strnlen(s.herr.data(), kLength), 0u);
        EXPECT_TRUE(zeroPadded(s.herr));
    }
    for (const Flash& f : {flash(300, -10), flash(300, 0), flash(-5, 100)}) {
        EXPECT_NE(f.ierr, 0);
        EXPECT_TRUE(zeroPadded(f.herr));
    }
    // A good call afterwards clears the error.
    EXPECT_EQ(flash(300, 100).ierr, 0);
}

TEST_F(Library, UnknownMixtureIsAnError) {
    Buffer name = buffer("R999A.MIX");
    Composition z;
    z.fill(0.5);
    int ierr = 0;
    setmixture(name.data(), z.data(), &ierr, kLength);
    EXPECT_NE(ierr, 0);
    for (double x : z) EXPECT_EQ(x, 0);
}

// A refused fluid or mixture name leaves no fluid selected: nothing answers
// quietly for the fluid chosen before.
TEST_F(Library, RefusedNameDeselectsThePreviousFluid) {
    ASSERT_EQ(setFluid("R134A.fld"), 0);
    EXPECT_NE(setFluid("NOPE.fld"), 0);
    EXPECT_NE(saturation(273.15, 1).ierr, 0);

    ASSERT_EQ(setFluid("R22.fld"), 0);
    Buffer name = buffer("R999A.MIX");
    Composition z{};
    int ierr = 0;
    setmixture(name.data(), z.data(), &ierr, kLength);
    EXPECT_NE(ierr, 0);
    EXPECT_NE(saturation(273.15, 1).ierr, 0);
}

TEST_F(Library, VersionTextFitsItsBuffer) {
    std::array<char, 1000> v{};
    version(v.data(), 1000);
    EXPECT_GT(strnlen(v.data(), v.size()), 0u);
    EXPECT_LT(strnlen(v.data(), v.size()), v.size());
}

}  // namespace
