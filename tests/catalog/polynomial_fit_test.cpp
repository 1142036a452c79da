// The least-squares fit of the rating polynomial.

#include "tools/catalog/polynomial_fit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace catalog;

namespace {

// Samples the function on a 1-degree grid, evaporating -25 to 15 and condensing 25 to 65, which
// gives 41 × 41 = 1681 samples. Integer steps keep the loop values exact.
std::vector<Sample> sampled(double (*f)(double, double))
{
    std::vector<Sample> samples;
    for (double te = -25; te <= 15; te += 1)
        for (double tc = 25; tc <= 65; tc += 1)
            samples.push_back({te, tc, f(te, tc)});
    return samples;
}

}  // namespace

TEST(PolynomialFit, EvaluatesTheTermsInCatalogueOrder)
{
    // With te = 2 and tc = 3 the ten terms sum to 698, so any swap of coefficients between terms
    // changes the result.
    const Coefficients c{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const double te = 2, tc = 3;
    EXPECT_DOUBLE_EQ(evaluate(c, te, tc), 1 + 2 * te + 3 * tc + 4 * te * te + 5 * te * tc + 6 * tc * tc
                                              + 7 * te * te * te + 8 * te * te * tc + 9 * te * tc * tc
                                              + 10 * tc * tc * tc);
}

TEST(PolynomialFit, RecoversACubicExactly)
{
    const Coefficients truth{9100, 322, -56, 3.5, -1.68, 0.02, 0.011, -0.004, 0.0007, -0.0002};
    // sampled takes a plain function pointer, so the lambda cannot capture anything; it reads the
    // coefficients through this static instead.
    static Coefficients shared;
    shared = truth;
    const auto samples = sampled([](double te, double tc) { return evaluate(shared, te, tc); });
    const Coefficients fitted = fitRelative(samples);
    for (std::size_t i = 0; i < truth.size(); ++i)
        EXPECT_NEAR(fitted[i], truth[i], 1e-9 * std::abs(truth[0])) << "coefficient " << i;
    EXPECT_LT(fitError(fitted, samples).maximum, 1e-12);
}

// A smooth capacity-like surface that no cubic represents exactly: the fit
// keeps the largest relative deviation small, also where the values are small.
TEST(PolynomialFit, KeepsTheLargestRelativeDeviationSmall)
{
    // The values run from about 1709 at (-25, 65) to about 10988 at (15, 25).
    const auto samples = sampled([](double te, double tc) { return 5000 * std::exp(0.035 * te) * (1.6 - 0.012 * tc); });
    const FitError error = fitError(fitRelative(samples), samples);
    EXPECT_LT(error.maximum, 0.005);
    // A root mean square never exceeds the largest deviation, so this only checks that the two
    // figures are consistent.
    EXPECT_LE(error.rms, error.maximum);
}
