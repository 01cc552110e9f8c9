// The diagrams of the Schottky diode on n-type semiconductor: the metal's Fermi
// level at y = 260, the interface at x = 450, and the upper and lower band edges
// of the semiconductor bent over the depletion width next to the interface.
// Under φm>φs the edges bend down away from the interface, under φm<φs up; under
// φm<φs the Fermi level runs on down the interface as one path.

#include "diagram/schottky_steps.h"

namespace diagram {

using junction::JunctionState;
using junction::Real;
using junction::Relation;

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

// The black band edges over the equilibrium bend.
void drawEquilibriumEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    const Real bendX = Real(450) + s.d0Px;
    if (relation == Relation::MetalAbove) {
        drawBentEdge(canvas, 450, 210, bendX, Real(210) + s.Eb0Px, Real(210) + s.Eb0Px);
        drawBentEdge(canvas, 450, 360, bendX, Real(360) + s.Eb0Px, Real(360) + s.Eb0Px);
    } else {
        drawBentEdge(canvas, 450, 265, bendX, Real(265) - s.Eb0Px, Real(265) - s.Eb0Px);
        drawBentEdge(canvas, 450, 415, bendX, Real(415) - s.Eb0Px, Real(415) - s.Eb0Px);
    }
}

// Under φm>φs the applied edges take the bend of the applied-voltage state; under
// φm<φs they keep the equilibrium bend and run from its end to a right end
// shifted by the applied voltage.
void drawAppliedEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        const Real bendX = Real(450) + s.dPx;
        drawBentEdge(canvas, 450, 210, bendX, Real(210) + s.EbPx, Real(210) + s.EbPx);
        drawBentEdge(canvas, 450, 360, bendX, Real(360) + s.EbPx, Real(360) + s.EbPx);
    } else {
        const Real bendX = Real(450) + s.d0Px;
        const Real shift = (Real(s.q) * s.V) * 1e20;
        drawBentEdge(canvas, 450, 265, bendX, Real(265) - s.Eb0Px, (Real(265) - s.Eb0Px) - shift);
        drawBentEdge(canvas, 450, 415, bendX, Real(415) - s.Eb0Px, (Real(415) - s.Eb0Px) - shift);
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
        drawBentEdge(canvas, 450, 210, 550, 250, 250);
        drawBentEdge(canvas, 450, 360, 550, 390, 390);
    } else {
        drawBentEdge(canvas, 450, 265, 550, 225, 225);
        drawBentEdge(canvas, 450, 415, 550, 375, 375);
    }

    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyNEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                              const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, DeviceKind::SchottkyN, bias, computePixels);

    drawEquilibriumLines(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyNApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                          const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, DeviceKind::SchottkyN, bias, computePixels);

    drawEquilibriumLines(canvas, relation, s);
    canvas.setPenColor(clBlue);
    drawAppliedEdges(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

}  // namespace diagram
