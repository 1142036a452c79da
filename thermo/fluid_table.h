#pragma once
// The refrigerants the condition correction knows: the property library's
// fluid or mixture file, the weight of the suction-density correction and
// the mass-flow factor (the molar mass, since enthalpies are molar).

#include <string_view>

namespace thermo {

struct FluidEntry {
    std::string_view refrigerant;  // designation, compared exactly
    std::string_view file;
    bool mixture;                  // set with SETMIXTUREdll, else SETFLUIDSdll
    double weightAtRating;         // F at Te = 7.2 °C
    double weightSlope;            // change of F per K of Te
    double massFactor;             // M, g/mol
    bool molarMassFromLibrary;     // M from WMOLdll where exported, massFactor otherwise

    // Weight F of the density correction R = 1 + F · (v_std / v_suc − 1).
    double densityWeight(double te) const { return weightAtRating + weightSlope * (te - 7.2); }
};

// Null for a refrigerant without entry.
const FluidEntry* findFluid(std::string_view refrigerant);

}  // namespace thermo
