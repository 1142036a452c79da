#pragma once
// Refrigerant states at the catalogue's rating conditions, from the property
// engine. The conventions are those of the program's condition correction, so
// that a rated polynomial evaluated and corrected there reproduces what was
// computed here: both pressures are bubble-point pressures, the suction state
// is taken at the evaporating pressure, and the liquid at the expansion device
// is the saturated liquid corrected to the condensing pressure.

#include <QString>
#include <memory>

namespace catalog {

struct RatingStates {
    double evaporatingPressure = 0;  // kPa
    double condensingPressure = 0;   // kPa
    double suctionDensity = 0;       // kg/m³
    double suctionEnthalpy = 0;      // J/kg
    double dischargeEnthalpy = 0;    // J/kg, isentropic compression to the condensing pressure
    double liquidEnthalpy = 0;       // J/kg, at the expansion device

    double pressureRatio() const { return condensingPressure / evaporatingPressure; }
    double refrigeratingEffect() const { return suctionEnthalpy - liquidEnthalpy; }
    double isentropicWork() const { return dischargeEnthalpy - suctionEnthalpy; }
};

class RefrigerantProperties
{
public:
    virtual ~RefrigerantProperties() = default;
    // A pure or pseudo-pure fluid or a blend of the property engine; null
    // for a refrigerant the engine does not know.
    static std::unique_ptr<RefrigerantProperties> create(const QString& refrigerant);

    // States at the rating conditions of the class for (Te, Tc) in °C.
    RatingStates rating(int conditionClass, double te, double tc) const;

    // One phase or the bulk of two.
    struct Phase {
        double h = 0, s = 0, rho = 0, cp = 0;  // J/mol, J/(mol K), mol/L, J/(mol K)
    };

protected:
    struct Saturation {
        double pressure = 0;  // kPa, bubble point
        Phase liquid;         // the saturated (bubble-point) liquid
    };
    virtual double molarMass() const = 0;                      // g/mol
    virtual Saturation saturation(double T) const = 0;
    virtual Phase state(double T, double p) const = 0;         // bulk state at (T, p)

private:
    QString refrigerant_;
    double dischargeTemperature(double p, double s, double below) const;
};

}  // namespace catalog
