// The diagrams of the Schottky diode on p-type semiconductor: the metal's Fermi
// level at the left, the interface at x = 450, and the upper and lower band edges
// of the semiconductor bent over the depletion width next to the interface.
// Under φm>φs the edges bend down away from the interface, under φm<φs up.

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

// The black band edges over the equilibrium bend. Each coordinate is formed in
// Real and truncated where its point is drawn, so a not-a-number width stops the
// drawing at the first point computed from it.
void drawEquilibriumEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 205);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(205) + s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(205) + s.Eb0Px));

        canvas.moveTo(450, 355);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(355) + s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(355) + s.Eb0Px));
    } else {
        canvas.moveTo(450, 255);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(255) - s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(255) - s.Eb0Px));

        canvas.moveTo(450, 405);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(405) - s.Eb0Px));
        canvas.lineTo(700, truncPixel(Real(405) - s.Eb0Px));
    }
}

// Under φm>φs the applied edges keep the equilibrium bend and run from its end
// to a right end shifted by the applied voltage; under φm<φs they take the bend
// of the applied-voltage state.
void drawAppliedEdges(Canvas& canvas, Relation relation, const JunctionState& s)
{
    if (relation == Relation::MetalAbove) {
        canvas.moveTo(450, 205);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(205) + s.Eb0Px));
        canvas.lineTo(700, truncPixel((Real(205) + s.Eb0Px) + (Real(s.q) * s.V) * 1e20));

        canvas.moveTo(450, 355);
        canvas.lineTo(truncPixel(Real(450) + s.d0Px), truncPixel(Real(355) + s.Eb0Px));
        canvas.lineTo(700, truncPixel((Real(355) + s.Eb0Px) + (Real(s.q) * s.V) * 1e20));
    } else {
        canvas.moveTo(450, 255);
        canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(255) - s.EbPx));
        canvas.lineTo(700, truncPixel(Real(255) - s.EbPx));

        canvas.moveTo(450, 405);
        canvas.lineTo(truncPixel(Real(450) + s.dPx), truncPixel(Real(405) - s.EbPx));
        canvas.lineTo(700, truncPixel(Real(405) - s.EbPx));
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
        canvas.moveTo(450, 205);
        canvas.lineTo(550, 245);
        canvas.lineTo(700, 245);

        canvas.moveTo(450, 355);
        canvas.lineTo(550, 385);
        canvas.lineTo(700, 385);
    } else {
        canvas.moveTo(450, 255);
        canvas.lineTo(550, 215);
        canvas.lineTo(700, 215);

        canvas.moveTo(450, 405);
        canvas.lineTo(550, 365);
        canvas.lineTo(700, 365);
    }

    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyPEquilibrium(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                              const JunctionState& s, const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyP, bias);
    computePixels();  // the pixel fields of s are valid only from here on
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clBlack);

    drawEquilibriumLines(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

void drawSchottkyPApplied(Canvas& canvas, CaptionSlots& slots, Bias bias, Relation relation,
                          const JunctionState& s, const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, DeviceKind::SchottkyP, bias);
    computePixels();  // the pixel fields of s are valid only from here on
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clBlack);

    drawEquilibriumLines(canvas, relation, s);
    canvas.setPenColor(clBlue);
    drawAppliedEdges(canvas, relation, s);
    drawFermiLevelLabel(canvas, slots);
}

}  // namespace diagram
