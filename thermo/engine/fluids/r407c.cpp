// R407C: pseudo-pure blend R407C.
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
    {1.0588, 0.241, 1, 0},
    {-1.12018, 0.69, 1, 0},
    {0.629064, 2.58, 1, 0},
    {-0.351953, 1.15, 2, 0},
    {0.00455978, 0.248, 5, 0},
    {-1.75725, 2.15, 1, 1},
    {-1.12009, 2.43, 2, 1},
    {0.0277353, 5.3, 2, 1},
    {0.898881, 0.76, 3, 1},
    {-1.17591, 1.48, 3, 1},
    {0.0818591, 0.24, 5, 1},
    {-0.0794097, 2.86, 5, 1},
    {-1.04047e-05, 8.0, 5, 1},
    {0.233779, 3.3, 1, 2},
    {-0.29179, 4.7, 1, 2},
    {0.0154776, 0.45, 4, 2},
    {-0.0314579, 8.4, 4, 2},
    {-0.00442552, 16.2, 2, 3},
    {-0.0101254, 26.0, 4, 3},
    {0.00915953, 16.0, 5, 3},
    {-0.003615, 8.7, 6, 3},
};
constexpr IdealPowerTerm kIdealPower[] = {
    {-14.3914, -0.4},
};
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.4245, 2.40437},
    {3.9419, 5.25122},
    {3.1209, 13.3632},
};
constexpr SaturationAncillary kBubblePressure = {AncillaryForm::Exponential, true, 359.345, 4631.7, 4, {{0.48722, 0.54}, {-6.6959, 0.925}, {-1.4165, 2.7}, {-2.5109, 4.7}}};
constexpr SaturationAncillary kDewPressure = {AncillaryForm::Exponential, true, 359.345, 4631.7, 4, {{-0.086077, 0.4}, {-6.6364, 0.965}, {-2.4648, 3.1}, {-3.4776, 5.0}}};
constexpr SaturationAncillary kLiquidDensity = {AncillaryForm::Linear, false, 359.345, 5.260000046401775, 6, {{5.484626525085367, 0.478}, {-132.94290476910828, 1.487}, {390.0966131363964, 1.826}, {-414.8227131759332, 2.271}, {424.49338909908334, 3.413}, {-294.0732646506709, 4.019}}};
constexpr SaturationAncillary kVapourDensity = {AncillaryForm::Exponential, true, 359.345, 5.260000046401775, 6, {{-0.7403294274768993, 0.36}, {-3.4984730053164657, 0.53}, {-3.707063870074722, 1.61}, {9.58842271173753, 2.842}, {-15.235025525549892, 3.565}, {7.7277234094710305, 7.376}}};

}  // namespace

extern const FluidData kR407C = {
    "R407C",
    86.2036,  // molar mass, g/mol
    8.314472,  // gas constant, J/(mol K)
    359.345, 5.260000046401775,  // reducing temperature K, density mol/L
    359.345, 4631.7, 5.260000046401775,  // critical point K, kPa, mol/L
    200.0, 500.0, 50000.0,  // triple point K, upper limits K, kPa
    359.345,  // highest saturation temperature, K
    {{kPower, 21}, {nullptr, 0}, {nullptr, 0}},
    {2.13194, 8.05008, -1.0, {kIdealPower, 1}, {kPlanckEinstein, 3}},
    {nullptr, 0},
    &kBubblePressure, &kDewPressure,
    &kLiquidDensity, &kVapourDensity,
};

}  // namespace thermo::engine::fluids
