#pragma once
// A numbered practice problem: the device and material it is about, the values
// it gives and the quantities it asks, each with its right answer. The same
// number gives the same problem on every machine (generator.cpp).

#include <cstdint>
#include <vector>

#include "numbers/significant_text.h"
#include "physics/device.h"
#include "physics/material.h"

namespace practice {

enum class Kind {
    BuiltInVoltage,        // Vbi of a pn junction from its doping, temperature and ni
    WidthsAndCapacitance,  // the depletion widths and capacitance under a bias
    PeakField,             // the width and the peak field under a bias
    MottSchottky,          // the doping and Vbi read from a 1/C² line
    SchottkyBarrier,       // the barrier and Vbi of a metal on a semiconductor
    Breakdown,             // the avalanche breakdown voltage and critical field
};
inline constexpr int kKindCount = 6;

enum class Quantity {
    BuiltInVoltage,    // V
    NWidth,            // nm
    PWidth,            // nm
    Width,             // nm
    Capacitance,       // pF
    PeakField,         // MV/m
    Doping,            // cm⁻³
    Barrier,           // eV, as the characteristics window gives it
    BreakdownVoltage,  // V
    CriticalField,     // MV/m
};

// One asked quantity: its unit, and its right answer in that unit.
struct Asked {
    Quantity quantity;
    numbers::Unit unit;
    double answer;
};

// The device as the main window and the characteristics window hold it, in the
// units of their boxes. Every problem has one, so that it can be explored there.
struct Setup {
    physics::Device device = physics::Device::Pn;
    physics::Relation relation = physics::Relation::MetalAbove;  // the rectifying one of a Schottky diode
    bool reverse = true;
    double areaMm2 = 0.1;  // mm²
    double permittivity = 11.7;
    double diffusionPotential = 0.7;  // V
    double donorsCm3 = 0;             // cm⁻³, 0 where the device has no n side
    double acceptorsCm3 = 0;          // cm⁻³, 0 where the device has no p side
    double voltage = 0;               // V, the magnitude of the bias
    physics::SemiconductorId material = physics::SemiconductorId::Si;
    double kelvin = 300;
};

struct Problem {
    std::uint32_t number = 0;
    Kind kind = Kind::BuiltInVoltage;
    Setup setup;
    double intrinsicCm3 = 0;  // ni at the temperature, cm⁻³, as the problem gives it
    int metal = 0;            // index into physics::kMetals (Schottky barrier)
    double slope = 0;         // of 1/C² against V, F⁻²/V, as given (Mott–Schottky)
    double intercept = 0;     // 1/C² at V = 0, F⁻², as given (Mott–Schottky)
    std::vector<Asked> asked;
};

// The problem of a number: the kind is the number modulo kKindCount, the
// values come from a generator seeded with the number.
Problem generate(std::uint32_t number);

// The doping of the side a one-sided quantity is about: the semiconductor's of
// a Schottky diode, the lighter side's of a pn junction; in m⁻³.
double lightDoping(const Setup& setup);

}  // namespace practice
