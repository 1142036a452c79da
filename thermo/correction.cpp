#include "thermo/correction.h"

namespace thermo {

double CapacityCal = 0;
double PowerCal = 0;
double CurrentCal = 0;
double CopCal = 0;
double MassFlowCal = 0;

double RatingPolynomial::operator()(double te, double tc) const
{
    return c[0] + c[1] * te + c[2] * tc + c[3] * te * te + c[4] * te * tc + c[5] * tc * tc
         + c[6] * te * te * te + c[7] * te * te * tc + c[8] * te * tc * tc + c[9] * tc * tc * tc;
}

CorrectionResult correctToConditions(const CorrectionInput& input)
{
    CorrectionResult r;
    r.power = input.coefficients.power(input.conditions.te, input.conditions.tc);
    r.powerRenewed = true;
    return r;
}

void storeConditionResults(const CorrectionResult& r)
{
    if (r.capacityRenewed) CapacityCal = r.capacity;
    if (r.powerRenewed) PowerCal = r.power;
    if (r.currentRenewed) CurrentCal = r.current;
    if (r.copRenewed) CopCal = r.cop;
    if (r.massFlowRenewed) MassFlowCal = r.massFlow;
}

}  // namespace thermo
