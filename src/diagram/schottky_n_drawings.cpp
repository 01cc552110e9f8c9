// The diagrams of the Schottky diode on n-type semiconductor: the metal's Fermi
// level at y = 260, the interface at x = 450, and the upper and lower band edges
// of the semiconductor bent over the depletion width next to the interface.
// Under φm>φs the edges bend down away from the interface, under φm<φs up; under
// φm<φs the Fermi level runs on down the interface as one path.

#include "diagram/drawings.h"
#include "junction/trunc.h"

namespace diagram {

using junction::JunctionState;
using junction::Real;
using junction::Relation;
using junction::truncPixel;

namespace {

void drawFermiLevelLabel(Canvas& canvas, CaptionSlots& slots)
{
    slots.ef = "Ｅｆ";
    canvas.textOut(330, 260, slots.ef);
}

void drawFermiLevelAndInterface(Canvas& canvas, Relation relation)
{
    canvas.moveTo(350, 260);
    canvas.lineTo(450, 260);
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 210);
        canvas.lineTo(450, 410);
    } else {
        canvas.lineTo(450, 415);
    }
}

// The black band edges over the equilibrium bend. Each coordinate is formed in
// Real and truncated where its point is drawn, so a not-a-number width stops the
// drawing at the first point computed from it.
void drawEquilibriumEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 210);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(210) + s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(210) + s.Eb0Px));

        canvas.moveTo(450, 360);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(360) + s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(360) + s.Eb0Px));
    } else {
        canvas.moveTo(450, 265);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(265) - s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(265) - s.Eb0Px));

        canvas.moveTo(450, 415);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(415) - s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(415) - s.Eb0Px));
    }
}

// Under φm>φs the applied edges take the bend of the applied-voltage state; under
// φm<φs they keep the equilibrium bend and run from its end to a right end
// shifted by the applied voltage.
void drawAppliedEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 210);
        canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(210) + s.EbPx));
        canvas.lineTo(700, truncPixel(Real(210) + s.EbPx));

        canvas.moveTo(450, 360);
        canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(360) + s.EbPx));
        canvas.lineTo(700, truncPixel(Real(360) + s.EbPx));
    } else {
        canvas.moveTo(450, 265);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(265) - s.Eb0Px));
        canvas.lineTo(700, truncPixel((Real(265) - s.Eb0Px) - (Real(s.q) * s.V) * 1e20));

        canvas.moveTo(450, 415);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(415) - s.Eb0Px));
        canvas.lineTo(700, truncPixel((Real(415) - s.Eb0Px) - (Real(s.q) * s.V) * 1e20));
    }
}

void drawEquilibriumLines(Canvas& canvas, Relation relation, const JunctionState& s)
{
    drawFermiLevelAndInterface(canvas, relation);
    drawEquilibriumEdges(canvas, relation, s);
}

}  // namespace

void drawSchottkyNSchematic(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyN, bias);
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clRed);

    drawFermiLevelAndInterface(canvas, relation);
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 210);
        canvas.lineTo(550, 250);
        canvas.lineTo(700, 250);

        canvas.moveTo(450, 360);
        canvas.lineTo(550, 390);
        canvas.lineTo(700, 390);
    } else {
        canvas.moveTo(450, 265);
        canvas.lineTo(550, 225);
        canvas.lineTo(700, 225);

        canvas.moveTo(450, 415);
        canvas.lineTo(550, 375);
        canvas.lineTo(700, 375);
    }

    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyNEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                              const JunctionState& s, const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyN, bias);
    computePixels();  // the pixel fields of s are valid only from here on
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clBlack);

    drawEquilibriumLines(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyNApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                          const JunctionState& s, const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyN, bias);
    computePixels();  // the pixel fields of s are valid only from here on
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clBlack);

    drawEquilibriumLines(canvas, relation, s);
    canvas.setPenColor(clBlue);
    drawAppliedEdges(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

}  // namespace diagram
