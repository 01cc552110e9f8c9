#pragma once
// The four plots of the characteristics window, drawn through the plot canvas:
//   left column:  C against V, then 1/C² against V with its straight line;
//   right column: the depletion widths against V, then ρ, E and ψ across the
//                 junction at the operating voltage on one shared x axis.
// The curves of one plot differ in style as well as colour (colours of the
// Okabe–Ito set, told apart with any colour vision), every curve is clipped to
// its frame, and nothing is drawn outside the four plot boxes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "characteristics/sweep.h"
#include "diagram/plot_canvas.h"
#include "physics/device.h"
#include "physics/physics_model.h"
#include "plot/box.h"
#include "plot/frame_axes.h"
#include "texts/catalogue.h"

namespace characteristics {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// A rectangle of the picture, right and bottom exclusive.
using Box = plot::Box;

enum class Plot { CapacitanceVoltage, MottSchottky, Widths, Profiles };
inline constexpr int kPlotCount = 4;

// The boxes of the four plots (titles, frames, labels, everything) in a picture
// of that size, in the order of Plot.
std::array<Box, kPlotCount> plotBoxes(PictureSize size);

// What the plots show.
struct PlotData {
    junction::Device device = junction::Device::Pn;
    junction::Relation relation = junction::Relation::MetalAbove;
    junction::Parameters parameters;
    const std::vector<SweepRow>* rows = nullptr;  // ascending in V, at least one
    std::optional<MottSchottkyFit> fit;
    double lower = 0;  // the sweep's range as the user gave it
    double upper = 0;
    double operatingVoltage = 0;
    bool logCapacitance = false;
    bool greyed = false;  // data of earlier inputs
    std::string decimalSeparator = ".";
};

// Colours of the curves (0x00BBGGRR).
inline constexpr diagram::Colour kBlue = 0xB27200;        // #0072B2
inline constexpr diagram::Colour kVermillion = 0x005ED5;  // #D55E00
inline constexpr diagram::Colour kGreen = 0x739E00;       // #009E73
inline constexpr diagram::Colour kGrey = 0xA0A0A0;        // everything of greyed data
inline constexpr diagram::Colour kGrid = plot::kGridColour;

// The white picture with the four plots; without data, their titles and empty
// frames only.
void drawPlots(diagram::PlotCanvas& canvas, PictureSize size, const PlotData* data,
               const texts::Catalogue& catalogue);

}  // namespace characteristics
