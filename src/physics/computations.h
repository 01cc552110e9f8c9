#pragma once
// Depletion widths and junction capacitance of the three device kinds.
//
// Every computation writes each result box right after its value is known, so a
// failure (division by zero, invalid operation, overflow) leaves the boxes before
// it written and those after it unchanged. A square root of a negative number
// reports the domain error and the computation goes on with not-a-number.
// Fields a computation does not write keep their values.
//
// Scales: a width in metres x 1e7 x 7 gives pixels (70 px per micrometre); an
// energy in joules x 1e20 gives pixels.

#include "physics/device.h"
#include "physics/junction_io.h"
#include "physics/junction_state.h"

namespace physics {

// --- pn junction -----------------------------------------------------------
// Equilibrium ("熱平衡状態"), U = Vd: the widths and capacitance of formulas.h
// (formula::pnNWidthSquared, pnPWidthSquared, totalWidth,
// pnCapacitancePerAreaSquared, capacitance), each square root taken with sqrt,
// written in turn into the n-side width, p-side width, total width and
// capacitance boxes (nm, nm, nm, pF); then the equilibrium pixel fields
// d0Px and Eb0Px (formula::equilibriumBandBending).
void pnEquilibrium(JunctionState& s, JunctionIo& io);

// Applied voltage ("電圧印加"), U = Vd - V: the same four boxes, each square
// root taken with pow(., 0.5); then dn0, da0, d0, d0Px and Eb0Px as at
// equilibrium, the barrier Eb (formula::barrierEnergy), dPx and EbPx.
void pnApplied(JunctionState& s, JunctionIo& io);

// --- Schottky diodes (device: Device::SchottkyP or Device::SchottkyN) ---------
// The depletion layer lies in the semiconductor, N its dopant density (Na on
// p-type, Nd on n-type); the other side's width box shows "0".
// Numbers; the pixel fields follow separately, once the panel is blanked.
//   the equilibrium width w0 (formula::schottkyWidthSquared with U = Vd; da0 on
//   p-type, dn0 on n-type) shows in the semiconductor's width box and the total
//   width box, and formula::schottkyCapacitance over it in the capacitance box.
// Applied voltage under the relation that gives a barrier (φm<φs on p-type,
// φm>φs on n-type) also computes the width w under U = Vd - V (da or dn) and
// shows it and the capacitance over it instead; under the other relation it
// equals the equilibrium.
void schottkyEquilibrium(JunctionState& s, JunctionIo& io, Device device);
void schottkyApplied(JunctionState& s, JunctionIo& io, Device device, Relation relation);
//   d0Px from w0 and Eb0Px (formula::equilibriumBandBending); under applied
//   voltage with a barrier also Eb (formula::barrierEnergy), dPx from w and EbPx.
void schottkyEquilibriumPixels(JunctionState& s, Device device);
void schottkyAppliedPixels(JunctionState& s, Device device, Relation relation);

}  // namespace physics
