// A stand-in for the property library, built by the tests in three forms:
// exports spelt exactly, exports spelt lower case with a trailing underscore
// (FAKE_UNDERSCORE), and a broken one without its setup routine
// (FAKE_NO_SETUP), and one that sets every fluid and then answers every
// property call with an error (FAKE_CALLS_FAIL). Its pure fluid has simple
// closed-form properties:
//   saturation pressure  P = 100 kPa · exp(0.05 · (T − 273.15 K))
//   liquid               D = 12 mol/L, h = 100 · (T − 273.15) J/mol
//   vapour (ideal gas)   D = P / (R·T),  h = 20000 + 60 · (T − 273.15) J/mol
// Every mixture file is refused, and the molar mass is 100 g/mol.

#include <cmath>
#include <cstring>

#ifdef FAKE_UNDERSCORE
#define EXPORT(exact, lower) lower##_
#else
#define EXPORT(exact, lower) exact
#endif

#ifndef FAKE_CALLS_FAIL
namespace {

constexpr double kGasConstant = 8.314462618;  // J/(mol·K)

double saturationPressure(double t) { return 100.0 * std::exp(0.05 * (t - 273.15)); }
double saturationTemperature(double p) { return 273.15 + std::log(p / 100.0) / 0.05; }
double vapourDensity(double t, double p) { return p / (kGasConstant * t); }

}  // namespace
#endif

extern "C" {

#ifndef FAKE_NO_SETUP
void EXPORT(SETUPdll, setupdll)(int*, char*, char*, char*, int* ierr, char*, long, long, long,
                                long)
{
    *ierr = 0;
}
#endif

void EXPORT(RPVersion, rpversion)(char* v, long length)
{
    std::strncpy(v, "fake 1.0", static_cast<std::size_t>(length));
}

void EXPORT(SETPATHdll, setpathdll)(char*, long) {}

void EXPORT(SETFLUIDSdll, setfluidsdll)(char*, int* ierr, long) { *ierr = 0; }

void EXPORT(SETMIXTUREdll, setmixturedll)(char*, double* z, int* ierr, long)
{
    std::memset(z, 0, 20 * sizeof(double));
    *ierr = 101;
}

#ifdef FAKE_CALLS_FAIL
void EXPORT(SATTdll, sattdll)(double*, double*, int*, double* p, double*, double*, double*, double*, int* ierr, char*,
                              long)
{
    *p = NAN;
    *ierr = 1;
}

void EXPORT(TPFLSHdll, tpflshdll)(double*, double*, double*, double* d, double*, double*, double*, double*, double*,
                                  double*, double*, double*, double*, double*, double*, int* ierr, char*, long)
{
    *d = NAN;
    *ierr = 1;
}
#else
void EXPORT(SATTdll, sattdll)(double* t, double*, int*, double* p, double* dl, double* dv, double*,
                              double*, int* ierr, char*, long)
{
    *p = saturationPressure(*t);
    *dl = 12.0;
    *dv = vapourDensity(*t, *p);
    *ierr = 0;
}

void EXPORT(TPFLSHdll, tpflshdll)(double* t, double* p, double*, double* d, double* dl, double* dv,
                                  double*, double*, double*, double*, double* h, double*, double*,
                                  double*, double*, int* ierr, char*, long)
{
    const bool vapour = *t > saturationTemperature(*p);
    *d = vapour ? vapourDensity(*t, *p) : 12.0;
    *dl = *dv = *d;
    *h = vapour ? 20000.0 + 60.0 * (*t - 273.15) : 100.0 * (*t - 273.15);
    *ierr = 0;
}
#endif

#ifndef FAKE_UNDERSCORE
void WMOLdll(double*, double* wmm) { *wmm = 100.0; }
#endif
}
