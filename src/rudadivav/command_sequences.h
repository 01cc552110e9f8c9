#pragma once
// The handlers of the main window as plain sequences, free of any toolkit:
// TForm1 reads its controls into a WindowChoice, calls one of these with the
// junction state, a canvas and the caption slots, and writes what they return.

#include <string>
#include <vector>

#include "diagram/canvas.h"
#include "diagram/captions.h"
#include "diagram/drawings.h"
#include "junction/junction_io.h"
#include "junction/junction_state.h"
#include "junction/prelude.h"

namespace rudadivav {

// The menu check marks and radio buttons that the handlers read.
struct WindowChoice {
    bool n3 = false;          // pn junction
    bool n4 = false;          // Schottky diode on p-type semiconductor
    bool n5 = false;          // Schottky diode on n-type semiconductor
    bool forward = true;      // RadioButton3
    bool reverse = false;     // RadioButton4
    bool metalAbove = false;  // RadioButton5, φm>φs
    bool metalBelow = false;  // RadioButton6, φm<φs
};

// Everything a sequence touches.
struct Surfaces {
    junction::JunctionState& state;
    junction::JunctionIo& io;
    diagram::Canvas& canvas;
    diagram::CaptionSlots& slots;
};

// Button3Click ("熱平衡状態") and Button1Click ("電圧印加"): the prelude, the
// computation and diagram of the checked device kind and relation, the legend.
void runEquilibriumCommand(const WindowChoice& choice, const junction::ParameterTexts& texts, Surfaces out);
void runAppliedCommand(const WindowChoice& choice, const junction::ParameterTexts& texts, Surfaces out);

// Button2Click ("消去"): blank the panel and draw the legend (the handler then
// writes "0" into the ten boxes).
void runErase(diagram::Canvas& canvas, diagram::CaptionSlots& slots);

// RadioButton3Click / RadioButton4Click: the polarity labels of the new bias
// over what the panel shows; nothing without a device kind.
void drawForwardBiasLabels(const WindowChoice& choice, diagram::Canvas& canvas, diagram::CaptionSlots& slots);
void drawReverseBiasLabels(const WindowChoice& choice, diagram::Canvas& canvas, diagram::CaptionSlots& slots);

// RadioButton5Click / RadioButton6Click: the Schottky schematic of the relation
// for the checked device kind, then the legend.
void drawWorkFunctionSchematic(const WindowChoice& choice, junction::Relation relation,
                               diagram::Canvas& canvas, diagram::CaptionSlots& slots);

// Step 4 of N3Click / N4Click / N5Click: the schematic of the device kind
// (φm>φs for a Schottky diode), then the legend.
void drawDeviceSchematic(const WindowChoice& choice, diagram::DeviceKind kind, diagram::Canvas& canvas,
                         diagram::CaptionSlots& slots);

}  // namespace rudadivav
