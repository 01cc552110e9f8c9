#pragma once
// The drawing sequences of the diagram panel: the shared steps and every
// schematic, equilibrium and applied-voltage diagram of the three device kinds.
//
// Coordinates computed from the junction state are formed in Real arithmetic
// and converted by truncPixel, so a not-a-number width (or a coordinate of
// magnitude 2^63 or more) ends the drawing with the invalid-operation failure
// at that step, keeping what was drawn before it.
//
// Polarity labels always follow the bias as the bias buttons draw them: on a
// Schottky diode on n-type the metal is positive under forward bias, on p-type
// negative; the p side of the pn junction is positive under forward bias.

#include <functional>
#include <optional>

#include "diagram/canvas.h"
#include "diagram/captions.h"
#include "physics/computations.h"
#include "physics/device.h"
#include "physics/junction_state.h"

namespace diagram {

using physics::Bias;
using physics::Device;
using physics::Relation;

// The square (304,96)-(745,537) in client coordinates.
inline constexpr int kPanelLeft = 304;
inline constexpr int kPanelTop = 96;
inline constexpr int kPanelRight = 745;   // exclusive
inline constexpr int kPanelBottom = 537;  // exclusive

// Brush white, pen black solid, font black; a white panel with a black outline.
void blankPanel(Canvas& canvas);
// Red, black and blue lines at (320,110), (320,125), (320,140); leaves font blue.
void drawLegend(Canvas& canvas, CaptionSlots& slots);
// The two labels at (320,300) and (710,300) for the device kind and bias; nothing
// without a device kind. Sets no colour.
void drawPolarityLabels(Canvas& canvas, CaptionSlots& slots, std::optional<Device> device, Bias bias);

// Called between the polarity labels and the first band line of a Schottky
// diagram: the pixel fields are computed at that point.
using PixelStep = std::function<void()>;

// pn junction. None of them draws the legend: the handlers end with it.
void drawPnSchematic(Canvas& canvas, CaptionSlots& slots, Bias bias);
void drawPnEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, const physics::JunctionState& s);
void drawPnApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, const physics::JunctionState& s);

// Schottky diodes; device is Device::SchottkyP or Device::SchottkyN.
void drawSchottkySchematic(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation);
void drawSchottkyEquilibrium(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation,
                             const physics::JunctionState& s, const PixelStep& computePixels);
void drawSchottkyApplied(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation,
                         const physics::JunctionState& s, const PixelStep& computePixels);

}  // namespace diagram
