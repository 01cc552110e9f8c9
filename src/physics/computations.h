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

namespace junction {

// --- pn junction -----------------------------------------------------------
// Equilibrium ("熱平衡状態"):
//   dn0 = sqrt(2 e0 er Na Vd / (q Nd (Nd + Na)))           Edit7
//   da0 = sqrt(2 e0 er Nd Vd / (q Na (Nd + Na)))           Edit8
//   d0  = dn0 + da0                                        Edit9
//   C   = sqrt(e0 er q Na Nd / ((Na + Nd) 2 Vd)) S         Edit10 (pF)
//   d0Px = d0 1e7 7,  Eb0Px = q Vd 1e20
void pnEquilibrium(JunctionState& s, JunctionIo& io);

// Applied voltage ("電圧印加"), with Vd - V in place of Vd and pow(., 0.5):
//   dn, da, d (Edit7..9); C = pow(e0 er q Na Nd / ((Na + Nd) 2 (Vd - V)), 0.5) S;
//   then dn0, da0, d0, d0Px, Eb0Px as at equilibrium; Eb = (Vd - V) q;
//   dPx = d 1e7 7; EbPx = Eb 1e20.
void pnApplied(JunctionState& s, JunctionIo& io);

// --- Schottky diodes (device: Device::SchottkyP or Device::SchottkyN) ---------
// The depletion layer lies in the semiconductor, N its dopant density (Na on
// p-type, Nd on n-type); the other side's width box shows "0".
// Numbers; the pixel fields follow separately, once the panel is blanked.
//   equilibrium width w0 = sqrt(2 e0 er Vd / (q N)) (da0 on p-type, dn0 on n-type);
//   the semiconductor's width box and Edit9 show it; C = (e0 er / w0) S.
// Applied voltage under the relation that gives a barrier (φm<φs on p-type,
// φm>φs on n-type) also computes w = sqrt(2 e0 er (Vd - V) / (q N)) (da or dn)
// and shows it and C = (e0 er / w) S instead; under the other relation it equals
// the equilibrium.
void schottkyEquilibrium(JunctionState& s, JunctionIo& io, Device device);
void schottkyApplied(JunctionState& s, JunctionIo& io, Device device, Relation relation);
//   d0Px = w0 1e7 7; Eb0Px = q Vd 1e20; under applied voltage with a barrier also
//   Eb = (Vd - V) q; dPx = w 1e7 7; EbPx = Eb 1e20.
void schottkyEquilibriumPixels(JunctionState& s, Device device);
void schottkyAppliedPixels(JunctionState& s, Device device, Relation relation);

}  // namespace junction
