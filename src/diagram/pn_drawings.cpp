// The pn-junction diagrams: the upper (Ec) and lower (Ev) band edge, each a level
// at the left from kLeftLevelX, a slope from kJunctionX and a level on to
// kRightEndX. The slope rises by the band bending over the depletion width.

#include "diagram/drawings.h"
#include "diagram/panel_geometry.h"
#include "numbers/trunc.h"

namespace diagram {

using numbers::Real;
using numbers::truncPixel;
using physics::JunctionState;

namespace {

// The left levels of the two band edges, each with its label.
constexpr int kEcY = 350;
constexpr int kEvY = 480;
constexpr int kBandLabelX = 340;
// The schematic's slope rises by this much.
constexpr int kSchematicRise = 50;

void drawBandLabels(Canvas& canvas, CaptionSlots& slots)
{
    drawCaption(canvas, kBandLabelX, kEcY, slots, CaptionSlot::Ec, texts::TextId::BandEc);
    drawCaption(canvas, kBandLabelX, kEvY, slots, CaptionSlot::Ev, texts::TextId::BandEv);
}

// Both edges over the equilibrium slope, with the pen the blanking left (black).
// Each coordinate is formed in Real and truncated at the point that uses it, so
// a not-a-number width stops the drawing at the first point computed from it.
void drawEquilibriumEdges(Canvas& canvas, const JunctionState& s)
{
    for (const int y : {kEcY, kEvY}) {
        canvas.moveTo(kLeftLevelX, y);
        canvas.lineTo(kJunctionX, y);
        canvas.lineTo(truncPixel(Real(kJunctionX) + s.d0Px), truncPixel(Real(y) - s.Eb0Px));
        canvas.lineTo(kRightEndX, truncPixel(Real(y) - s.Eb0Px));
    }
}

void drawEquilibriumBody(Canvas& canvas, CaptionSlots& slots, Bias bias, const JunctionState& s)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, Device::Pn, bias);
    // The labels come first here, so the black lines are drawn over their boxes.
    drawBandLabels(canvas, slots);
    drawEquilibriumEdges(canvas, s);
}

}  // namespace

void drawPnSchematic(Canvas& canvas, CaptionSlots& slots, Bias bias)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, Device::Pn, bias);
    canvas.setPenStyle(diagram::PenStyle::Solid);
    canvas.setPenColor(diagram::colour::red);

    for (const int y : {kEcY, kEvY}) {
        canvas.moveTo(kLeftLevelX, y);
        canvas.lineTo(kJunctionX, y);
        canvas.lineTo(kSchematicBendEndX, y - kSchematicRise);
        canvas.lineTo(kRightEndX, y - kSchematicRise);
    }

    // After the lines: the labels' white boxes cover the first pixels of the edges.
    drawBandLabels(canvas, slots);
}

void drawPnEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, const JunctionState& s)
{
    drawEquilibriumBody(canvas, slots, bias, s);
}

void drawPnApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, const JunctionState& s)
{
    drawEquilibriumBody(canvas, slots, bias, s);

    // The applied edges start at the foot of the slope: the left level is shared.
    canvas.setPenColor(diagram::colour::blue);
    for (const int y : {kEcY, kEvY}) {
        canvas.moveTo(kJunctionX, y);
        canvas.lineTo(truncPixel(Real(kJunctionX) + s.dPx), truncPixel(Real(y) - s.EbPx));
        canvas.lineTo(kRightEndX, truncPixel(Real(y) - s.EbPx));
    }
}

}  // namespace diagram
