// The pn-junction diagrams: the upper (Ec) and lower (Ev) band edge, each a level
// at the left from x = 350, a slope from x = 450 and a level on to x = 700. The
// slope rises by the band bending over the depletion width.

#include "diagram/drawings.h"
#include "junction/trunc.h"

namespace diagram {

using junction::JunctionState;
using junction::Real;
using junction::truncPixel;

namespace {

void drawBandLabels(Canvas& canvas, CaptionSlots& slots)
{
    slots.ec = "Ｅｃ";
    canvas.textOut(340, 350, slots.ec);
    slots.ev = "Ｅｖ";
    canvas.textOut(340, 480, slots.ev);
}

// Both edges over the equilibrium slope, with the pen the blanking left (black).
// Each coordinate is formed in Real and truncated at the point that uses it, so
// a not-a-number width stops the drawing at the first point computed from it.
void drawEquilibriumEdges(Canvas& canvas, const JunctionState& s)
{
    canvas.moveTo(350, 350);
    canvas.lineTo(450, 350);
    canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(350) - s.Eb0Px));
    canvas.lineTo(700, truncPixel(Real(350) - s.Eb0Px));

    canvas.moveTo(350, 480);
    canvas.lineTo(450, 480);
    canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(480) - s.Eb0Px));
    canvas.lineTo(700, truncPixel(Real(480) - s.Eb0Px));
}

void drawEquilibriumBody(Canvas& canvas, CaptionSlots& slots, Bias bias, const JunctionState& s)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::Pn, bias);
    // The labels come first here, so the black lines are drawn over their boxes.
    drawBandLabels(canvas, slots);
    drawEquilibriumEdges(canvas, s);
}

}  // namespace

void drawPnSchematic(Canvas& canvas, CaptionSlots& slots, Bias bias)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::Pn, bias);
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clRed);

    canvas.moveTo(350, 350);
    canvas.lineTo(450, 350);
    canvas.lineTo(550, 300);
    canvas.lineTo(700, 300);

    canvas.moveTo(350, 480);
    canvas.lineTo(450, 480);
    canvas.lineTo(550, 430);
    canvas.lineTo(700, 430);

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
    canvas.setPenColor(clBlue);
    canvas.moveTo(450, 350);
    canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(350) - s.EbPx));
    canvas.lineTo(700, truncPixel(Real(350) - s.EbPx));

    canvas.moveTo(450, 480);
    canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(480) - s.EbPx));
    canvas.lineTo(700, truncPixel(Real(480) - s.EbPx));
}

}  // namespace diagram
