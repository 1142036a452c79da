#include "thermo/engine/vle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo::engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxUnknowns = kMaxComponents + 2;
using Vector = std::array<double, kMaxUnknowns>;
using Matrix = std::array<Vector, kMaxUnknowns>;

// Solves A x = b in place (b becomes x) by Gaussian elimination with partial
// pivoting; false when A is singular.
bool solveLinear(Matrix& A, Vector& b, int n) {
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::abs(A[row][col]) > std::abs(A[pivot][col])) pivot = row;
        if (!(std::abs(A[pivot][col]) > 0)) return false;
        std::swap(A[col], A[pivot]);
        std::swap(b[col], b[pivot]);
        for (int row = col + 1; row < n; ++row) {
            const double f = A[row][col] / A[col][col];
            for (int k = col; k < n; ++k) A[row][k] -= f * A[col][k];
            b[row] -= f * b[col];
        }
    }
    for (int row = n - 1; row >= 0; --row) {
        double s = b[row];
        for (int k = row + 1; k < n; ++k) s -= A[row][k] * b[k];
        b[row] = s / A[row][row];
    }
    return true;
}

// A pressure difference dp at pressure p, relative, unless it means a density
// error below 1e-14 in a phase with stiffness rho dp/drho: a liquid's pressure
// carries rounding errors of about 1e-12 relative at low temperatures.
double pressureError(double dp, double p, double stiffness) {
    return std::abs(dp) <= 1e-14 * stiffness ? 0 : std::abs(dp) / p;
}

// Scale factor that keeps every step component within maxStep.
double stepLimit(const Vector& step, int from, int to, double maxStep) {
    double largest = 0;
    for (int i = from; i < to; ++i) largest = std::max(largest, std::abs(step[i]));
    return largest > maxStep ? maxStep / largest : 1.0;
}

// ---- Starting values ---------------------------------------------------------

// Saturation pressure and densities of a component at T; above its critical
// temperature the vapour pressure is extrapolated in 1/T (a start value only).
struct ComponentSaturation {
    double p, rhoL, rhoV;
};

ComponentSaturation componentSaturation(const Model& model, double T) {
    const FluidData& fluid = model.fluid();
    const double Tlimit = fluid.TsatMax - 0.5;
    if (T <= Tlimit) {
        const SaturationResult s = saturation(model, T);
        if (s.success) return {s.pBubble, s.rhoL, s.rhoV};
    }
    const SaturationResult a = saturation(model, Tlimit - 10), b = saturation(model, Tlimit);
    const double slope = std::log(b.pBubble / a.pBubble) / (1 / Tlimit - 1 / (Tlimit - 10));
    const double p = b.pBubble * std::exp(slope * (1 / T - 1 / Tlimit));
    return {p, fluid.rhoc, std::min(fluid.rhoc, p / (Mixture::kGasConstant * T))};
}

// Bubble or dew point by Raoult's law from the components' vapour pressures,
// the phase densities solved at that pressure.
MixtureSaturation raoultStart(const Mixture& mixture, double T, const Composition& z,
                              SaturationKind kind) {
    const int n = mixture.size();
    ComponentSaturation sat[kMaxComponents];
    for (int i = 0; i < n; ++i) sat[i] = componentSaturation(mixture.component(i), T);
    MixtureSaturation s;
    s.T = T;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += kind == SaturationKind::Bubble ? z[i] * sat[i].p : z[i] / sat[i].p;
    s.p = kind == SaturationKind::Bubble ? sum : 1 / sum;
    Composition& w = kind == SaturationKind::Bubble ? s.y : s.x;
    (kind == SaturationKind::Bubble ? s.x : s.y) = z;
    for (int i = 0; i < n; ++i) w[i] = kind == SaturationKind::Bubble ? z[i] * sat[i].p / s.p : z[i] * s.p / sat[i].p;
    double vL = 0, zV = 0;
    for (int i = 0; i < n; ++i) {
        vL += s.x[i] / sat[i].rhoL;
        zV += s.y[i] * sat[i].p / (sat[i].rhoV * Mixture::kGasConstant * T);
    }
    const DensityResult L = mixtureDensity(mixture, T, s.p, s.x, Phase::Liquid, 1 / vL);
    const DensityResult V =
        mixtureDensity(mixture, T, s.p, s.y, Phase::Vapour, s.p / (zV * Mixture::kGasConstant * T));
    s.rhoL = L.success ? L.rho : 1 / vL;
    s.rhoV = V.success ? V.rho : s.p / (zV * Mixture::kGasConstant * T);
    return s;
}

}  // namespace

// ---- Density -----------------------------------------------------------------

// Newton's method on p(rho) = p inside a bracket that narrows as the iteration
// learns on which side of the root each point lies; a point with dp/drho <= 0
// is mechanically unstable and bounds the bracket from the side of the wanted
// phase's spinodal.
DensityResult mixtureDensity(const Mixture& mixture, double T, double p, const Composition& x,
                             Phase phase, double guess) {
    const double RT = Mixture::kGasConstant * T;
    double rho = guess > 0 ? guess : (phase == Phase::Vapour ? p / RT : 3 / mixture.reducingVolume(x).value);
    double lo = 0, hi = kInfinity;
    const MixtureIsotherm isotherm(mixture, T, x);
    DensityResult r;
    for (int it = 1; it <= 100; ++it) {
        const Mixture::PressureSlope ps = isotherm.pressure(rho);
        const double residual = ps.p - p;
        const bool stable = ps.dpdrho > 0;
        const double step = stable ? -residual / ps.dpdrho : kNaN;
        r.iterations = it;
        // A liquid's pressure carries rounding errors of about 1e-13 relative.
        if (stable && (std::abs(residual) <= 1e-12 * p || std::abs(step) <= 1e-14 * rho)) {
            r.success = true;
            r.rho = rho + step;
            return r;
        }
        if (stable ? residual < 0 : phase == Phase::Liquid)
            lo = rho;
        else
            hi = rho;
        double next = rho + step;
        if (!(next > lo && next < hi)) next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2 * rho;
        if (std::isfinite(hi) && hi - lo <= 1e-15 * hi) break;
        rho = next;
    }
    r.message = "density iteration did not converge";
    return r;
}

// ---- Bubble and dew points ----------------------------------------------------

namespace {

// A Newton system: residuals E, Jacobian J, and the largest residual.
struct NewtonSystem {
    Vector E{};
    Matrix J{};
    double worst = 0;
};

// Residuals and Jacobian of a bubble or dew point in u = (ln rhoF, ln c_1 ...
// ln c_n), F the phase of the overall composition z, I the incipient phase.
NewtonSystem saturationSystem(const PhaseChemistry& F, const PhaseChemistry& I, int n) {
    NewtonSystem s;
    for (int i = 0; i < n; ++i) {
        s.E[i] = I.lnFugacity(i) - F.lnFugacity(i);
        s.worst = std::max(s.worst, std::abs(s.E[i]));
        double sumF = 0;
        for (int k = 0; k < n; ++k) sumF += F.K[i][k] * F.x[k];
        s.J[i][0] = -sumF;
        for (int j = 0; j < n; ++j) s.J[i][1 + j] = I.x[j] * I.K[i][j];
    }
    s.E[n] = (I.p - F.p) / F.RT;
    double slopeF = 0, slopeI = 0;
    for (int k = 0; k < n; ++k) slopeF += F.P[k] * F.x[k];
    s.J[n][0] = -F.rho * slopeF;
    for (int j = 0; j < n; ++j) {
        s.J[n][1 + j] = I.rho * I.x[j] * I.P[j];
        slopeI += s.J[n][1 + j];
    }
    const double stiffness = F.RT * std::max(F.rho * slopeF, slopeI);
    s.worst = std::max(s.worst, pressureError(I.p - F.p, F.p, stiffness));
    return s;
}

MixtureSaturation saturationResult(const PhaseChemistry& F, const PhaseChemistry& I, bool bubble,
                                   double T, int iterations) {
    MixtureSaturation s;
    s.success = true;
    s.iterations = iterations;
    s.T = T;
    s.p = bubble ? I.p : F.p;  // the vapour's, free of the liquid's rounding
    s.rhoL = bubble ? F.rho : I.rho;
    s.rhoV = bubble ? I.rho : F.rho;
    s.x = bubble ? F.x : I.x;
    s.y = bubble ? I.x : F.x;
    return s;
}

// The phase of the overall composition ("fixed", density rhoF) and the
// incipient phase (concentrations c) satisfy
//   ln f_i(incipient) - ln f_i(fixed) = 0,   (p(incipient) - p(fixed)) / RT = 0,
// solved by Newton's method in u = (ln rhoF, ln c_1 ... ln c_n). Two kinds of
// converged solution are failures: one whose phases differ in density by
// less than 1 % lies next to the trivial solution (both phases alike, which
// the Raoult start reaches a few kelvin below the critical point, with the
// residuals small along the nearly singular direction) and is no phase
// boundary; and one whose incipient phase lies on the wrong side of the
// fixed one in density is the other kind of point (past the critical point).
MixtureSaturation newtonSaturation(const Mixture& mixture, double T, const Composition& z,
                                   SaturationKind kind, const MixtureSaturation& start,
                                   const VleOptions& options) {
    const int n = mixture.size();
    const bool bubble = kind == SaturationKind::Bubble;
    double rhoF = bubble ? start.rhoL : start.rhoV;
    Composition c{};
    for (int i = 0; i < n; ++i) c[i] = bubble ? start.rhoV * start.y[i] : start.rhoL * start.x[i];

    for (int it = 1; it <= options.maxIterations; ++it) {
        double rhoI = 0;
        for (int i = 0; i < n; ++i) rhoI += c[i];
        Composition w{};
        for (int i = 0; i < n; ++i) w[i] = c[i] / rhoI;
        const PhaseChemistry F = mixture.chemistry(T, rhoF, z);
        const PhaseChemistry I = mixture.chemistry(T, rhoI, w);
        NewtonSystem s = saturationSystem(F, I, n);

        if (!std::isfinite(s.worst)) return failure<MixtureSaturation>("phase equilibrium left the valid states", it);
        if (std::abs(std::log(rhoI / rhoF)) < 1e-4)
            return failure<MixtureSaturation>("phase equilibrium fell to the trivial solution", it);
        if (s.worst <= options.tolerance) {
            if (std::abs(std::log(rhoI / rhoF)) < 0.01)
                return failure<MixtureSaturation>("phase equilibrium fell to the trivial solution", it);
            if (bubble != (rhoF > rhoI)) return failure<MixtureSaturation>("phase equilibrium found the other phase boundary", it);
            return saturationResult(F, I, bubble, T, it);
        }
        for (int i = 0; i <= n; ++i) s.E[i] = -s.E[i];
        if (!solveLinear(s.J, s.E, n + 1)) return failure<MixtureSaturation>("phase equilibrium: singular system", it);
        const double scale = stepLimit(s.E, 0, n + 1, 0.5);
        rhoF *= std::exp(scale * s.E[0]);
        for (int i = 0; i < n; ++i) c[i] *= std::exp(scale * s.E[1 + i]);
    }
    return failure<MixtureSaturation>("phase equilibrium did not converge", options.maxIterations);
}

// Why a mixture has no bubble or dew point at T, or null when it may have
// one: none below its lowest temperature, and none above the highest
// critical temperature of its components.
const char* outsideSaturationRange(const Mixture& mixture, double T) {
    if (!(T >= mixture.limits().Tmin)) return "temperature below the triple point";
    for (int i = 0; i < mixture.size(); ++i)
        if (T <= mixture.component(i).fluid().Tc) return nullptr;
    return "no phase equilibrium above the critical temperatures";
}

// Within a few kelvin of the critical region the Raoult start falls to the
// trivial solution: the point is followed instead from a temperature up to
// 50 K lower where that start converges, in steps that double after a
// success and halve after a failure, each started from the last solution.
// Closer to the critical point than the smallest step allows, or after 100
// steps, it fails.
MixtureSaturation followedSaturation(const Mixture& mixture, double T, const Composition& z,
                                     SaturationKind kind, const VleOptions& options) {
    constexpr double kFirstStep = 2, kSmallestStep = 0.01;
    constexpr int kMaxAttempts = 100;
    if (const char* problem = outsideSaturationRange(mixture, T)) return failure<MixtureSaturation>(problem);
    MixtureSaturation last;
    for (double from = T - 5; !last.success && from >= T - 50; from -= 5)
        last = newtonSaturation(mixture, from, z, kind, raoultStart(mixture, from, z, kind), options);
    if (!last.success) return last;
    double step = kFirstStep;
    for (int attempt = 0; attempt < kMaxAttempts && last.T < T; ++attempt) {
        const MixtureSaturation next = newtonSaturation(mixture, std::min(T, last.T + step), z, kind, last, options);
        if (next.success) {
            last = next;
            step *= 2;
        } else if ((step /= 2) < kSmallestStep) {
            return next;
        }
    }
    return last.T < T ? failure<MixtureSaturation>("phase equilibrium was not followed to the temperature", kMaxAttempts) : last;
}

}  // namespace

MixtureSaturation saturationPoint(const Mixture& mixture, double T, const Composition& z,
                                  SaturationKind kind, const MixtureSaturation* guess,
                                  const VleOptions& options) {
    if (const char* problem = outsideSaturationRange(mixture, T)) return failure<MixtureSaturation>(problem);
    const MixtureSaturation direct =
        newtonSaturation(mixture, T, z, kind, guess ? *guess : raoultStart(mixture, T, z, kind), options);
    return direct.success ? direct : followedSaturation(mixture, T, z, kind, options);
}

// ---- (T, p) flash --------------------------------------------------------------

namespace {

Composition normalized(const Composition& z, int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += z[i];
    Composition r{};
    for (int i = 0; i < n; ++i) r[i] = z[i] / sum;
    return r;
}

// Vapour fraction beta with sum z_i (K_i - 1) / (1 + beta (K_i - 1)) = 0
// (Rachford and Rice), kept within [0, 1].
double rachfordRice(const Composition& z, const Composition& K, int n, double beta) {
    double lo = 0, hi = 1;
    for (int it = 0; it < 50; ++it) {
        double g = 0, dg = 0;
        for (int i = 0; i < n; ++i) {
            const double d = K[i] - 1, q = 1 + beta * d;
            g += z[i] * d / q;
            dg -= z[i] * d * d / (q * q);
        }
        (g > 0 ? lo : hi) = beta;
        double next = beta - g / dg;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::abs(next - beta) < 1e-14) return next;
        beta = next;
    }
    return beta;
}

// The unknowns of the two-phase split: the amounts of the minor phase (the
// one with less than half the moles) by component, m_i in (0, z_i); the major
// phase holds z_i - m_i. Keeping the minor phase's amounts keeps its
// composition exact however small it is.
struct TwoPhaseSplit {
    bool vapourMinor;
    Composition m{};
    double rhoMinor, rhoMajor;
};

// Start of the two-phase split: equilibrium ratios interpolated in ln p
// between the bubble point (beta = 0) and the dew point (beta = 1), the
// split from the Rachford-Rice equation with them.
TwoPhaseSplit twoPhaseStart(const Mixture& mixture, double T, double p, const Composition& z,
                            const PhaseBoundary& b) {
    const int n = mixture.size();
    const double f = std::log(b.bubble.p / p) / std::log(b.bubble.p / b.dew.p);
    Composition K{};
    for (int i = 0; i < n; ++i)
        K[i] = std::exp((1 - f) * std::log(b.bubble.y[i] / z[i]) + f * std::log(z[i] / b.dew.x[i]));
    const double beta = rachfordRice(z, K, n, f);
    Composition x{}, y{};
    for (int i = 0; i < n; ++i) {
        x[i] = z[i] / (1 + beta * (K[i] - 1));
        y[i] = K[i] * x[i];
    }
    const double rhoL = (1 - f) * b.bubble.rhoL + f * b.dew.rhoL;
    const double rhoV = (1 - f) * b.bubble.rhoV + f * b.dew.rhoV;
    const DensityResult L = mixtureDensity(mixture, T, p, normalized(x, n), Phase::Liquid, rhoL);
    const DensityResult V = mixtureDensity(mixture, T, p, normalized(y, n), Phase::Vapour, rhoV);
    TwoPhaseSplit s;
    s.vapourMinor = beta < 0.5;
    for (int i = 0; i < n; ++i) s.m[i] = s.vapourMinor ? beta * y[i] : (1 - beta) * x[i];
    s.rhoMinor = s.vapourMinor ? (V.success ? V.rho : rhoV) : (L.success ? L.rho : rhoL);
    s.rhoMajor = s.vapourMinor ? (L.success ? L.rho : rhoL) : (V.success ? V.rho : rhoV);
    return s;
}

MixtureFlash onePhaseResult(const Mixture& mixture, double T, const Composition& z, double rho,
                            Region region) {
    MixtureFlash r;
    r.success = true;
    r.region = region;
    r.state = mixture.state(T, rho, z);
    r.quality = region == Region::Vapour ? 1 : 0;
    r.rhoL = r.rhoV = rho;
    r.x = r.y = z;
    return r;
}

MixtureFlash singlePhase(const Mixture& mixture, double T, double p, const Composition& z,
                         Region region, double guess) {
    const Phase phase = region == Region::Liquid ? Phase::Liquid : Phase::Vapour;
    const DensityResult d = mixtureDensity(mixture, T, p, z, phase, guess);
    if (!d.success) return failure<MixtureFlash>(d.message, d.iterations);
    MixtureFlash r = onePhaseResult(mixture, T, z, d.rho, region);
    r.iterations = d.iterations;
    return r;
}

MixtureFlash twoPhaseResult(const Mixture& mixture, double T, double p, const TwoPhaseSplit& u,
                            double M, const Composition& xMinor, const Composition& xMajor) {
    const Composition& x = u.vapourMinor ? xMajor : xMinor;
    const Composition& y = u.vapourMinor ? xMinor : xMajor;
    const double rhoL = u.vapourMinor ? u.rhoMajor : u.rhoMinor;
    const double rhoV = u.vapourMinor ? u.rhoMinor : u.rhoMajor;
    const double q = u.vapourMinor ? M : 1 - M;
    return {twoPhaseFlash(T, p, q, mixture.state(T, rhoL, x), mixture.state(T, rhoV, y)), x, y};
}

// Residuals and Jacobian of the two-phase split in u = (m_1 ... m_n,
// ln rho(minor), ln rho(major)), A the minor phase with M moles, B the major.
NewtonSystem splitSystem(const PhaseChemistry& A, const PhaseChemistry& B, double M, double p, int n) {
    NewtonSystem s;
    Composition KxA{}, KxB{};  // sum_k K_ik x_k in each phase
    double PxA = 0, PxB = 0;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            KxA[i] += A.K[i][k] * A.x[k];
            KxB[i] += B.K[i][k] * B.x[k];
        }
        PxA += A.P[i] * A.x[i];
        PxB += B.P[i] * B.x[i];
    }
    for (int i = 0; i < n; ++i) {
        s.E[i] = A.lnFugacity(i) - B.lnFugacity(i);
        s.worst = std::max(s.worst, std::abs(s.E[i]));
        for (int j = 0; j < n; ++j) s.J[i][j] = (A.K[i][j] - KxA[i]) / M + (B.K[i][j] - KxB[i]) / (1 - M);
        s.J[i][n] = KxA[i];
        s.J[i][n + 1] = -KxB[i];
    }
    s.E[n] = (A.p - p) / A.RT;
    s.E[n + 1] = (B.p - p) / B.RT;
    for (int j = 0; j < n; ++j) {
        s.J[n][j] = A.rho * (A.P[j] - PxA) / M;
        s.J[n + 1][j] = -B.rho * (B.P[j] - PxB) / (1 - M);
    }
    s.J[n][n] = A.rho * PxA;
    s.J[n + 1][n + 1] = B.rho * PxB;
    s.worst = std::max({s.worst, pressureError(A.p - p, p, A.RT * s.J[n][n]),
                        pressureError(B.p - p, p, B.RT * s.J[n + 1][n + 1])});
    return s;
}

// Takes the Newton step, shortened so that 0 < m_i < z_i and the densities
// change by at most a factor e^0.5.
void stepSplit(TwoPhaseSplit& u, const Vector& step, const Composition& z, int n) {
    double scale = stepLimit(step, n, n + 2, 0.5);
    for (int i = 0; i < n; ++i) {
        const double next = u.m[i] + scale * step[i];
        if (next <= 0) scale = std::min(scale, 0.9 * u.m[i] / -step[i]);
        if (next >= z[i]) scale = std::min(scale, 0.9 * (z[i] - u.m[i]) / step[i]);
    }
    for (int i = 0; i < n; ++i) u.m[i] += scale * step[i];
    u.rhoMinor *= std::exp(scale * step[n]);
    u.rhoMajor *= std::exp(scale * step[n + 1]);
}

// Equal fugacities and the given pressure in both phases, solved by Newton's
// method in the minor phase's amounts and both densities.
MixtureFlash twoPhase(const Mixture& mixture, double T, double p, const Composition& z,
                      const PhaseBoundary& boundary, const VleOptions& options) {
    const int n = mixture.size();
    TwoPhaseSplit u = twoPhaseStart(mixture, T, p, z, boundary);
    for (int it = 1; it <= options.maxIterations; ++it) {
        double M = 0;
        for (int i = 0; i < n; ++i) M += u.m[i];
        Composition xA{}, xB{};  // minor, major
        for (int i = 0; i < n; ++i) {
            xA[i] = u.m[i] / M;
            xB[i] = (z[i] - u.m[i]) / (1 - M);
        }
        const PhaseChemistry A = mixture.chemistry(T, u.rhoMinor, xA);
        const PhaseChemistry B = mixture.chemistry(T, u.rhoMajor, xB);
        NewtonSystem s = splitSystem(A, B, M, p, n);

        if (!std::isfinite(s.worst)) return failure<MixtureFlash>("two-phase split left the valid states", it);
        if (s.worst <= options.tolerance) {
            MixtureFlash r = twoPhaseResult(mixture, T, p, u, M, xA, xB);
            r.iterations = it;
            return r;
        }
        for (int i = 0; i < n + 2; ++i) s.E[i] = -s.E[i];
        if (!solveLinear(s.J, s.E, n + 2)) return failure<MixtureFlash>("two-phase split: singular system", it);
        stepSplit(u, s.E, z, n);
    }
    return failure<MixtureFlash>("two-phase split did not converge", options.maxIterations);
}

// ---- Stability of one phase ----------------------------------------------------

// The density root of z at (T, p) with the lower Gibbs energy, and the
// tangent plane there, d_i = ln z_i + ln phi_i.
struct LowestRoot {
    bool success = false;
    const char* message = "";
    double rho = 0;
    Composition d{};
};

LowestRoot lowestGibbsRoot(const Mixture& mixture, double T, double p, const Composition& z) {
    const int n = mixture.size();
    LowestRoot best;
    double lowest = kInfinity;
    for (Phase phase : {Phase::Vapour, Phase::Liquid}) {
        const DensityResult root = mixtureDensity(mixture, T, p, z, phase);
        if (!root.success) {
            best.message = root.message;
            continue;
        }
        const Composition lnPhi = mixture.lnFugacityCoefficients(T, root.rho, z);
        double g = 0;  // (G - G of the ideal gas) / RT at (T, p); the ideal gas's is the same for both
        for (int i = 0; i < n; ++i) g += z[i] * lnPhi[i];
        if (g >= lowest) continue;
        lowest = g;
        best.success = true;
        best.rho = root.rho;
        for (int i = 0; i < n; ++i) best.d[i] = std::log(z[i]) + lnPhi[i];
    }
    return best;
}

enum class Stability { Stable, Unstable, Unknown };

// Tangent-plane test of z (Michelsen 1982) with one trial phase started from
// W_i = z_i K_i (a vapour-like trial) or z_i / K_i (liquid-like), K_i from
// the components' vapour pressures, by successive substitution
//   ln W_i = d_i - ln phi_i(w),   w = W / sum W.
// The substitution lowers tm = 1 + sum W_i (ln W_i + ln phi_i(w) - d_i - 1)
// at every step, and tm < 0 proves z unstable; reaching z itself or a
// stationary point with tm >= 0 finds no instability from this start. A
// trial composition without a root of the trial's kind takes its other root.
Stability trialPhase(const Mixture& mixture, double T, double p, const Composition& z,
                     const Composition& d, const Composition& lnK, Phase phase) {
    const int n = mixture.size();
    Composition lnW{};
    for (int i = 0; i < n; ++i) lnW[i] = std::log(z[i]) + (phase == Phase::Vapour ? lnK[i] : -lnK[i]);
    double rho = 0;
    for (int it = 0; it < 200; ++it) {
        Composition W{};
        for (int i = 0; i < n; ++i) W[i] = std::exp(lnW[i]);
        const Composition w = normalized(W, n);
        DensityResult root = mixtureDensity(mixture, T, p, w, phase, rho);
        if (!root.success) root = mixtureDensity(mixture, T, p, w, phase == Phase::Vapour ? Phase::Liquid : Phase::Vapour);
        if (!root.success) return Stability::Unknown;
        rho = root.rho;
        const Composition lnPhi = mixture.lnFugacityCoefficients(T, rho, w);
        double tm = 1, change = 0, distance = 0;
        for (int i = 0; i < n; ++i) {
            tm += W[i] * (lnW[i] + lnPhi[i] - d[i] - 1);
            const double next = d[i] - lnPhi[i];
            change = std::max(change, std::abs(next - lnW[i]));
            lnW[i] = next;
            distance += (next - std::log(z[i])) * (next - std::log(z[i]));
        }
        if (tm < -1e-10) return Stability::Unstable;
        if (distance < 1e-6 || change < 1e-10) return Stability::Stable;
    }
    return Stability::Unknown;
}

Stability stability(const Mixture& mixture, double T, double p, const Composition& z, const Composition& d) {
    Composition lnK{};
    for (int i = 0; i < mixture.size(); ++i) lnK[i] = std::log(componentSaturation(mixture.component(i), T).p / p);
    const Stability vapourTrial = trialPhase(mixture, T, p, z, d, lnK, Phase::Vapour);
    if (vapourTrial == Stability::Unstable) return vapourTrial;
    const Stability liquidTrial = trialPhase(mixture, T, p, z, d, lnK, Phase::Liquid);
    if (liquidTrial == Stability::Unstable) return liquidTrial;
    return vapourTrial == Stability::Stable && liquidTrial == Stability::Stable ? Stability::Stable
                                                                                : Stability::Unknown;
}

// ---- The flash from its phase boundary or its stability -------------------------

MixtureFlash betweenBoundaries(const Mixture& mixture, double T, double p, const Composition& z,
                               const PhaseBoundary& b, const VleOptions& options) {
    if (p >= b.bubble.p) return singlePhase(mixture, T, p, z, Region::Liquid, b.bubble.rhoL);
    if (p <= b.dew.p) return singlePhase(mixture, T, p, z, Region::Vapour, b.dew.rhoV * p / b.dew.p);
    return twoPhase(mixture, T, p, z, b, options);
}

// The region of a stable phase whose phase boundary is not known: as for a
// pure fluid, supercritical above the mixture's reducing temperature and the
// pressure at its reducing state, otherwise vapour or liquid by its density
// against the reducing density.
Region stableRegion(const Mixture& mixture, double T, double p, const Composition& z, double rho) {
    const double Tr = mixture.reducingTemperature(z).value, rhor = 1 / mixture.reducingVolume(z).value;
    if (T >= Tr && p >= mixture.pressure(Tr, rhor, z).p) return Region::Supercritical;
    return rho < rhor ? Region::Vapour : Region::Liquid;
}

// Near and above the critical region, where the bubble or dew point b is
// not found from its start: a stable phase is the answer; an unstable one is
// split between the bubble and dew points, those missing followed up from
// lower temperatures.
MixtureFlash withoutBoundary(const Mixture& mixture, double T, double p, const Composition& z,
                             PhaseBoundary b, const VleOptions& options) {
    const LowestRoot root = lowestGibbsRoot(mixture, T, p, z);
    if (!root.success) return failure<MixtureFlash>(root.message);
    if (stability(mixture, T, p, z, root.d) == Stability::Stable)
        return onePhaseResult(mixture, T, z, root.rho, stableRegion(mixture, T, p, z, root.rho));
    if (!b.bubble.success) b.bubble = followedSaturation(mixture, T, z, SaturationKind::Bubble, options);
    if (!b.dew.success) b.dew = followedSaturation(mixture, T, z, SaturationKind::Dew, options);
    if (!b.bubble.success || !b.dew.success)
        return failure<MixtureFlash>("two phases near the critical point: their equilibrium was not found");
    return betweenBoundaries(mixture, T, p, z, b, options);
}

}  // namespace

MixtureFlash flashTP(const Mixture& mixture, double T, double p, const Composition& zIn,
                     const PhaseBoundary* given, const VleOptions& options) {
    if (const char* problem = outsideLimits(mixture.limits(), T, p)) return failure<MixtureFlash>(problem);
    const int n = mixture.size();
    const Composition z = normalized(zIn, n);
    PhaseBoundary b;
    if (given) {
        b = *given;
    } else {
        b.bubble = newtonSaturation(mixture, T, z, SaturationKind::Bubble,
                                    raoultStart(mixture, T, z, SaturationKind::Bubble), options);
        b.dew = newtonSaturation(mixture, T, z, SaturationKind::Dew,
                                 raoultStart(mixture, T, z, SaturationKind::Dew), options);
    }
    if (!b.bubble.success || !b.dew.success) return withoutBoundary(mixture, T, p, z, b, options);
    return betweenBoundaries(mixture, T, p, z, b, options);
}

}  // namespace thermo::engine
