#include "selection/correction_memo.h"

namespace selection {

namespace {

void appendNumber(std::string& key, double value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void appendText(std::string& key, const std::string& text)
{
    appendNumber(key, double(text.size()));
    key += text;
}

// Everything the refrigerant's states depend on.
std::string statesKeyOf(const thermo::CorrectionInput& in)
{
    std::string key;
    for (double v : {in.conditions.te, in.conditions.tc, in.conditions.sh, in.conditions.sc,
                     double(in.conditionClass)})
        appendNumber(key, v);
    for (const std::string* text : {&in.refrigerant, &in.libraryDirectory, &in.libraryName})
        appendText(key, *text);
    return key;
}

// Everything an evaluation reads, except where its log lines go.
std::string keyOf(const thermo::CorrectionInput& in)
{
    std::string key = statesKeyOf(in);
    appendNumber(key, double(in.heatProducing));
    for (const thermo::RatingPolynomial* p : {&in.coefficients.capacity, &in.coefficients.power,
                                              &in.coefficients.current})
        for (double c : p->c)
            appendNumber(key, c);
    return key;
}

template <typename Map, typename Value>
void remember(Map& map, std::string key, const Value& value, std::size_t capacity)
{
    if (map.size() >= capacity)
        map.clear();
    map.emplace(std::move(key), value);
}

// An outcome that depends on the library being there and answering is
// evaluated again next time: the library may be back, or answer then.
bool remembered(thermo::CorrectionStatus status)
{
    return status != thermo::CorrectionStatus::LibraryNotLoaded && status != thermo::CorrectionStatus::FluidRefused;
}

}  // namespace

thermo::CorrectionResult CorrectionMemo::evaluate(const thermo::CorrectionInput& input)
{
    std::string key = keyOf(input);
    if (const auto found = m_results.find(key); found != m_results.end())
        return found->second;
    const thermo::CorrectionResult result = thermo::correctWithStates(input, statesFor(input));
    ++m_evaluationsRun;
    if (remembered(result.status))
        remember(m_results, std::move(key), result, kCapacity);
    return result;
}

// The states remembered for the input's conditions and refrigerant, or
// computed now; conditions without physical meaning need none.
thermo::RefrigerantStates CorrectionMemo::statesFor(const thermo::CorrectionInput& input)
{
    if (!thermo::hasPhysicalMeaning(input.conditions))
        return {};
    std::string key = statesKeyOf(input);
    if (const auto found = m_states.find(key); found != m_states.end())
        return found->second;
    const thermo::RefrigerantStates states = thermo::refrigerantStates(input);
    ++m_statesComputed;
    if (remembered(states.status))
        remember(m_states, std::move(key), states, kCapacity);
    return states;
}

}  // namespace selection
