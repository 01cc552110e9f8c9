#pragma once
// The main window's state as the characteristics window takes it, after a device
// kind was chosen: its example values, for the chart's tests.

#include "characteristics/characteristics_model.h"
#include "physics/presets.h"

namespace characteristics::fixtures {

// The relation under which a Schottky diode has a barrier (a pn junction has
// no relation; MetalBelow stands for it).
inline physics::Relation rectifying(physics::Device device)
{
    return device == physics::Device::SchottkyN ? physics::Relation::MetalAbove
                                                : physics::Relation::MetalBelow;
}

inline Inputs presetInputs(physics::Device device, physics::Relation relation = physics::Relation::MetalBelow,
                           physics::Bias bias = physics::Bias::Forward)
{
    Inputs in;
    in.device = device;
    in.relation = relation;
    in.bias = bias;
    in.parameterTexts = device == physics::Device::Pn          ? physics::pnPresets(".")
                        : device == physics::Device::SchottkyP ? physics::schottkyPPresets(".")
                                                               : physics::schottkyNPresets(".");
    return in;
}

}  // namespace characteristics::fixtures
