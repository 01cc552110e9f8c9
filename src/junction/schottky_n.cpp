#include "junction/computations.h"
#include "junction/real.h"
#include "junction/square_root.h"

// Schottky diode on n-type semiconductor: the depletion layer lies wholly in the
// n side, so the p-side box shows "0" and the total equals the n-side width.
// Under φm>φs the width and capacitance follow the applied voltage; under φm<φs
// the numbers ignore it (it shows in the diagram only).

namespace junction {
namespace {

// dn0 = sqrt(2 e0 er Vd / (q Nd))
double equilibriumWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(Real(2) * s.e0 * s.er * s.Vd / (Real(s.q) * s.Nd), reporter);
}

// Writes the boxes of a depletion layer of the given width and the capacitance
// of the junction area over it. A zero width divides by zero before the area
// enters.
void showWidthAndCapacitance(JunctionState& s, JunctionIo& io, double width)
{
    writeResult(io, ResultBox::Edit7, width, kNanometresPerMetre);
    io.setResultText(ResultBox::Edit8, "0");
    writeResult(io, ResultBox::Edit9, width, kNanometresPerMetre);
    s.C = toDouble(Real(s.e0) * s.er / width * s.S);
    writeResult(io, ResultBox::Edit10, s.C, kPicofaradsPerFarad);
}

bool followsVoltage(Relation relation)
{
    return relation == Relation::MetalAbove;
}

}  // namespace

void schottkyNEquilibrium(JunctionState& s, JunctionIo& io)
{
    s.dn0 = equilibriumWidth(s, io);
    showWidthAndCapacitance(s, io, s.dn0);
}

void schottkyNApplied(JunctionState& s, JunctionIo& io, Relation relation)
{
    if (!followsVoltage(relation)) {
        schottkyNEquilibrium(s, io);
        return;
    }
    s.dn0 = equilibriumWidth(s, io);
    s.dn = sqrtOf(Real(2) * s.e0 * s.er * (Real(s.Vd) - s.V) / (Real(s.q) * s.Nd), io);
    showWidthAndCapacitance(s, io, s.dn);
}

void schottkyNEquilibriumPixels(JunctionState& s)
{
    s.d0Px = toDouble(Real(s.dn0) * 1e7 * 7);
    s.Eb0Px = toDouble(Real(s.q) * s.Vd * 1e20);
}

void schottkyNAppliedPixels(JunctionState& s, Relation relation)
{
    schottkyNEquilibriumPixels(s);
    if (!followsVoltage(relation)) return;
    s.Eb = toDouble((Real(s.Vd) - s.V) * s.q);
    s.dPx = toDouble(Real(s.dn) * 1e7 * 7);
    s.EbPx = toDouble(Real(s.Eb) * 1e20);
}

}  // namespace junction
