// The diagrams of the Schottky diodes: the metal's Fermi level at the left, the
// interface at kJunctionX, and the upper and lower band edges of the
// semiconductor bent over the depletion width next to the interface. Under φm>φs
// the edges bend down away from the interface, under φm<φs up.
//
// The diodes on p-type and on n-type semiconductor draw the same sequence; they
// differ only in where it stands and in the relation whose applied edges follow
// the voltage, which a SchottkySide describes.

#include <optional>

#include "diagram/drawings.h"
#include "diagram/panel_geometry.h"
#include "numbers/real.h"
#include "numbers/trunc.h"
#include "physics/diagram_scales.h"

namespace diagram {

using numbers::Real;
using physics::JunctionState;
using physics::Relation;

namespace {

// The metal's Fermi level label "Ｅｆ" stands left of the level's start.
constexpr int kFermiLabelX = 330;

// Where one diode's lines stand under one work-function relation.
struct RelationLayout {
    // The interface line from its top down to its bottom; no top: the Fermi
    // level's line runs on down the interface as one path.
    std::optional<int> interfaceTopY;
    int interfaceBottomY;
    // The band edges at the interface, and the schematic's at the end of its bend.
    int upperEdgeY;
    int lowerEdgeY;
    int upperSchematicEndY;
    int lowerSchematicEndY;
};

struct SchottkySide {
    Device device;
    int fermiLevelY;  // the metal's Fermi level and its label
    RelationLayout metalAbove;
    RelationLayout metalBelow;
    // Under this relation the applied edges take the bend of the applied-voltage
    // state; under the other they keep the equilibrium bend and run from its end
    // to a right end shifted by the applied voltage.
    Relation followsVoltage;

    const RelationLayout& layout(Relation relation) const
    {
        return relation == Relation::MetalAbove ? metalAbove : metalBelow;
    }
};

constexpr SchottkySide kPType{Device::SchottkyP,
                              360,
                              {205, 405, 205, 355, 245, 385},
                              {255, 405, 255, 405, 215, 365},
                              Relation::MetalBelow};
constexpr SchottkySide kNType{Device::SchottkyN,
                              260,
                              {210, 410, 210, 360, 250, 390},
                              {std::nullopt, 415, 265, 415, 225, 375},
                              Relation::MetalAbove};

const SchottkySide& sideOf(Device device)
{
    return device == Device::SchottkyP ? kPType : kNType;
}

// A y moved by `by` the way the relation bends the edges: down (growing) under
// φm>φs, up under φm<φs.
Real bent(Real y, Relation relation, Real by)
{
    return relation == Relation::MetalAbove ? y + by : y - by;
}

// The start of an equilibrium or applied-voltage diagram: a blank panel with the
// polarity labels, then the pixel fields (valid only from here on), then a solid
// black pen for the equilibrium lines.
void beginComputedDiagram(Canvas& canvas, CaptionSlots& slots, const SchottkySide& side, Bias bias,
                          const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, side.device, bias);
    computePixels();
    canvas.setPenStyle(diagram::PenStyle::Solid);
    canvas.setPenColor(diagram::colour::black);
}

// One band edge: from its point at the interface a line to the end of the bend,
// then on to the right end. The computed coordinates come as sums formed in Real
// and are truncated only as their point is drawn, so a not-a-number stops the
// edge at the first point computed from it, after the move to its start.
void drawBentEdge(Canvas& canvas, int y, Real bendX, Real bendY, Real endY)
{
    canvas.moveTo(kJunctionX, y);
    canvas.lineTo(numbers::truncPixel(bendX), numbers::truncPixel(bendY));
    canvas.lineTo(kRightEndX, numbers::truncPixel(endY));
}

void drawFermiLevelLabel(Canvas& canvas, CaptionSlots& slots, const SchottkySide& side)
{
    drawCaption(canvas, kFermiLabelX, side.fermiLevelY, slots, CaptionSlot::Ef, texts::TextId::BandEf);
}

void drawFermiLevelAndInterface(Canvas& canvas, const SchottkySide& side, Relation relation)
{
    const RelationLayout& at = side.layout(relation);
    canvas.moveTo(kLeftLevelX, side.fermiLevelY);
    canvas.lineTo(kJunctionX, side.fermiLevelY);
    if (at.interfaceTopY) canvas.moveTo(kJunctionX, *at.interfaceTopY);
    canvas.lineTo(kJunctionX, at.interfaceBottomY);
}

// The black band edges over the equilibrium bend.
void drawEquilibriumEdges(Canvas& canvas, const SchottkySide& side, Relation relation, const JunctionState& s)
{
    const RelationLayout& at = side.layout(relation);
    const Real bendX = Real(kJunctionX) + s.d0Px;
    for (const int y : {at.upperEdgeY, at.lowerEdgeY})
        drawBentEdge(canvas, y, bendX, bent(y, relation, s.Eb0Px), bent(y, relation, s.Eb0Px));
}

void drawAppliedEdges(Canvas& canvas, const SchottkySide& side, Relation relation, const JunctionState& s)
{
    const RelationLayout& at = side.layout(relation);
    if (relation == side.followsVoltage) {
        const Real bendX = Real(kJunctionX) + s.dPx;
        for (const int y : {at.upperEdgeY, at.lowerEdgeY})
            drawBentEdge(canvas, y, bendX, bent(y, relation, s.EbPx), bent(y, relation, s.EbPx));
    } else {
        const Real bendX = Real(kJunctionX) + s.d0Px;
        const Real shift = (Real(s.q) * s.V) * physics::kPixelsPerJoule;
        for (const int y : {at.upperEdgeY, at.lowerEdgeY}) {
            drawBentEdge(canvas, y, bendX, bent(y, relation, s.Eb0Px),
                         bent(bent(y, relation, s.Eb0Px), relation, shift));
        }
    }
}

void drawSchematic(Canvas& canvas, CaptionSlots& slots, const SchottkySide& side, Bias bias,
                   Relation relation)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, side.device, bias);
    canvas.setPenStyle(diagram::PenStyle::Solid);
    canvas.setPenColor(diagram::colour::red);

    drawFermiLevelAndInterface(canvas, side, relation);
    const RelationLayout& at = side.layout(relation);
    drawBentEdge(canvas, at.upperEdgeY, kSchematicBendEndX, at.upperSchematicEndY, at.upperSchematicEndY);
    drawBentEdge(canvas, at.lowerEdgeY, kSchematicBendEndX, at.lowerSchematicEndY, at.lowerSchematicEndY);

    drawFermiLevelLabel(canvas, slots, side);
}

void drawEquilibrium(Canvas& canvas, CaptionSlots& slots, const SchottkySide& side, Bias bias,
                     Relation relation, const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, side, bias, computePixels);

    drawFermiLevelAndInterface(canvas, side, relation);
    drawEquilibriumEdges(canvas, side, relation, s);
    drawFermiLevelLabel(canvas, slots, side);
}

void drawApplied(Canvas& canvas, CaptionSlots& slots, const SchottkySide& side, Bias bias, Relation relation,
                 const JunctionState& s, const PixelStep& computePixels)
{
    beginComputedDiagram(canvas, slots, side, bias, computePixels);

    drawFermiLevelAndInterface(canvas, side, relation);
    drawEquilibriumEdges(canvas, side, relation, s);
    canvas.setPenColor(diagram::colour::blue);
    drawAppliedEdges(canvas, side, relation, s);
    drawFermiLevelLabel(canvas, slots, side);
}

}  // namespace

void drawSchottkySchematic(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation)
{
    drawSchematic(canvas, slots, sideOf(device), bias, relation);
}

void drawSchottkyEquilibrium(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation,
                             const JunctionState& s, const PixelStep& computePixels)
{
    drawEquilibrium(canvas, slots, sideOf(device), bias, relation, s, computePixels);
}

void drawSchottkyApplied(Canvas& canvas, CaptionSlots& slots, Device device, Bias bias, Relation relation,
                         const JunctionState& s, const PixelStep& computePixels)
{
    drawApplied(canvas, slots, sideOf(device), bias, relation, s, computePixels);
}

}  // namespace diagram
