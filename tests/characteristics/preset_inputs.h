#pragma once
// The main window's state as the characteristics window takes it, after a device
// kind was chosen: its example values, for the chart's tests.

#include "characteristics/characteristics_model.h"
#include "physics/presets.h"

namespace characteristics::fixtures {

// The relation under which a Schottky diode has a barrier (a pn junction has
// no relation; MetalBelow stands for it).
inline junction::Relation rectifying(junction::Device device)
{
    return device == junction::Device::SchottkyN ? junction::Relation::MetalAbove
                                                 : junction::Relation::MetalBelow;
}

inline Inputs presetInputs(junction::Device device,
                           junction::Relation relation = junction::Relation::MetalBelow,
                           junction::Bias bias = junction::Bias::Forward)
{
    Inputs in;
    in.device = device;
    in.relation = relation;
    in.bias = bias;
    in.parameterTexts = device == junction::Device::Pn          ? junction::pnPresets(".")
                        : device == junction::Device::SchottkyP ? junction::schottkyPPresets(".")
                                                                : junction::schottkyNPresets(".");
    return in;
}

}  // namespace characteristics::fixtures
