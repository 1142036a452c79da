#!/usr/bin/env python3
"""Writes the compiled coefficient tables of the property engine.

Reads fluid descriptions in the common JSON layout of multiparameter
equations of state (EOS[0].alphar, alpha0, STATES, SUPERANCILLARY,
ANCILLARIES) and writes one C++ source per fluid into thermo/engine/fluids/,
plus the check values of the tests into tests/engine/check_values.inc.
The source of a new fluid is then added to thermo/engine/CMakeLists.txt.

Units of the tables: K, kPa, mol/L, J/mol.

    tools/make_fluid_tables.py <folder with the JSON files>
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# (JSON file, C++ identifier, display name, chemical name, full reference)
FLUIDS = [
    ("R22", "R22", "R22", "chlorodifluoromethane",
     "A. Kamei, S. W. Beyerlein, R. T Jacobsen, \"Application of nonlinear\n"
     "// regression in the development of a wide range formulation for HCFC-22\",\n"
     "// Int. J. Thermophys. 16(5), 1155-1164 (1995)."),
    ("R134a", "R134a", "R134a", "1,1,1,2-tetrafluoroethane",
     "R. Tillner-Roth, H. D. Baehr, \"An International Standard Formulation for\n"
     "// the Thermodynamic Properties of 1,1,1,2-Tetrafluoroethane (HFC-134a) for\n"
     "// Temperatures from 170 K to 455 K and Pressures up to 70 MPa\",\n"
     "// J. Phys. Chem. Ref. Data 23(5), 657-729 (1994)."),
    ("R32", "R32", "R32", "difluoromethane",
     "R. Tillner-Roth, A. Yokozeki, \"An International Standard Equation of State\n"
     "// for Difluoromethane (R-32) for Temperatures from the Triple Point at\n"
     "// 136.34 K to 435 K and Pressures up to 70 MPa\",\n"
     "// J. Phys. Chem. Ref. Data 26(6), 1273-1328 (1997)."),
    ("n-Propane", "Propane", "Propane", "propane (R290)",
     "E. W. Lemmon, M. O. McLinden, W. Wagner, \"Thermodynamic Properties of\n"
     "// Propane. III. A Reference Equation of State for Temperatures from the\n"
     "// Melting Line to 650 K and Pressures up to 1000 MPa\",\n"
     "// J. Chem. Eng. Data 54(12), 3141-3180 (2009)."),
    ("R125", "R125", "R125", "pentafluoroethane",
     "E. W. Lemmon, R. T Jacobsen, \"A New Functional Form and New Fitting\n"
     "// Techniques for Equations of State with Application to Pentafluoroethane\n"
     "// (HFC-125)\", J. Phys. Chem. Ref. Data 34(1), 69-108 (2005)."),
    ("R143a", "R143a", "R143a", "1,1,1-trifluoroethane",
     "E. W. Lemmon, R. T Jacobsen, \"An International Standard Formulation for\n"
     "// the Thermodynamic Properties of 1,1,1-Trifluoroethane (HFC-143a) for\n"
     "// Temperatures from 161 to 450 K and Pressures to 50 MPa\",\n"
     "// J. Phys. Chem. Ref. Data 29(4), 521-552 (2000)."),
    ("R1234yf", "R1234yf", "R1234yf", "2,3,3,3-tetrafluoroprop-1-ene",
     "E. W. Lemmon, R. Akasaka, \"An International Standard Formulation for\n"
     "// 2,3,3,3-Tetrafluoroprop-1-ene (R1234yf) Covering Temperatures from the\n"
     "// Triple Point Temperature to 410 K and Pressures Up to 100 MPa\",\n"
     "// Int. J. Thermophys. 43, 119 (2022)."),
    ("R1234ze(E)", "R1234zeE", "R1234ze(E)", "trans-1,3,3,3-tetrafluoropropene",
     "M. Thol, E. W. Lemmon, \"Equation of State for the Thermodynamic\n"
     "// Properties of trans-1,3,3,3-Tetrafluoropropene [R-1234ze(E)]\",\n"
     "// Int. J. Thermophys. 37, 28 (2016)."),
] + [
    (blend, blend, blend, "pseudo-pure blend " + blend,
     "E. W. Lemmon, \"Pseudo-Pure Fluid Equations of State for the Refrigerant\n"
     "// Blends R-410A, R-404A, R-507A, and R-407C\",\n"
     "// Int. J. Thermophys. 24(4), 991-1006 (2003).")
    for blend in ("R404A", "R407C", "R410A")
]

CHEB_COEFFS = 13
RHO_L = "rho'(mp) / mol/m^3"
RHO_V = "rho''(mp) / mol/m^3"


def num(x):
    return repr(float(x))


def check_int(values, what):
    for v in values:
        if float(v) != int(v):
            raise SystemExit(f"{what}: non-integer exponent {v}")
    return [int(v) for v in values]


def residual_terms(eos):
    """Splits alphar into power, exponential-in-tau and Gaussian terms."""
    power, exptau, gauss = [], [], []
    for block in eos["alphar"]:
        kind = block["type"]
        n, t = block["n"], block["t"]
        d = check_int(block["d"], "d")
        if kind == "ResidualHelmholtzPower":
            l = check_int(block["l"], "l")
            power += [(n[i], t[i], d[i], l[i]) for i in range(len(n))]
        elif kind == "ResidualHelmholtzLemmon2005":
            l = check_int(block["l"], "l")
            for i in range(len(n)):
                if block["m"][i] == 0:
                    power.append((n[i], t[i], d[i], l[i]))
                else:
                    exptau.append((n[i], t[i], d[i], l[i], block["m"][i]))
        elif kind == "ResidualHelmholtzGaussian":
            for i in range(len(n)):
                gauss.append((n[i], t[i], d[i], block["eta"][i], block["epsilon"][i],
                              block["beta"][i], block["gamma"][i]))
        else:
            raise SystemExit("unsupported residual term " + kind)
    return power, exptau, gauss


def ideal_terms(eos):
    """Reduces alpha0 to lead a1 + a2*tau, c*ln(tau), sum n*tau^t and
    sum n*ln(1 - exp(-theta*tau)); the cp0 forms are integrated here."""
    a1 = a2 = log_tau = 0.0
    power, planck = [], []
    for term in eos["alpha0"]:
        kind = term["type"]
        if kind in ("IdealGasHelmholtzLead", "IdealGasHelmholtzEnthalpyEntropyOffset"):
            a1 += term["a1"]
            a2 += term["a2"]
        elif kind == "IdealGasHelmholtzLogTau":
            log_tau += term["a"]
        elif kind == "IdealGasHelmholtzPower":
            power += list(zip(term["n"], term["t"]))
        elif kind == "IdealGasHelmholtzPlanckEinstein":
            planck += list(zip(term["n"], term["t"]))
        elif kind == "IdealGasHelmholtzCP0Constant":
            # cp0/R = c:  c - c*tau/tau0 + c*ln(tau/tau0), tau0 = Tc/T0
            c, tau0 = term["cp_over_R"], term["Tc"] / term["T0"]
            a1 += c - c * math.log(tau0)
            a2 += -c / tau0
            log_tau += c
        elif kind == "IdealGasHelmholtzCP0PolyT":
            # cp0/R = c*T^t:  -c*Tc^t*tau^-t/(t(t+1)) - c*T0^(t+1)*tau/(Tc(t+1)) + c*T0^t/t
            Tc, T0 = term["Tc"], term["T0"]
            for c, t in zip(term["c"], term["t"]):
                if t == 0 or t == -1:
                    raise SystemExit("cp0 exponents 0 and -1 are not used by our fluids")
                power.append((-c * Tc ** t / (t * (t + 1)), -t))
                a2 += -c * T0 ** (t + 1) / (Tc * (t + 1))
                a1 += c * T0 ** t / t
        else:
            raise SystemExit("unsupported ideal-gas term " + kind)
    return a1, a2, log_tau, power, planck


def ancillary(anc):
    kinds = {"pL": "Exponential", "pV": "Exponential", "rhoV": "Exponential",
             "rhoLnoexp": "Linear"}
    kind = kinds[anc["type"]]
    scale = 1e-3  # Pa -> kPa and mol/m^3 -> mol/L
    terms = ", ".join(f"{{{num(n)}, {num(t)}}}" for n, t in zip(anc["n"], anc["t"]))
    return (f"{{AncillaryForm::{kind}, {'true' if anc['using_tau_r'] else 'false'}, "
            f"{num(anc['T_r'])}, {num(anc['reducing_value'] * scale)}, "
            f"{len(anc['n'])}, {{{terms}}}}}")


def cheb(coefs, scale):
    if len(coefs) != CHEB_COEFFS:
        raise SystemExit("unexpected Chebyshev degree")
    return "{" + ", ".join(num(c * scale) for c in coefs) + "}"


def superancillary(sa):
    ps, ls, vs = sa["jexpansions_p"], sa["jexpansions_rhoL"], sa["jexpansions_rhoV"]
    lines = []
    for p, l, v in zip(ps, ls, vs):
        assert p["xmin"] == l["xmin"] == v["xmin"] and p["xmax"] == l["xmax"] == v["xmax"]
        lines.append(f"    {{{num(p['xmin'])}, {num(p['xmax'])},\n"
                     f"     {cheb(p['coef'], 1e-3)},\n"
                     f"     {cheb(l['coef'], 1e-3)},\n"
                     f"     {cheb(v['coef'], 1e-3)}}},")
    return ("constexpr ChebyshevInterval kSaturationIntervals[] = {\n"
            + "\n".join(lines) + "\n};\n")


def terms_array(name, ctype, rows, fmt):
    if not rows:
        return ""
    body = "\n".join("    {" + fmt(r) + "}," for r in rows)
    return f"constexpr {ctype} {name}[] = {{\n{body}\n}};\n"


def span(name, rows):
    return f"{{{name}, {len(rows)}}}" if rows else "{nullptr, 0}"


def fluid_source(entry, data):
    file_name, ident, display, chem, reference = entry
    eos = data["EOS"][0]
    red = eos["STATES"]["reducing"]
    crit = data["STATES"]["critical"]
    Tr, rhor = red["T"], red["rhomolar"] * 1e-3
    power, exptau, gauss = residual_terms(eos)
    a1, a2, log_tau, ipower, planck = ideal_terms(eos)
    pseudo = bool(eos["pseudo_pure"])
    anc = data["ANCILLARIES"]
    out = [f"// {display}: {chem}.\n//\n// Equation of state: {reference}\n//\n"
           "// Written by tools/make_fluid_tables.py from the published coefficients.\n"
           "// Units: K, kPa, mol/L, J/mol.\n",
           '#include "thermo/engine/fluids.h"\n\n',
           "namespace thermo::engine::fluids {\nnamespace {\n\n"]
    out.append(terms_array("kPower", "PowerTerm", power,
                           lambda r: f"{num(r[0])}, {num(r[1])}, {r[2]}, {r[3]}"))
    out.append(terms_array("kExponentialTau", "ExponentialTauTerm", exptau,
                           lambda r: f"{num(r[0])}, {num(r[1])}, {r[2]}, {r[3]}, {num(r[4])}"))
    out.append(terms_array("kGaussian", "GaussianTerm", gauss,
                           lambda r: ", ".join([num(r[0]), num(r[1]), str(r[2])]
                                               + [num(x) for x in r[3:]])))
    out.append(terms_array("kIdealPower", "IdealPowerTerm", ipower,
                           lambda r: f"{num(r[0])}, {num(r[1])}"))
    out.append(terms_array("kPlanckEinstein", "PlanckEinsteinTerm", planck,
                           lambda r: f"{num(r[0])}, {num(r[1])}"))
    if pseudo:
        out.append(f"constexpr SaturationAncillary kBubblePressure = {ancillary(anc['pL'])};\n")
        out.append(f"constexpr SaturationAncillary kDewPressure = {ancillary(anc['pV'])};\n")
    out.append(f"constexpr SaturationAncillary kLiquidDensity = {ancillary(anc['rhoL'])};\n")
    out.append(f"constexpr SaturationAncillary kVapourDensity = {ancillary(anc['rhoV'])};\n")
    if not pseudo:
        out.append(superancillary(eos["SUPERANCILLARY"]))
    out.append("\n}  // namespace\n\n")
    sat_max = (eos["SUPERANCILLARY"]["jexpansions_p"][-1]["xmax"] if not pseudo
               else anc["pL"]["Tmax"])
    out.append(
        f"extern const FluidData k{ident} = {{\n"
        f"    \"{display}\",\n"
        f"    {num(eos['molar_mass'] * 1e3)},  // molar mass, g/mol\n"
        f"    {num(eos['gas_constant'])},  // gas constant, J/(mol K)\n"
        f"    {num(Tr)}, {num(rhor)},  // reducing temperature K, density mol/L\n"
        f"    {num(crit['T'])}, {num(crit['p'] * 1e-3)}, {num(crit['rhomolar'] * 1e-3)},"
        f"  // critical point K, kPa, mol/L\n"
        f"    {num(eos['Ttriple'])}, {num(eos['T_max'])}, {num(eos['p_max'] * 1e-3)},"
        f"  // triple point K, upper limits K, kPa\n"
        f"    {num(sat_max)},  // highest saturation temperature, K\n"
        f"    {{{span('kPower', power)}, {span('kExponentialTau', exptau)}, "
        f"{span('kGaussian', gauss)}}},\n"
        f"    {{{num(a1)}, {num(a2)}, {num(log_tau)}, {span('kIdealPower', ipower)}, "
        f"{span('kPlanckEinstein', planck)}}},\n"
        + (f"    {{nullptr, 0}},\n    &kBubblePressure, &kDewPressure,\n" if pseudo else
           f"    {{kSaturationIntervals, {len(eos['SUPERANCILLARY']['jexpansions_p'])}}},\n"
           f"    nullptr, nullptr,\n")
        + "    &kLiquidDensity, &kVapourDensity,\n};\n\n"
        "}  // namespace thermo::engine::fluids\n")
    return "".join(out)


def check_values(entries, datas):
    """States computed from each equation by its authors' reference code:
    (T K, rho mol/L, p kPa, h J/mol, s J/(mol K)), and the saturation check
    points of the Chebyshev expansions (T K, p kPa, rhoL, rhoV mol/L)."""
    states, sats = [], []
    for (file_name, ident, *_), data in zip(entries, datas):
        eos = data["EOS"][0]
        # The saturated states given for the pseudo-pure fluids do not come
        # from their single equation and are left out.
        keys = ("hs_anchor",) if eos["pseudo_pure"] else ("hs_anchor", "sat_min_liquid", "sat_min_vapor")
        for key in keys:
            st = eos["STATES"][key]
            states.append(f"    {{&fluids::k{ident}, {num(st['T'])}, {num(st['rhomolar'] * 1e-3)}, "
                          f"{num(st['p'] * 1e-3)}, {num(st['hmolar'])}, {num(st['smolar'])}}},")
        for cp in eos.get("SUPERANCILLARY", {}).get("check_points", []):
            sats.append(f"    {{&fluids::k{ident}, {num(cp['T / K'])}, {num(cp['p(mp) / Pa'] * 1e-3)}, "
                        f"{num(cp[RHO_L] * 1e-3)}, {num(cp[RHO_V] * 1e-3)}}},")
    return ("// Written by tools/make_fluid_tables.py; check values of the equations\n"
            "// of state. Units: K, mol/L, kPa, J/mol.\n\n"
            "const StateCheck kStateChecks[] = {\n" + "\n".join(states) + "\n};\n\n"
            "const SaturationCheck kSaturationChecks[] = {\n" + "\n".join(sats) + "\n};\n")


def main():
    folder = pathlib.Path(sys.argv[1])
    datas = [json.loads((folder / f"{e[0]}.json").read_text()) for e in FLUIDS]
    out_dir = ROOT / "thermo" / "engine" / "fluids"
    out_dir.mkdir(exist_ok=True)
    for entry, data in zip(FLUIDS, datas):
        name = entry[1].lower()
        (out_dir / f"{name}.cpp").write_text(fluid_source(entry, data))
    (ROOT / "tests" / "engine").mkdir(exist_ok=True)
    (ROOT / "tests" / "engine" / "check_values.inc").write_text(check_values(FLUIDS, datas))


if __name__ == "__main__":
    main()
