// Compiled coefficient tables of the multi-fluid mixture model: binary
// interaction parameters, departure functions and the blends the engine knows.
#pragma once

#include <string_view>

#include "thermo/engine/fluids.h"
#include "thermo/engine/terms.h"

namespace thermo::engine {

// A departure function alpha_ij(tau, delta) = sum n delta^d tau^t exp(-delta^l),
// the exponential only for l > 0.
struct DepartureFunction {
    static constexpr int kMaxTerms = 8;
    const char* name;
    TermList<PowerTerm> terms;
};

// How a pair's reducing temperature and volume are combined.
enum class ReducingForm {
    // Kunz and Wagner (GERG): Y_ij = beta gamma (x_i + x_j) / (beta^2 x_i + x_j) Y_c,ij.
    Gerg,
    // Lemmon and Jacobsen: Tr += x_i x_j xi, vr += x_i x_j zeta; the same
    // as GERG with beta = 1 and gamma from xi and zeta.
    Lemmon,
};

// Interaction parameters of one pair, given in the order (first, second).
struct BinaryPair {
    const char* first;
    const char* second;
    ReducingForm form;
    double betaT, gammaT, betaV, gammaV;  // Gerg
    double xi, zeta;                      // Lemmon: K, L/mol
    double F;                             // weight of the departure function
    const DepartureFunction* departure;   // null when there is none
};

// The binary pair of two components, in either order; null when unknown.
// swapped tells that the table gives them as (b, a).
const BinaryPair* findBinaryPair(std::string_view a, std::string_view b, bool& swapped);

struct BlendData {
    static constexpr int kMaxComponents = 5;
    const char* name;
    int count;
    const FluidData* components[kMaxComponents];
    double moleFractions[kMaxComponents];
};

// The blend with the given name ("R454B", ...), compared case-insensitively;
// null when unknown.
const BlendData* findBlend(std::string_view name);

}  // namespace thermo::engine
