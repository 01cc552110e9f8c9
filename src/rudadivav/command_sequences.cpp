/*
 * Turns the window's choices into ordered calls on the junction computations and the diagram
 * drawings. The two commands share one template, which prepares the junction state, picks a branch
 * from the checked kind and relation, and ends with the legend; each command supplies the branches
 * that compute and then draw from that same state. The schematic, label and erase sequences use
 * only the canvas and caption slots, so they leave the junction state as it was.
 */
#include "rudadivav/command_sequences.h"

#include "junction/computations.h"

namespace rudadivav {

using diagram::Bias;
using diagram::DeviceKind;
using junction::Relation;

namespace {

// Exactly one bias button is checked from start-up on; forward is tested first.
Bias biasOf(const WindowChoice& choice)
{
    // The reverse flag is not consulted: whenever forward is false the result is Reverse, even if
    // neither flag is set.
    return choice.forward ? Bias::Forward : Bias::Reverse;
}

// The skeleton of both commands: the prelude, then the computation and diagram
// of the checked device kind and relation (the tests are independent and made in
// this order; at most one runs), then the legend.
template <class Pn, class Schottky>
void runCommand(const WindowChoice& choice, const junction::ParameterTexts& texts, Surfaces out, Pn pnBranch,
                Schottky schottkyBranch)
{
    // Runs even with no device kind checked, and has to come before the branches because they work
    // on the same state. It takes the raw reverse flag, while the drawings get the result of
    // biasOf.
    junction::runPrelude(out.state, texts, choice.reverse, out.io.decimalSeparator());
    const Bias bias = biasOf(choice);
    if (choice.n3) pnBranch(bias);
    // A Schottky kind needs a relation as well: with n4 set and both relation flags false, nothing
    // is computed or drawn between the prelude and the legend. With n5, metalBelow and forward
    // set, the one call made is schottkyBranch(SchottkyN, Forward, MetalBelow).
    if (choice.n4) {
        if (choice.metalAbove) schottkyBranch(DeviceKind::SchottkyP, bias, Relation::MetalAbove);
        if (choice.metalBelow) schottkyBranch(DeviceKind::SchottkyP, bias, Relation::MetalBelow);
    }
    if (choice.n5) {
        if (choice.metalAbove) schottkyBranch(DeviceKind::SchottkyN, bias, Relation::MetalAbove);
        if (choice.metalBelow) schottkyBranch(DeviceKind::SchottkyN, bias, Relation::MetalBelow);
    }
    diagram::drawLegend(out.canvas, out.slots);
}

}  // namespace

void runEquilibriumCommand(const WindowChoice& choice, const junction::ParameterTexts& texts, Surfaces out)
{
    auto& s = out.state;
    // The branches capture locals by reference, which holds because runCommand calls them before
    // it returns and stores neither.
    runCommand(
        choice, texts, out,
        [&](Bias bias) {
            junction::pnEquilibrium(s, out.io);
            diagram::drawPnEquilibrium(out.canvas, out.slots, bias, s);
        },
        [&](DeviceKind kind, Bias bias, Relation relation) {
            if (kind == DeviceKind::SchottkyP) {
                // The equilibrium computation takes no relation; only the drawing is told which
                // one is checked.
                junction::schottkyPEquilibrium(s, out.io);
                // The pixel step goes in as a callback, so the drawing function controls when it
                // runs. It works on the state filled by the computation above, so the two calls
                // must keep this order.
                diagram::drawSchottkyPEquilibrium(out.canvas, out.slots, bias, relation, s,
                                                  [&] { junction::schottkyPEquilibriumPixels(s); });
            } else {
                junction::schottkyNEquilibrium(s, out.io);
                diagram::drawSchottkyNEquilibrium(out.canvas, out.slots, bias, relation, s,
                                                  [&] { junction::schottkyNEquilibriumPixels(s); });
            }
        });
}

void runAppliedCommand(const WindowChoice& choice, const junction::ParameterTexts& texts, Surfaces out)
{
    auto& s = out.state;
    runCommand(
        choice, texts, out,
        [&](Bias bias) {
            junction::pnApplied(s, out.io);
            diagram::drawPnApplied(out.canvas, out.slots, bias, s);
        },
        [&](DeviceKind kind, Bias bias, Relation relation) {
            if (kind == DeviceKind::SchottkyP) {
                // Unlike at equilibrium, the relation goes into the computation and the pixel
                // callback too; all three calls must get the same one.
                junction::schottkyPApplied(s, out.io, relation);
                diagram::drawSchottkyPApplied(out.canvas, out.slots, bias, relation, s,
                                              [&] { junction::schottkyPAppliedPixels(s, relation); });
            } else {
                junction::schottkyNApplied(s, out.io, relation);
                diagram::drawSchottkyNApplied(out.canvas, out.slots, bias, relation, s,
                                              [&] { junction::schottkyNAppliedPixels(s, relation); });
            }
        });
}

void runErase(diagram::Canvas& canvas, diagram::CaptionSlots& slots)
{
    // Blanking comes first, or it would wipe out the legend.
    diagram::blankPanel(canvas);
    diagram::drawLegend(canvas, slots);
}

namespace {

// The labels over what the panel shows, in black, as a bias button draws them.
void drawLabelsInBlack(diagram::Canvas& canvas, diagram::CaptionSlots& slots, DeviceKind kind, Bias bias)
{
    // The colour is not put back here, so it stays set on the canvas after the labels are drawn.
    canvas.setFontColor(clBlack);
    diagram::drawPolarityLabels(canvas, slots, kind, bias);
}

}  // namespace

void drawForwardBiasLabels(const WindowChoice& choice, diagram::Canvas& canvas, diagram::CaptionSlots& slots)
{
    if (choice.n3) drawLabelsInBlack(canvas, slots, DeviceKind::Pn, Bias::Forward);
    // Both relations lead to the same call, so the relation only decides whether labels appear:
    // with neither set, none are drawn.
    if (choice.n4) {
        if (choice.metalAbove) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyP, Bias::Forward);
        if (choice.metalBelow) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyP, Bias::Forward);
    }
    if (choice.n5) {
        if (choice.metalAbove) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyN, Bias::Forward);
        if (choice.metalBelow) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyN, Bias::Forward);
    }
}

void drawReverseBiasLabels(const WindowChoice& choice, diagram::Canvas& canvas, diagram::CaptionSlots& slots)
{
    if (choice.n3) drawLabelsInBlack(canvas, slots, DeviceKind::Pn, Bias::Reverse);
    // No relation is asked for here, so n4 alone is enough to draw the labels.
    if (choice.n4) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyP, Bias::Reverse);
    if (choice.n5) drawLabelsInBlack(canvas, slots, DeviceKind::SchottkyN, Bias::Reverse);
}

void drawWorkFunctionSchematic(const WindowChoice& choice, Relation relation, diagram::Canvas& canvas,
                               diagram::CaptionSlots& slots)
{
    // Only the bias and device kind come from the choice; the relation is the caller's argument,
    // and the choice's own relation flags are ignored. With just n3 set, only the legend is drawn.
    const Bias bias = biasOf(choice);
    if (choice.n4) diagram::drawSchottkyPSchematic(canvas, slots, bias, relation);
    if (choice.n5) diagram::drawSchottkyNSchematic(canvas, slots, bias, relation);
    diagram::drawLegend(canvas, slots);
}

void drawDeviceSchematic(const WindowChoice& choice, DeviceKind kind, diagram::Canvas& canvas,
                         diagram::CaptionSlots& slots)
{
    const Bias bias = biasOf(choice);
    // The kind comes from the argument, not from n3, n4 or n5. Both Schottky cases fix the
    // relation at MetalAbove whatever the choice holds, and None leaves just the legend.
    switch (kind) {
        case DeviceKind::Pn:
            diagram::drawPnSchematic(canvas, slots, bias);
            break;
        case DeviceKind::SchottkyP:
            diagram::drawSchottkyPSchematic(canvas, slots, bias, Relation::MetalAbove);
            break;
        case DeviceKind::SchottkyN:
            diagram::drawSchottkyNSchematic(canvas, slots, bias, Relation::MetalAbove);
            break;
        case DeviceKind::None:
            break;
    }
    diagram::drawLegend(canvas, slots);
}

}  // namespace rudadivav
