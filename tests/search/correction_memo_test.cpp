// The memo of correction outcomes: a repeated input is answered without a
// new evaluation, any changed input is evaluated afresh, and an evaluation
// that could not use the property library is never remembered.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "selection/correction_memo.h"

namespace {

struct Evaluations {
    int count = 0;
    thermo::CorrectionInput input()
    {
        thermo::CorrectionInput in;
        in.coefficients.power.c = {600, -5, 28};
        in.coefficients.current.c = {3, 0, 0.1};
        in.refrigerant = "R22";
        in.libraryDirectory = COMPSEL_TEST_REFPROP_DIR;
        // Each evaluation writes its log lines; a remembered outcome writes none.
        in.log = [this](const std::string& line) { count += line == "canshuxiuzheng"; };
        return in;
    }
};

}  // namespace

TEST(CorrectionMemo, RepeatsNoEvaluation)
{
    Evaluations evaluations;
    selection::CorrectionMemo memo;
    const thermo::CorrectionResult first = memo.evaluate(evaluations.input());
    const thermo::CorrectionResult second = memo.evaluate(evaluations.input());
    EXPECT_EQ(evaluations.count, 1);
    EXPECT_EQ(second.power, first.power);
    EXPECT_EQ(second.capacity, first.capacity);
    EXPECT_EQ(second.status, first.status);
}

TEST(CorrectionMemo, EvaluatesEveryChangedInput)
{
    const std::function<void(thermo::CorrectionInput&)> changes[] = {
        [](auto& in) { in.conditions.te += 0.01; },
        [](auto& in) { in.conditions.sc += 0.01; },
        [](auto& in) { in.conditionClass = 1; },
        [](auto& in) { in.coefficients.current.c[9] = 1e-9; },
        [](auto& in) { in.refrigerant = "R22 "; },
        [](auto& in) { in.heatProducing = true; },
    };
    Evaluations evaluations;
    selection::CorrectionMemo memo;
    memo.evaluate(evaluations.input());
    for (const auto& change : changes) {
        thermo::CorrectionInput in = evaluations.input();
        change(in);
        memo.evaluate(in);
    }
    EXPECT_EQ(evaluations.count, 1 + int(std::size(changes)));
    EXPECT_EQ(memo.size(), 1 + std::size(changes));
}

TEST(CorrectionMemo, IncompleteEvaluationsAreTriedAgain)
{
    Evaluations evaluations;
    selection::CorrectionMemo memo;
    thermo::CorrectionInput in = evaluations.input();
    in.libraryDirectory = "/nonexistent";
    EXPECT_EQ(memo.evaluate(in).status, thermo::CorrectionStatus::LibraryNotLoaded);
    EXPECT_EQ(memo.evaluate(in).status, thermo::CorrectionStatus::LibraryNotLoaded);
    EXPECT_EQ(evaluations.count, 2);
    EXPECT_EQ(memo.size(), 0u);

    // Once the library is there, the same conditions are evaluated in full.
    EXPECT_EQ(memo.evaluate(evaluations.input()).status, thermo::CorrectionStatus::Computed);
    EXPECT_EQ(memo.size(), 1u);
}

// The refrigerant's states are computed once per refrigerant, conditions and
// class and serve every compressor evaluated there: each outcome is exactly
// the one a full evaluation of its own gives, also where it holds no number.
TEST(CorrectionMemo, SharedStatesGiveTheFullEvaluationsResults)
{
    const auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; };
    Evaluations evaluations;
    selection::CorrectionMemo memo;
    int points = 0;
    for (const char* refrigerant : {"R22", "R410A", "R407C", "R454B", "R449A", "R290", "R12"}) {
        for (const thermo::OperatingConditions conditions :
             {thermo::OperatingConditions{7.2, 54.4, 11.1, 8.3}, thermo::OperatingConditions{-25, 40, 0, 0},
              thermo::OperatingConditions{-10, 150, 5, 5}}) {
            for (int conditionClass : {1, 3}) {
                ++points;
                for (int compressor = 0; compressor < 3; ++compressor) {
                    thermo::CorrectionInput in = evaluations.input();
                    in.refrigerant = refrigerant;
                    in.conditions = conditions;
                    in.conditionClass = conditionClass;
                    in.heatProducing = compressor == 2;
                    in.coefficients.capacity.c = {6500.0 + 100 * compressor, 230, -40, 2.5, -1.2};
                    const thermo::CorrectionResult shared = memo.evaluate(in);
                    const thermo::CorrectionResult own = thermo::correctToConditions(in);
                    EXPECT_EQ(shared.status, own.status) << refrigerant;
                    for (const auto& [a, b] : {std::pair{shared.capacity, own.capacity}, {shared.power, own.power},
                                               {shared.current, own.current}, {shared.cop, own.cop},
                                               {shared.massFlow, own.massFlow}})
                        EXPECT_TRUE(same(a, b)) << refrigerant << " class " << conditionClass << " te "
                                                << conditions.te << ": " << a << " against " << b;
                }
            }
        }
    }
    EXPECT_EQ(memo.statesComputed(), points);
    EXPECT_EQ(memo.evaluationsRun(), 3 * points);
}
