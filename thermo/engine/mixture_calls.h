// The property library's answers for the blends (true mixtures): selecting a
// blend by its mixture file name, and the saturation and (T, p) flash calls
// while one is selected. The arguments are those of the exported routines
// named at each function (the file name's length right after the name); units
// K, kPa, mol/L, J/mol; compositions are arrays of 20 mole fractions.
//
// Error codes (ierr), as for the pure fluids, with a zero-padded text in herr
// ("[SATTdll error 1] ..."):
//   0    no error
//   1    no state found, or a temperature, pressure or composition out of range
//   2    a phase flag other than 1 or 2
//   101  the mixture file names no blend the library knows
//   102  no blend selected
// On an error every numerical output is zero.
#pragma once

namespace thermo::engine {

constexpr int kCompositionSize = 20;

// The selected blend's components, 0 while none is selected.
int mixtureComponents();
// Forgets the selected blend (a pure fluid was set).
void clearMixture();

// SETMIXTUREdll: "R454B.MIX" and the others, case-insensitive, with or
// without a directory; the blend becomes the current fluid and z receives its
// mole fractions. An unknown name clears the selection.
void setMixture(const char* fileName, long length, double* z, int* ierr);

// SATTdll for the selected blend: kph 1 bubble point (z the liquid), 2 dew
// point (z the vapour).
void mixtureSaturationT(const double* T, const double* z, const int* kph, double* p, double* Dl,
                        double* Dv, double* x, double* y, int* ierr, char* herr, long herrLength);

// TPFLSHdll for the selected blend. One phase: D = Dl = Dv, x = y = z, q = -998
// for a liquid, 998 for a vapour and 999 above the critical region. Two phases:
// q the molar vapour fraction, D the bulk density, and cv, cp and w -9999990
// (undefined).
void mixtureFlashTP(const double* T, const double* p, const double* z, double* D, double* Dl,
                    double* Dv, double* x, double* y, double* q, double* e, double* h, double* s,
                    double* cv, double* cp, double* w, int* ierr, char* herr, long herrLength);

// WMOLdll for the selected blend, g/mol.
double mixtureMolarMass(const double* z);

}  // namespace thermo::engine
