#include "physics/band_diagram.h"

#include <cmath>

namespace physics {

BandDiagram::BandDiagram(Device device, const Parameters& p, const Profiles& profiles, double voltage,
                         const BandMaterial& material)
    : device_(device), profiles_(profiles), material_(material)
{
    const double vt = material.thermalVoltage;
    switch (device) {
        case Device::Pn:
            conductionAboveIntrinsic_ =
                material.gap / 2 + vt / 2 * std::log(material.conductionStates / material.valenceStates);
            break;
        case Device::SchottkyN:
            conductionAboveIntrinsic_ = vt * std::log(material.conductionStates / material.intrinsic);
            break;
        case Device::SchottkyP:
            conductionAboveIntrinsic_ =
                material.gap - vt * std::log(material.valenceStates / material.intrinsic);
            break;
    }
    const bool pReference = device != Device::SchottkyN;  // the pn junction's reference is its p side
    intrinsicAtReference_ =
        pReference ? vt * std::log(p.Na / material.intrinsic) : -vt * std::log(p.Nd / material.intrinsic);
    switch (device) {
        case Device::Pn:
            electronFermi_ = voltage;
            break;
        case Device::SchottkyN:
            metalFermi_ = -voltage;
            break;
        case Device::SchottkyP:
            metalFermi_ = voltage;
            break;
    }
}

double BandDiagram::intrinsicLevel(double x) const
{
    return intrinsicAtReference_ - profiles_.potential(x);
}

double BandDiagram::conductionEdge(double x) const
{
    return intrinsicLevel(x) + conductionAboveIntrinsic_;
}

double BandDiagram::valenceEdge(double x) const
{
    return conductionEdge(x) - material_.gap;
}

double BandDiagram::barrier() const
{
    if (device_ == Device::SchottkyN) return conductionEdge(0) - metalFermi_;
    if (device_ == Device::SchottkyP) return metalFermi_ - valenceEdge(0);
    return 0;
}

double BandDiagram::electrons(double x) const
{
    return material_.intrinsic * std::exp((electronFermi_ - intrinsicLevel(x)) / material_.thermalVoltage);
}

double BandDiagram::holes(double x) const
{
    return material_.intrinsic * std::exp((intrinsicLevel(x) - holeFermi_) / material_.thermalVoltage);
}

}  // namespace physics
