/*
 * Selects the fluid the engine answers for and routes the saturation and flash calls either to the
 * blend model or to the pure-fluid model. Each selection first clears both, so a name that is
 * refused leaves nothing selected. The pure model is held by value and rebuilt on every pure
 * selection. Blend models are built once per blend and kept in mixtures_ as long as this object
 * lives, and mixture_ points into that list. Answers from the pure path are reshaped into the
 * mixture result types, with a one-component composition.
 */
#include "thermo/refprop/current_fluid.h"

#include <strings.h>

#include <initializer_list>

#include "thermo/engine/blend_curves.h"

namespace thermo::refprop {

using namespace engine;

namespace {

// "C:\dir\R134A.fld" -> "R134A": the name without its directory and without
// the first of the extensions it ends with, compared in any case.
std::string_view fileStem(std::string_view file, std::initializer_list<std::string_view> extensions) {
    // Both separators are handled, so "C:\dir\R134A.fld" and "/dir/R134A.fld" give the same stem.
    const size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    for (std::string_view extension : extensions) {
        const size_t n = extension.size();
        // The name must be longer than the extension, so a bare ".FLD" is kept whole rather than
        // becoming empty.
        if (file.size() > n && strncasecmp(file.data() + file.size() - n, extension.data(), n) == 0) {
            file.remove_suffix(n);
            break;
        }
    }
    return file;
}

}  // namespace

void CurrentFluid::clear() {
    pure_.reset();
    mixture_ = nullptr;
}

bool CurrentFluid::selectFluid(std::string_view file) {
    clear();
    const FluidData* fluid = findFluid(fileStem(file, {".FLD", ".PPF"}));
    if (fluid) pure_.emplace(*fluid);
    return fluid != nullptr;
}

bool CurrentFluid::selectMixture(std::string_view file) {
    clear();
    const BlendData* blend = findBlend(fileStem(file, {".MIX"}));
    if (!blend) return false;
    // A blend is identified by the address of its data from findBlend, so selecting it again
    // reuses its model. The unique_ptrs keep earlier models at fixed addresses when the vector
    // grows.
    for (const auto& built : mixtures_)
        if (&built->blend() == blend) mixture_ = built.get();
    if (!mixture_) {
        mixtures_.push_back(std::make_unique<Mixture>(*blend));
        mixture_ = mixtures_.back().get();
    }
    return true;
}

double CurrentFluid::molarMass(const Composition& x) const {
    if (mixture_) return mixture_->molarMass(x);
    return pure_ ? pure_->molarMass() : 0;
}

MixtureSaturation CurrentFluid::saturation(double T, const Composition& z, SaturationKind kind) const {
    // z is used only on the blend path; the pure path ignores it.
    if (mixture_) return blendSaturation(*mixture_, T, z, kind);
    if (!pure_) return failure<MixtureSaturation>("no fluid selected");
    const SaturationResult pure = engine::saturation(*pure_, T);
    MixtureSaturation s;
    s.success = pure.success;
    s.message = pure.message;
    s.iterations = pure.iterations;
    s.T = T;
    // The densities are the liquid and vapour ones for either kind; only the pressure depends on
    // kph.
    s.p = kind == SaturationKind::Bubble ? pure.pBubble : pure.pDew;
    s.rhoL = pure.rhoL;
    s.rhoV = pure.rhoV;
    // Only the first fraction is set; the rest stay zero, as x{} and y{} initialized them.
    s.x[0] = s.y[0] = 1;
    return s;
}

MixtureFlash CurrentFluid::flash(double T, double p, const Composition& z) const {
    if (mixture_) return blendFlash(*mixture_, T, p, z);
    if (!pure_) return failure<MixtureFlash>("no fluid selected");
    const Composition one = composition();
    // The pure flash result fills the base, and both phase compositions are the single component.
    return {flashTP(*pure_, T, p), one, one};
}

}  // namespace thermo::refprop
