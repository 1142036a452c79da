// R404A: pseudo-pure blend R404A.
//
// Equation of state: E. W. Lemmon, "Pseudo-Pure Fluid Equations of State for the Refrigerant
// Blends R-410A, R-404A, R-507A, and R-407C",
// Int. J. Thermophys. 24(4), 991-1006 (2003).
//
// Written by tools/make_fluid_tables.py from the published coefficients.
// Units: K, kPa, mol/L, J/mol.
#include "thermo/engine/fluids.h"

namespace thermo::engine::fluids {
namespace {

constexpr PowerTerm kPower[] = {
    {6.10984, 0.67, 1, 0},
    {-7.79453, 0.91, 1, 0},
    {0.0183377, 5.96, 1, 0},
    {0.26227, 0.7, 2, 0},
    {-0.00351688, 6.0, 2, 0},
    {0.0116181, 0.3, 4, 0},
    {0.00105992, 0.7, 6, 0},
    {0.850922, 1.7, 1, 1},
    {-0.520084, 3.3, 1, 1},
    {-0.0464225, 7.0, 1, 1},
    {0.62119, 2.05, 2, 1},
    {-0.195505, 4.3, 2, 1},
    {0.336159, 2.7, 3, 1},
    {-0.0376062, 1.8, 4, 1},
    {-0.00636579, 1.25, 7, 1},
    {-0.0758262, 12.0, 2, 2},
    {-0.0221041, 6.0, 3, 2},
    {0.0310441, 8.7, 4, 2},
    {0.0132798, 11.6, 4, 2},
    {0.0689437, 13.0, 2, 3},
    {-0.0507525, 17.0, 3, 3},
    {0.0161382, 16.0, 5, 3},
};
constexpr IdealPowerTerm kIdealPower[] = {
    {-18.8664, -0.3},
};
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {0.63078, 1.19617},
    {3.5979, 2.32861},
    {5.0335, 5.00188},
};
constexpr SaturationAncillary kBubblePressure = {AncillaryForm::Exponential, true, 345.27, 3734.8, 4, {{0.061067, 0.54}, {-6.5646, 0.965}, {-3.6162, 3.7}, {-3.9771, 9.0}}};
constexpr SaturationAncillary kDewPressure = {AncillaryForm::Exponential, true, 345.27, 3734.8, 4, {{-0.00026863, 0.1}, {-6.5757, 0.972}, {-4.1802, 3.8}, {-7.9102, 9.0}}};
constexpr SaturationAncillary kLiquidDensity = {AncillaryForm::Linear, false, 345.27, 4.9399999999999995, 6, {{-0.011777381218307114, 0.066}, {2.4984547682678704, 0.377}, {5367.932468376006, 8.99}, {-3732982.2139762687, 13.98}, {33474569.015986394, 15.982}, {-80262239.93679684, 17.954}}};
constexpr SaturationAncillary kVapourDensity = {AncillaryForm::Exponential, true, 345.27, 4.9399999999999995, 6, {{-5.211849919504925, 0.485}, {6.798109425092868, 0.989}, {-13.038945243933242, 1.431}, {9.654798311425768, 2.495}, {-320.35292894913766, 7.812}, {80023.04183470446, 15.329}}};

}  // namespace

extern const FluidData kR404A = {
    "R404A",
    97.6038,  // molar mass, g/mol
    8.314472,  // gas constant, J/(mol K)
    345.27, 4.9399999999999995,  // reducing temperature K, density mol/L
    345.27, 3734.8, 4.9399999999999995,  // critical point K, kPa, mol/L
    200.0, 500.0, 50000.0,  // triple point K, upper limits K, kPa
    345.27,  // highest saturation temperature, K
    {{kPower, 22}, {nullptr, 0}, {nullptr, 0}},
    {7.00407, 7.98695, -1.0, {kIdealPower, 1}, {kPlanckEinstein, 3}},
    {nullptr, 0},
    &kBubblePressure, &kDewPressure,
    &kLiquidDensity, &kVapourDensity,
};

}  // namespace thermo::engine::fluids
