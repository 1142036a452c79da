/*
 * A fixed table of the refrigerants the condition correction knows, each with its library file,
 * how it is selected, its density-correction weight and its mass-flow factor, looked up by exact
 * designation.
 */
#include "thermo/fluid_table.h"

#include <array>

namespace thermo {
namespace {

// Molar masses, g/mol (NIST Chemistry WebBook).
constexpr double kR32 = 52.024, kR125 = 120.022, kR1234yf = 114.042, kR134a = 102.032;
constexpr double kPropane = 44.0956;

// R449A: R32/R125/R1234yf/R134a, 24.3/24.7/25.3/25.7 % by mass (ASHRAE 34);
// the molar mass of a mixture is 1 / Σ (w_i / M_i).
constexpr double kR449A =
    1.0 / (0.243 / kR32 + 0.247 / kR125 + 0.253 / kR1234yf + 0.257 / kR134a);

// The entries are in static storage for the program's whole run, so a pointer returned by
// findFluid stays valid. When two designations are equal, the first match wins.
constexpr std::array<FluidEntry, 12> kFluids = {{
    {"R22", "R22.fld", false, 0.78, 0.01, 86.5, false},
    {"R134a", "R134A.fld", false, 1, 0, kR134a, true},
    {"R404A", "R404A.PPF", false, 1, 0, 97.6, false},
    {"R410A", "R410A.PPF", false, 0.86, 0.012, 72.6, false},
    {"R407C", "R407C.PPF", false, 1, 0, 86.2, false},
    {"R32", "R32.FLD", false, 1, 0, 52, false},
    {"R454C", "R454C.MIX", true, 1, 0, 90.78, false},
    {"R454B", "R454B.MIX", true, 1, 0, 62.61, false},
    {"R513A", "R513A.MIX", true, 1, 0, 108.4, false},
    {"R448A", "R448A.MIX", true, 1, 0, 86.3, false},
    {"R449A", "R449A.MIX", true, 1, 0, kR449A, true},
    {"R290", "PROPANE.FLD", false, 0.86, 0.012, kPropane, true},
}};

}  // namespace

const FluidEntry* findFluid(std::string_view refrigerant)
{
    // The scan is linear and the comparison is exact and case-sensitive, so "r134a" finds no
    // entry.
    for (const FluidEntry& fluid : kFluids)
        if (fluid.refrigerant == refrigerant) return &fluid;
    return nullptr;
}

}  // namespace thermo
