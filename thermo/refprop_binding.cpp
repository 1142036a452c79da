#include "thermo/refprop_binding.h"

namespace thermo {

bool load_REFPROP(std::string& err, const std::string&, const std::string&)
{
    err = "not built yet";
    return false;
}

bool unload_REFPROP(std::string&)
{
    return true;
}

}  // namespace thermo
