/*
 * Evaluates a Helmholtz-energy equation of state from a fluid's tabulated ideal and residual
 * terms. Model checks that the table fits the engine's fixed-size arrays, then shifts the ideal
 * constants a1_ and a2_ to set the reference state. Isotherm computes each residual term's
 * temperature factor once for its T, so repeated evaluations at different densities reuse them.
 * Model's alphar, alpha0, pressure and state each build a fresh Isotherm.
 */
#include "thermo/engine/eos.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace thermo::engine {

namespace {

// Calls visit(term) for every residual term, in the fixed order
// power, exponential-in-tau, Gaussian.
template <typename Visit>
void forEachTerm(const ResidualTable& table, Visit&& visit) {
    // Isotherm stores temperature factors by position in this order, and alphar and pressure read
    // them back by the same count, so the order must not differ between visits.
    for (const auto& term : table.power) visit(term);
    for (const auto& term : table.exponentialTau) visit(term);
    for (const auto& term : table.gaussian) visit(term);
}

}  // namespace

Model::Model(const FluidData& fluid) : fluid_(&fluid), a1_(fluid.ideal.a1), a2_(fluid.ideal.a2) {
    int count = 0;
    forEachTerm(fluid.residual, [&](const auto& term) {
        ++count;
        maxD_ = std::max(maxD_, term.d);
    });
    // Gaussian terms are not scanned for l, only the power and exponential-in-tau terms.
    for (const auto& term : fluid.residual.power) maxL_ = std::max(maxL_, term.l);
    for (const auto& term : fluid.residual.exponentialTau) maxL_ = std::max(maxL_, term.l);
    // Throws rather than write past the fixed arrays of term factors and delta powers.
    if (count > kMaxResidualTerms || maxD_ > DeltaPowers::kMaxD || maxL_ > DeltaPowers::kMaxL)
        throw std::logic_error("fluid table exceeds the engine's fixed sizes");
    // Must follow the size checks: saturation evaluates the model, which needs maxD_ and maxL_.
    setReferenceState();
}

// h = 200 J/g and s = 1 J/(g K) for the saturated (bubble-point) liquid at
// 0 °C. h depends on a2 alone (h = ... + R Tr a2), s on a1 alone (s = ... - R a1).
void Model::setReferenceState() {
    const double T0 = kReferenceTemperature;
    const SaturationResult sat = saturation(*this, T0);
    if (!sat.success) throw std::logic_error("no saturated liquid at the reference temperature");
    const State liquid = state(T0, sat.rhoL);
    const double R = gasConstant();
    // The liquid state is computed once, before both updates; this stays valid because each
    // constant moves only its own quantity. The 200 J/g target times the molar mass gives J/mol.
    a2_ += (200.0 * molarMass() - liquid.h) / (R * fluid_->Tr);
    a1_ -= (1.0 * molarMass() - liquid.s) / R;
}

HelmholtzDerivatives Model::alphar(double tau, double delta) const {
    // Converts tau back to T = Tr / tau and recomputes every temperature factor on each call.
    return isotherm(fluid_->Tr / tau).alphar(delta);
}

HelmholtzDerivatives Model::alpha0(double tau, double delta) const {
    return isotherm(fluid_->Tr / tau).alpha0(delta);
}

Isotherm Model::isotherm(double T) const { return Isotherm(*this, T); }

double Model::pressure(double T, double rho) const { return isotherm(T).pressure(rho).p; }

State Model::state(double T, double rho) const { return isotherm(T).state(rho); }

Isotherm::Isotherm(const Model& model, double T)
    : model_(&model), T_(T), tau_(model.fluid_->Tr / T), lnTau_(std::log(tau_)) {
    forEachTerm(model.fluid_->residual, [&](const auto& term) {
        tau_factors_[termCount_++] = term.tauFactor(tau_, lnTau_);
    });
}

HelmholtzDerivatives Isotherm::alphar(double delta) const {
    // Powers of delta up to maxD_ and maxL_ are built once and shared by all terms.
    const DeltaPowers powers(delta, model_->maxD_, model_->maxL_);
    HelmholtzDerivatives sum;
    int i = 0;
    forEachTerm(model_->fluid_->residual, [&](const auto& term) {
        accumulate(sum, tau_factors_[i++], term.deltaFactor(powers));
    });
    return sum;
}

HelmholtzDerivatives Isotherm::alpha0(double delta) const {
    const IdealTable& ideal = model_->fluid_->ideal;
    HelmholtzDerivatives a;
    // Derivatives are in reduced form (delta times d/ddelta, tau times d/dtau): ln delta gives d =
    // 1 and dd = −1, and c ln tau gives t = c and tt = −c.
    a.a = std::log(delta) + model_->a1_ + model_->a2_ * tau_ + ideal.logTau * lnTau_;
    a.d = 1;
    a.dd = -1;
    a.t = model_->a2_ * tau_ + ideal.logTau;
    a.tt = -ideal.logTau;
    const auto add = [&a](const Factor& f) {
        a.a += f.g;
        a.t += f.g1;
        a.tt += f.g2;
    };
    for (const auto& term : ideal.power) add(term.evaluate(lnTau_));
    for (const auto& term : ideal.planckEinstein) add(term.evaluate(tau_));
    return a;
}

Isotherm::PressureSlope Isotherm::pressure(double rho) const {
    const double delta = rho / model_->fluid_->rhor;
    const DeltaPowers powers(delta, model_->maxD_, model_->maxL_);
    double d = 0, dd = 0;
    int i = 0;
    // Pressure needs only delta derivatives, so just each term's stored temperature value g is
    // used.
    forEachTerm(model_->fluid_->residual, [&](const auto& term) {
        const Factor f = term.deltaFactor(powers);
        const double F = tau_factors_[i++].g;
        d += F * f.g1;
        dd += F * f.g2;
    });
    const double RT = model_->gasConstant() * T_;
    // Returns p = rho RT (1 + d) and its slope dp/drho = RT (1 + 2d + dd), with d and dd in the
    // reduced form.
    return {rho * RT * (1 + d), RT * (1 + 2 * d + dd)};
}

State Isotherm::state(double rho) const {
    const double delta = rho / model_->fluid_->rhor;
    const HelmholtzDerivatives r = alphar(delta);
    const HelmholtzDerivatives o = alpha0(delta);
    const double R = model_->gasConstant(), RT = R * T_;
    State s;
    s.T = T_;
    s.rho = rho;
    s.p = rho * RT * (1 + r.d);
    s.u = RT * (o.t + r.t);
    s.h = RT * (1 + o.t + r.t + r.d);
    s.s = R * (o.t + r.t - o.a - r.a);
    // cv/R is minus the sum of the reduced second tau derivatives.
    const double cvR = -(o.tt + r.tt);
    const double num = 1 + r.d - r.dt;
    const double stiffness = 1 + 2 * r.d + r.dd;
    s.cv = R * cvR;
    s.cp = R * (cvR + num * num / stiffness);
    // Converts the molar mass from g/mol to kg/mol before taking the speed of sound.
    s.w = std::sqrt(RT / (model_->molarMass() * 1e-3) * (stiffness + num * num / cvR));
    return s;
}

}  // namespace thermo::engine
