/*
 * Resolves fluid names to the compiled coefficient tables. One fixed array of fluid pointers gives
 * the order of allFluids, and findFluid compares a name case-insensitively with each table's own
 * name and then with a short alias list.
 */
#include "thermo/engine/fluids.h"

#include <cctype>

namespace thermo::engine {

namespace {

const FluidData* const kFluids[] = {
    &fluids::kR22,   &fluids::kR134a,   &fluids::kR32,      &fluids::kPropane,
    &fluids::kR125,  &fluids::kR143a,   &fluids::kR1234yf,  &fluids::kR1234zeE,
    &fluids::kR404A, &fluids::kR407C,   &fluids::kR410A,
};

struct Alias {
    const char* name;
    const FluidData* fluid;
};

const Alias kAliases[] = {
    {"R290", &fluids::kPropane},
    {"PROPANE", &fluids::kPropane},
    {"R1234ZE", &fluids::kR1234zeE},
    {"R1234ZEE", &fluids::kR1234zeE},
};

// Each byte is cast to unsigned char before std::toupper, whose argument must be representable as
// unsigned char or be EOF.
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const FluidData* const* FluidList::begin() const { return kFluids; }
const FluidData* const* FluidList::end() const { return kFluids + sizeof kFluids / sizeof kFluids[0]; }

// FluidList holds no state; its begin and end walk kFluids directly.
FluidList allFluids() { return {}; }

// Table names are tried before aliases, so a table's own name always wins.
const FluidData* findFluid(std::string_view name) {
    for (const FluidData* fluid : kFluids)
        if (equalNoCase(name, fluid->name)) return fluid;
    for (const Alias& alias : kAliases)
        if (equalNoCase(name, alias.name)) return alias.fluid;
    return nullptr;
}

}  // namespace thermo::engine
