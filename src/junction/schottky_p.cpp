#include "junction/computations.h"
#include "junction/real.h"
#include "junction/square_root.h"

// Schottky diode on p-type semiconductor: the depletion layer lies wholly in the
// p side, so the n-side box shows "0" and the total equals the p-side width.
// Under φm>φs the numbers ignore the applied voltage (it shows in the diagram
// only); under φm<φs the width and capacitance follow it.

namespace junction {
namespace {

// da0 = sqrt(2 e0 er Vd / (q Na))
double equilibriumWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(Real(2) * s.e0 * s.er * s.Vd / (Real(s.q) * s.Na), reporter);
}

// Writes the boxes of a depletion layer of the given width and the capacitance
// of the junction area over it. A zero width divides by zero before the area
// enters.
void showWidthAndCapacitance(JunctionState& s, JunctionIo& io, double width)
{
    io.setResultText(ResultBox::Edit7, "0");
    writeResult(io, ResultBox::Edit8, width, kNanometresPerMetre);
    writeResult(io, ResultBox::Edit9, width, kNanometresPerMetre);
    s.C = toDouble(Real(s.e0) * s.er / width * s.S);
    writeResult(io, ResultBox::Edit10, s.C, kPicofaradsPerFarad);
}

bool followsVoltage(Relation relation)
{
    return relation == Relation::MetalBelow;
}

}  // namespace

void schottkyPEquilibrium(JunctionState& s, JunctionIo& io)
{
    s.da0 = equilibriumWidth(s, io);
    showWidthAndCapacitance(s, io, s.da0);
}

void schottkyPApplied(JunctionState& s, JunctionIo& io, Relation relation)
{
    if (!followsVoltage(relation)) {
        schottkyPEquilibrium(s, io);
        return;
    }
    s.da0 = equilibriumWidth(s, io);
    s.da = sqrtOf(Real(2) * s.e0 * s.er * (Real(s.Vd) - s.V) / (Real(s.q) * s.Na), io);
    showWidthAndCapacitance(s, io, s.da);
}

void schottkyPEquilibriumPixels(JunctionState& s)
{
    s.d0Px = toDouble(Real(s.da0) * 1e7 * 7);
    s.Eb0Px = toDouble(Real(s.q) * s.Vd * 1e20);
}

void schottkyPAppliedPixels(JunctionState& s, Relation relation)
{
    schottkyPEquilibriumPixels(s);
    if (!followsVoltage(relation)) return;
    s.Eb = toDouble((Real(s.Vd) - s.V) * s.q);
    s.dPx = toDouble(Real(s.da) * 1e7 * 7);
    s.EbPx = toDouble(Real(s.Eb) * 1e20);
}

}  // namespace junction
