// Interaction parameters and departure functions of the refrigerant pairs
// among R32, R125, R134a, R1234yf and R1234ze(E), and the blends built on them.
//
// Sources:
// [LJ04] E. W. Lemmon, R. T Jacobsen, "Equations of State for Mixtures of R-32,
//        R-125, R-134a, R-143a, and R-152a", J. Phys. Chem. Ref. Data 33(2),
//        593-620 (2004): R32/125, R32/134a and the generalized HFC function.
// [B22]  I. H. Bell, "Mixture Models for Refrigerants R-1234yf/134a,
//        R-1234yf/1234ze(E), and R-134a/1234ze(E) and Interim Models for
//        R-125/1234yf, R-1234ze(E)/227ea, and R-1234yf/152a",
//        J. Phys. Chem. Ref. Data 51, 013103 (2022).
// [B23]  I. H. Bell, "Mixture Model for Refrigerant Pairs R-32/1234yf,
//        R-32/1234ze(E), R-1234ze(E)/227ea, R-1234yf/152a, and R-125/1234yf",
//        J. Phys. Chem. Ref. Data 52, 013101 (2023).
// [B25]  I. H. Bell et al., J. Chem. Eng. Data (2025): reducing parameters of
//        R125/1234ze(E), without departure function.
// Blend compositions: the nominal mass fractions of ASHRAE Standard 34
// (R454B 68.9/31.1 R32/R1234yf, R454C 21.5/78.5 R32/R1234yf, R513A 56/44
// R1234yf/R134a, R448A 26/26/20/21/7 R32/R125/R1234yf/R134a/R1234ze(E),
// R449A 24.3/24.7/25.3/25.7 R32/R125/R1234yf/R134a) as mole fractions.
#include "thermo/engine/mixture_tables.h"

#include <strings.h>

#include <cstring>

namespace thermo::engine {

namespace {

// {n, t, d, l}
constexpr PowerTerm kR32R125Terms[] = {
    {-0.0072955, 4.5, 2, 1}, {0.078035, 0.57, 5, 1}, {0.61007, 1.9, 1, 2},
    {0.64246, 1.2, 3, 2},    {0.014965, 0.5, 9, 2},  {-0.34049, 2.6, 2, 3},
    {0.085658, 11.4, 3, 3},  {-0.064429, 4.5, 6, 3},
};
constexpr PowerTerm kR32R134aTerms[] = {
    {0.22909, 1.9, 1, 1}, {0.094074, 0.25, 3, 1}, {0.00039876, 0.07, 8, 1}, {0.021113, 2.0, 1, 2},
};
constexpr PowerTerm kGeneralizedHfcTerms[] = {
    {-0.013073, 7.4, 1, 1}, {0.018259, 0.35, 3, 1}, {8.1299e-06, 10.0, 11, 2}, {0.0078496, 5.3, 2, 3},
};
constexpr PowerTerm kR1234yfR134aTerms[] = {{0.0519, 2.477314, 1, 1}, {-0.011472, 0.070541, 2, 2}};
constexpr PowerTerm kR1234yfR1234zeETerms[] = {{0.07264, 0.012645, 1, 1}, {-0.024746, 3.992829, 2, 2}};
constexpr PowerTerm kR134aR1234zeETerms[] = {{0.068889, 3.184446, 1, 1}, {-0.004831, 2.034344, 2, 2}};
constexpr PowerTerm kR32R1234yfTerms[] = {
    {0.449487, 2.538296, 1, 1}, {-0.099708, 3.208604, 2, 1}, {0.098897, 0.456509, 3, 1},
};
constexpr PowerTerm kR32R1234zeETerms[] = {
    {0.295192, 0.500457, 1, 1}, {-0.737904, 3.104735, 2, 1}, {0.542962, 3.20172, 3, 1},
    {-0.201951, 2.567118, 4, 1},
};
constexpr PowerTerm kR125R1234yfTerms[] = {{-0.032013, 0.00803, 1, 1}};

template <size_t N>
constexpr DepartureFunction departure(const char* name, const PowerTerm (&terms)[N]) {
    static_assert(N <= DepartureFunction::kMaxTerms);
    return {name, {terms, static_cast<int>(N)}};
}

constexpr DepartureFunction kR32R125 = departure("R32-R125", kR32R125Terms);
constexpr DepartureFunction kR32R134a = departure("R32-R134a", kR32R134aTerms);
constexpr DepartureFunction kGeneralizedHfc = departure("GeneralizedHFC", kGeneralizedHfcTerms);
constexpr DepartureFunction kR1234yfR134a = departure("R1234yf-R134a", kR1234yfR134aTerms);
constexpr DepartureFunction kR1234yfR1234zeE = departure("R1234yf-R1234ze(E)", kR1234yfR1234zeETerms);
constexpr DepartureFunction kR134aR1234zeE = departure("R134a-R1234ze(E)", kR134aR1234zeETerms);
constexpr DepartureFunction kR32R1234yf = departure("R32-R1234yf", kR32R1234yfTerms);
constexpr DepartureFunction kR32R1234zeE = departure("R32-R1234ze(E)", kR32R1234zeETerms);
constexpr DepartureFunction kR125R1234yf = departure("R125-R1234yf", kR125R1234yfTerms);

constexpr BinaryPair lemmon(const char* a, const char* b, double xi, double zeta, double F,
                            const DepartureFunction* f) {
    return {a, b, ReducingForm::Lemmon, 1, 1, 1, 1, xi, zeta, F, f};
}

constexpr BinaryPair gerg(const char* a, const char* b, double betaT, double gammaT, double betaV,
                          double gammaV, double F, const DepartureFunction* f) {
    return {a, b, ReducingForm::Gerg, betaT, gammaT, betaV, gammaV, 0, 0, F, f};
}

// xi in K, zeta in L/mol.
constexpr BinaryPair kPairs[] = {
    lemmon("R32", "R125", 28.95, -0.006008, 1.0, &kR32R125),                            // [LJ04]
    lemmon("R32", "R134a", 7.909, -0.002039, 1.0, &kR32R134a),                          // [LJ04]
    lemmon("R125", "R134a", -0.4326, -0.0003453, 1.0, &kGeneralizedHfc),                // [LJ04]
    gerg("R32", "R1234yf", 1.011011, 0.966965, 1.007852, 1.037663, 1.0, &kR32R1234yf),  // [B23]
    gerg("R32", "R1234ze(E)", 1.005148, 0.946105, 0.999032, 1.029821, 1.0, &kR32R1234zeE),  // [B23]
    gerg("R125", "R1234yf", 0.999969, 0.998028, 0.998226, 1.006068, 1.0, &kR125R1234yf),    // [B23]
    gerg("R1234yf", "R134a", 1.000026, 0.987057, 1.000272, 1.003747, 1.0, &kR1234yfR134a),  // [B22]
    gerg("R1234yf", "R1234ze(E)", 0.998886, 0.999309, 0.999302, 0.99859, 1.0,
         &kR1234yfR1234zeE),                                                                 // [B22]
    gerg("R134a", "R1234ze(E)", 0.998593, 0.992009, 0.998995, 0.998621, 1.0, &kR134aR1234zeE),  // [B22]
    gerg("R125", "R1234ze(E)", 0.994388, 1.00124, 1.028287, 0.999334, 0.0, nullptr),            // [B25]
};

using namespace fluids;

const BlendData kBlends[] = {
    {"R454B", 2, {&kR32, &kR1234yf}, {0.829247912869081, 0.170752087130919}},
    {"R454C", 2, {&kR32, &kR1234yf}, {0.375149546574766, 0.6248504534252339}},
    {"R513A", 2, {&kR1234yf, &kR134a}, {0.532425755929735, 0.467574244070265}},
    {"R448A", 5, {&kR32, &kR125, &kR1234yf, &kR134a, &kR1234zeE},
     {0.431218201988559, 0.186914131481992, 0.151319256485899, 0.177586673617217,
      0.0529617364263329}},
    {"R449A", 4, {&kR32, &kR125, &kR1234yf, &kR134a},
     {0.407364566995509, 0.179481207732065, 0.193480840388364, 0.219673384884062}},
};

}  // namespace

const BinaryPair* findBinaryPair(std::string_view a, std::string_view b, bool& swapped) {
    for (const BinaryPair& pair : kPairs) {
        if (pair.first == a && pair.second == b) {
            swapped = false;
            return &pair;
        }
        if (pair.first == b && pair.second == a) {
            swapped = true;
            return &pair;
        }
    }
    return nullptr;
}

const BlendData* findBlend(std::string_view name) {
    for (const BlendData& blend : kBlends)
        if (name.size() == std::strlen(blend.name) &&
            strncasecmp(name.data(), blend.name, name.size()) == 0)
            return &blend;
    return nullptr;
}

}  // namespace thermo::engine
