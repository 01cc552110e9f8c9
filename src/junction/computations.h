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

#include "junction/device.h"
#include "junction/junction_io.h"
#include "junction/junction_state.h"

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

// --- Schottky diode on p-type semiconductor (depletion in the p side) -------
// Numbers; the pixel fields follow separately, once the panel is blanked.
//   da0 = sqrt(2 e0 er Vd / (q Na)); Edit7 "0"; Edit8, Edit9 da0; C = (e0 er / da0) S
// Applied voltage under φm<φs also computes da = sqrt(2 e0 er (Vd - V) / (q Na))
// and shows it and C = (e0 er / da) S instead; under φm>φs it equals the
// equilibrium.
void schottkyPEquilibrium(JunctionState& s, JunctionIo& io);
void schottkyPApplied(JunctionState& s, JunctionIo& io, Relation relation);
//   d0Px = da0 1e7 7; Eb0Px = q Vd 1e20; under applied φm<φs also
//   Eb = (Vd - V) q; dPx = da 1e7 7; EbPx = Eb 1e20.
void schottkyPEquilibriumPixels(JunctionState& s);
void schottkyPAppliedPixels(JunctionState& s, Relation relation);

// --- Schottky diode on n-type semiconductor (depletion in the n side) -------
//   dn0 = sqrt(2 e0 er Vd / (q Nd)); Edit7, Edit9 dn0; Edit8 "0"; C = (e0 er / dn0) S
// Applied voltage under φm>φs also computes dn = sqrt(2 e0 er (Vd - V) / (q Nd))
// and shows it and C = (e0 er / dn) S instead; under φm<φs it equals the
// equilibrium.
void schottkyNEquilibrium(JunctionState& s, JunctionIo& io);
void schottkyNApplied(JunctionState& s, JunctionIo& io, Relation relation);
//   d0Px = dn0 1e7 7; Eb0Px = q Vd 1e20; under applied φm>φs also
//   Eb = (Vd - V) q; dPx = dn 1e7 7; EbPx = Eb 1e20.
void schottkyNEquilibriumPixels(JunctionState& s);
void schottkyNAppliedPixels(JunctionState& s, Relation relation);

}  // namespace junction
