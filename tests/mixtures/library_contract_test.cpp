// The built property library through dlopen, as the program calls it for a
// blend: SETPATHdll, SETMIXTUREdll with a 255-byte file name, then SATTdll and
// TPFLSHdll with the composition SETMIXTUREdll returned.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using SetPath = void (*)(char*, long);
using SetMixture = void (*)(char*, double*, int*, long);
using Satt = void (*)(double*, double*, int*, double*, double*, double*, double*, double*, int*, char*,
                      long);
using Tpflsh = void (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, int*, char*, long);

class BlendLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = dlopen((std::string(LIBRARY_DIR) + "/librefprop.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        setPath_ = reinterpret_cast<SetPath>(dlsym(handle_, "SETPATHdll"));
        setMixture_ = reinterpret_cast<SetMixture>(dlsym(handle_, "SETMIXTUREdll"));
        satt_ = reinterpret_cast<Satt>(dlsym(handle_, "SATTdll"));
        tpflsh_ = reinterpret_cast<Tpflsh>(dlsym(handle_, "TPFLSHdll"));
        ASSERT_TRUE(setPath_ && setMixture_ && satt_ && tpflsh_);
        char path[255] = {};
        std::strncpy(path, LIBRARY_DIR, sizeof path - 1);
        setPath_(path, 255);
    }
    void TearDown() override {
        if (handle_) dlclose(handle_);
    }

    int setMixture(const char* file) {
        char name[255] = {};
        std::strncpy(name, file, sizeof name - 1);
        int ierr = -1;
        setMixture_(name, z_, &ierr, 255);
        return ierr;
    }
    double satPressure(double T, int kph, int& ierr) {
        double p = 0, Dl = 0, Dv = 0, x[20], y[20];
        char herr[255];
        satt_(&T, z_, &kph, &p, &Dl, &Dv, x, y, &ierr, herr, 255);
        return p;
    }
    struct Flash {
        int ierr;
        double D, Dl, Dv, q, h;
    };
    Flash tpflsh(double T, double p) {
        Flash f{};
        double x[20], y[20], e, s, cv, cp, w;
        char herr[255];
        tpflsh_(&T, &p, z_, &f.D, &f.Dl, &f.Dv, x, y, &f.q, &e, &f.h, &s, &cv, &cp, &w, &f.ierr, herr, 255);
        return f;
    }

    void* handle_ = nullptr;
    SetPath setPath_ = nullptr;
    SetMixture setMixture_ = nullptr;
    Satt satt_ = nullptr;
    Tpflsh tpflsh_ = nullptr;
    double z_[20] = {};
};

TEST_F(BlendLibrary, BlendsAnswerTheConditionCorrectionsCalls) {
    for (const char* file : {"R454C.MIX", "R454B.MIX", "R513A.MIX", "R448A.MIX", "R449A.MIX"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(setMixture(file), 0);
        int ierr = -1;
        const double Te = 268.15, pe = satPressure(Te, 1, ierr);
        ASSERT_EQ(ierr, 0);
        const double pDew = satPressure(Te, 2, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_LE(pDew, pe);

        const Flash suction = tpflsh(Te + 11.1, pe);
        ASSERT_EQ(suction.ierr, 0);
        EXPECT_EQ(suction.Dv, suction.D);
        const Flash liquid = tpflsh(Te - 0.001, pe);
        ASSERT_EQ(liquid.ierr, 0);
        EXPECT_EQ(liquid.Dl, liquid.D);
        EXPECT_GT(liquid.D, 10 * suction.D);
        EXPECT_GT(suction.h, liquid.h + 10000);
    }
}

}  // namespace
