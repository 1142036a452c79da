#pragma once
// Remembers the outcome of the operating-condition correction for each
// distinct input. An evaluation depends on its input alone, so re-running a
// search or refilling the performance table at unchanged conditions need not
// load the property library again; a changed condition, coefficient or
// refrigerant is a different input and is evaluated afresh. The property
// library's part, the refrigerant's states, depends only on the conditions,
// condition class and refrigerant: it is remembered apart, so that a search
// loads the library once per refrigerant rather than once per record.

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
    // Times the property library was loaded for a refrigerant's states.
    int statesComputed() const { return m_statesComputed; }

private:
    thermo::RefrigerantStates statesFor(const thermo::CorrectionInput& input);

    // Bounds the memory: each map starts afresh when it reaches this size.
    static constexpr std::size_t kCapacity = 50000;
    std::unordered_map<std::string, thermo::CorrectionResult> m_results;
    std::unordered_map<std::string, thermo::RefrigerantStates> m_states;
    int m_evaluationsRun = 0;
    int m_statesComputed = 0;
};

}  // namespace selection
