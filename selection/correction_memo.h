#pragma once
// Remembers the outcome of the operating-condition correction for each
// distinct input. An evaluation depends on its input alone, so re-running a
// search or refilling the performance table at unchanged conditions need not
// load the property library again; a changed condition, coefficient or
// refrigerant is a different input and is evaluated afresh.

#include <string>
#include <unordered_map>

#include "thermo/correction.h"

namespace selection {

class CorrectionMemo
{
public:
    // The outcome for the input: remembered, or evaluated now (with the
    // input's log lines). An evaluation that could not load the property
    // library, or whose refrigerant it refused, is tried again next time.
    thermo::CorrectionResult evaluate(const thermo::CorrectionInput& input);
    std::size_t size() const { return m_results.size(); }
    // Evaluations run, not answered from the memo.
    int evaluationsRun() const { return m_evaluationsRun; }

private:
    // Bounds the memory: the memo starts afresh when it reaches this size.
    static constexpr std::size_t kCapacity = 50000;
    std::unordered_map<std::string, thermo::CorrectionResult> m_results;
    int m_evaluationsRun = 0;
};

}  // namespace selection
