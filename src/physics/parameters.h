#pragma once
// The device's five parameters in SI units, as the prelude reads them from
// their boxes and as the physics model takes them.

#include <array>

namespace physics {

// The five parameters, in the order of their boxes (area to acceptor density).
enum class Parameter { Area, Permittivity, DiffusionPotential, DonorDensity, AcceptorDensity };

inline constexpr std::array<Parameter, 5> kParametersInBoxOrder = {
    Parameter::Area, Parameter::Permittivity, Parameter::DiffusionPotential, Parameter::DonorDensity,
    Parameter::AcceptorDensity};

struct Parameters {
    double S = 0;   // junction area, m²
    double er = 0;  // relative permittivity
    double Vd = 0;  // diffusion (built-in) potential, V
    double Nd = 0;  // donor density, m⁻³
    double Na = 0;  // acceptor density, m⁻³
};

// The field that holds a parameter.
inline double& fieldOf(Parameters& p, Parameter which)
{
    switch (which) {
        case Parameter::Area:
            return p.S;
        case Parameter::Permittivity:
            return p.er;
        case Parameter::DiffusionPotential:
            return p.Vd;
        case Parameter::DonorDensity:
            return p.Nd;
        case Parameter::AcceptorDensity:
            break;
    }
    return p.Na;
}

}  // namespace physics
