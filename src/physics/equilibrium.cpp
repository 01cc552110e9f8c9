#include "physics/equilibrium.h"

#include <cmath>

namespace physics {

double conductionEdgeBelowFermi(const Semiconductor& s, double kelvin, double donors)
{
    return thermalVoltage(kelvin) * std::log(conductionStates(s, kelvin) / donors);
}

double fermiAboveValenceEdge(const Semiconductor& s, double kelvin, double acceptors)
{
    return thermalVoltage(kelvin) * std::log(valenceStates(s, kelvin) / acceptors);
}

double fermiAboveIntrinsicN(double kelvin, double donors, double intrinsic)
{
    return thermalVoltage(kelvin) * std::log(donors / intrinsic);
}

double fermiAboveIntrinsicP(double kelvin, double acceptors, double intrinsic)
{
    return -thermalVoltage(kelvin) * std::log(acceptors / intrinsic);
}

double pnBuiltInVoltage(double kelvin, double acceptors, double donors, double intrinsic)
{
    // ln(Na/ni) + ln(Nd/ni) rather than ln(Na Nd / ni²): the product of two
    // densities in m⁻³ can pass 10³⁰⁰ long before either is unphysical.
    return thermalVoltage(kelvin) * (std::log(acceptors / intrinsic) + std::log(donors / intrinsic));
}

double schottkyBarrier(Device device, const Semiconductor& s, double kelvin, double workFunction)
{
    if (device == Device::SchottkyN) return workFunction - s.electronAffinity;
    return bandGap(s, kelvin) + s.electronAffinity - workFunction;
}

double schottkyBuiltInVoltage(Device device, const Semiconductor& s, double kelvin, double workFunction,
                              double doping)
{
    const double depth = device == Device::SchottkyN ? conductionEdgeBelowFermi(s, kelvin, doping)
                                                     : fermiAboveValenceEdge(s, kelvin, doping);
    return schottkyBarrier(device, s, kelvin, workFunction) - depth;
}

double semiconductorWorkFunction(Device device, const Semiconductor& s, double kelvin, double doping)
{
    const double edgeBelowFermi = device == Device::SchottkyN
                                      ? conductionEdgeBelowFermi(s, kelvin, doping)
                                      : bandGap(s, kelvin) - fermiAboveValenceEdge(s, kelvin, doping);
    return s.electronAffinity + edgeBelowFermi;
}

Relation relationOf(Device device, const Semiconductor& s, double kelvin, double workFunction, double doping)
{
    return workFunction > semiconductorWorkFunction(device, s, kelvin, doping) ? Relation::MetalAbove
                                                                               : Relation::MetalBelow;
}

bool metalRectifies(Device device, const Semiconductor& s, double kelvin, double workFunction, double doping)
{
    return schottkyBuiltInVoltage(device, s, kelvin, workFunction, doping) > 0;
}

}  // namespace physics
