#pragma once
// Binding to the property library (our librefprop.so, or the licensed
// library dropped in through COMPSEL_REFPROP_DIR): loads it, resolves the
// routine table by export name and frees it again.

#include <string>

namespace thermo {

bool load_REFPROP(std::string& err, const std::string& path, const std::string& name);
bool unload_REFPROP(std::string& err);

}  // namespace thermo
