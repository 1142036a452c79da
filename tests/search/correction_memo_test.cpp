// The memo of correction outcomes: a repeated input is answered without a
// new evaluation, any changed input is evaluated afresh, and an evaluation
// that could not use the property library is never remembered.

#include <gtest/gtest.h>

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
