// The fluid the property library answers for: a pure or pseudo-pure fluid
// chosen by its fluid file, or a blend (a true mixture) chosen by its mixture
// file. It answers the saturation and flash calls in one form for both kinds,
// a pure fluid being a mixture of one component.
//
// Units: K, kPa, mol/L, J/mol.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "thermo/engine/vle.h"

namespace thermo::refprop {

class CurrentFluid {
public:
    // "R134A.fld", "/dir/R410A.PPF" or "R125", in any case; false, with no
    // fluid selected, for a name the engine does not know.
    bool selectFluid(std::string_view file);
    // "R454B.MIX", "C:\dir\r454b.mix", in any case; as selectFluid.
    bool selectMixture(std::string_view file);

    // Components of the selected fluid: 1 for a pure fluid, 0 while none is
    // selected.
    int components() const { return mixture_ ? mixture_->size() : pure_ ? 1 : 0; }
    // The blend's own composition, or the one component of a pure fluid.
    engine::Composition composition() const {
        return mixture_ ? mixture_->standardComposition() : engine::Composition{1.0};
    }
    double molarMass(const engine::Composition& x) const;  // g/mol

    // Bubble or dew point at T. A pure fluid has x = y = (1); a pseudo-pure
    // one gives its bubble- or dew-point pressure with the bubble-point liquid
    // and the dew-point vapour.
    engine::MixtureSaturation saturation(double T, const engine::Composition& z,
                                         engine::SaturationKind kind) const;
    // State at (T, p).
    engine::MixtureFlash flash(double T, double p, const engine::Composition& z) const;

private:
    void clear();

    std::optional<engine::Model> pure_;
    const engine::Mixture* mixture_ = nullptr;
    // One mixture model per blend, built when the blend is first selected.
    std::vector<std::unique_ptr<engine::Mixture>> mixtures_;
};

}  // namespace thermo::refprop
