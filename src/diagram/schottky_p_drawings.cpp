// The diagrams of the Schottky diode on p-type semiconductor: the metal's Fermi
// level at the left, the interface at x = 450, and the upper and lower band edges
// of the semiconductor bent over the depletion width next to the interface.
// Under φm>φs the edges bend down away from the interface, under φm<φs up.

#include "diagram/schottky_steps.h"

namespace diagram {

using junction::JunctionState;
using junction::Real;
using junction::Relation;

namespace {

void drawFermiLevelLabel(Canvas& canvas, CaptionSlots& slots)
{
    slots.ef = "Ｅｆ";
    canvas.textOut(330, 360, slots.ef);
}

void drawMetalFermiLevel(Canvas& canvas)
{
    canvas.moveTo(350, 360);
    canvas.lineTo(450, 360);
}

void drawInterface(Canvas& canvas, Relation relation)
{
    canvas.moveTo(450, relation == Relation::MetalAbove ? 205 : 255);
    canvas.lineTo(450, 405);
}

// The black band edges over the equilibrium bend.
void drawEquilibriumEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    const Real bendX = Real(450) + s.d0Px;
    if (relation == Relation::MetalAbove) {
        drawBentEdge(canvas, 450, 205, bendX, Real(205) + s.Eb0Px, Real(205) + s.Eb0Px);
        drawBentEdge(canvas, 450, 355, bendX, Real(355) + s.Eb0Px, Real(355) + s.Eb0Px);
    } else {
        drawBentEdge(canvas, 450, 255, bendX, Real(255) - s.Eb0Px, Real(255) - s.Eb0Px);
        drawBentEdge(canvas, 450, 405, bendX, Real(405) - s.Eb0Px, Real(405) - s.Eb0Px);
    }
}

// Under φm>φs the applied edges keep the equilibrium bend and run from its end
// to a right end shifted by the applied voltage; under φm<φs they take the bend
// of the applied-voltage state.
void drawAppliedEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        const Real bendX = Real(450) + s.d0Px;
        const Real shift = (Real(s.q) * s.V) * 1e20;
        drawBentEdge(canvas, 450, 205, bendX, Real(205) + s.Eb0Px, (Real(205) + s.Eb0Px) + shift);
        drawBentEdge(canvas, 450, 355, bendX, Real(355) + s.Eb0Px, (Real(355) + s.Eb0Px) + shift);
    } else {
        const Real bendX = Real(450) + s.dPx;
        drawBentEdge(canvas, 450, 255, bendX, Real(255) - s.EbPx, Real(255) - s.EbPx);
        drawBentEdge(canvas, 450, 405, bendX, Real(405) - s.EbPx, Real(405) - s.EbPx);
    }
}

void drawEquilibriumLines(Canvas& canvas, Relation relation, const JunctionState& s)
{
    drawMetalFermiLevel(canvas);
    drawInterface(canvas, relation);
    drawEquilibriumEdges(canvas, relation, s);
}

}  // namespace

void drawSchottkyPSchematic(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyP, bias);
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clRed);

    drawMetalFermiLevel(canvas);
    drawInterface(canvas, relation);
    if (relation == Relation::MetalAbove) {
        drawBentEdge(canvas, 450, 205, 550, 245, 245);
        drawBentEdge(canvas, 450, 355, 550, 385, 385);
    } else {
        drawBentEdge(canvas, 450, 255, 550, 215, 215);
        drawBentEdge(canvas, 450, 405, 550, 365, 365);
    }

    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyPEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                              const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, DeviceKind::SchottkyP, bias, computePixels);

    drawEquilibriumLines(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyPApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                          const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, DeviceKind::SchottkyP, bias, computePixels);

    drawEquilibriumLines(canvas, relation, s);
    canvas.setPenColor(clBlue);
    drawAppliedEdges(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

}  // namespace diagram
