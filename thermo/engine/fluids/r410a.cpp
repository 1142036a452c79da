// R410A: pseudo-pure blend R410A.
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
    {0.987252, 0.44, 1, 0},
    {-1.03017, 1.2, 1, 0},
    {1.17666, 2.97, 1, 0},
    {-0.138991, 2.95, 2, 0},
    {0.00302373, 0.2, 5, 0},
    {-2.53639, 1.93, 1, 1},
    {-1.9668, 1.78, 2, 1},
    {-0.83048, 3.0, 3, 1},
    {0.172477, 0.2, 5, 1},
    {-0.261116, 0.74, 5, 1},
    {-0.0745473, 3.0, 5, 1},
    {0.679757, 2.1, 1, 2},
    {-0.652431, 4.3, 1, 2},
    {0.0553849, 0.25, 4, 2},
    {-0.071097, 7.0, 4, 2},
    {-0.000875332, 4.7, 9, 2},
    {0.020076, 13.0, 2, 3},
    {-0.0139761, 16.0, 2, 3},
    {-0.018511, 25.0, 4, 3},
    {0.0171939, 17.0, 5, 3},
    {-0.00482049, 7.4, 6, 3},
};
constexpr IdealPowerTerm kIdealPower[] = {
    {-46.87575, -0.1},
};
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {2.0623, 2.02326},
    {5.9751, 5.00154},
    {1.5612, 11.2484},
};
constexpr SaturationAncillary kBubblePressure = {AncillaryForm::Exponential, true, 344.494, 4901.2, 4, {{-7.2818, 1.0}, {2.5093, 1.8}, {-3.2695, 2.4}, {-2.8022, 4.9}}};
constexpr SaturationAncillary kDewPressure = {AncillaryForm::Exponential, true, 344.494, 4901.2, 4, {{-7.4411, 1.0}, {1.9883, 1.6}, {-2.4925, 2.4}, {-3.2633, 5.0}}};
constexpr SaturationAncillary kLiquidDensity = {AncillaryForm::Linear, false, 344.494, 6.323999999999999, 6, {{17.62376356934577, 0.732}, {-34.49248423230781, 1.165}, {229.4790425881445, 2.775}, {-332.5139608181856, 3.462}, {23058076.978355706, 15.531}, {-31889422.797179773, 15.944}}};
constexpr SaturationAncillary kVapourDensity = {AncillaryForm::Exponential, true, 344.494, 6.323999999999999, 6, {{-25.00709732482156, 0.676}, {34.83593078562833, 0.844}, {-33.0203056956001, 1.394}, {61.19129776625034, 2.411}, {-63.32155175461899, 3.149}, {149.8912653231937, 7.808}}};

}  // namespace

extern const FluidData kR410A = {
    "R410A",
    72.5854,  // molar mass, g/mol
    8.314472,  // gas constant, J/(mol K)
    344.494, 6.323999999999999,  // reducing temperature K, density mol/L
    344.494, 4901.2, 6.323999999999999,  // critical point K, kPa, mol/L
    200.0, 500.0, 50000.0,  // triple point K, upper limits K, kPa
    344.494,  // highest saturation temperature, K
    {{kPower, 21}, {nullptr, 0}, {nullptr, 0}},
    {36.8871, 7.15807, -1.0, {kIdealPower, 1}, {kPlanckEinstein, 3}},
    {nullptr, 0},
    &kBubblePressure, &kDewPressure,
    &kLiquidDensity, &kVapourDensity,
};

}  // namespace thermo::engine::fluids
