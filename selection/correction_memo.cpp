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

// Everything an evaluation reads, except where its log lines go.
std::string keyOf(const thermo::CorrectionInput& in)
{
    std::string key;
    for (double v : {in.conditions.te, in.conditions.tc, in.conditions.sh, in.conditions.sc,
                     double(in.conditionClass), double(in.heatProducing)})
        appendNumber(key, v);
    for (const thermo::RatingPolynomial* p : {&in.coefficients.capacity, &in.coefficients.power,
                                              &in.coefficients.current})
        for (double c : p->c)
            appendNumber(key, c);
    for (const std::string* text : {&in.refrigerant, &in.libraryDirectory, &in.libraryName})
        appendText(key, *text);
    return key;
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
    thermo::CorrectionResult result = thermo::correctToConditions(input);
    ++m_evaluationsRun;
    if (!remembered(result.status))
        return result;
    if (m_results.size() >= kCapacity)
        m_results.clear();
    m_results.emplace(std::move(key), result);
    return result;
}

}  // namespace selection
