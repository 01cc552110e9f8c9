#include "junction/computations.h"
#include "junction/diagram_scales.h"
#include "junction/real.h"
#include "junction/square_root.h"

// The pn junction: depletion on both sides. The equilibrium widths take sqrt, the
// widths under the applied voltage take pow(., 0.5); the two differ only in the
// name of their domain error. Each formula keeps its written order of operations,
// which fixes both the rounding and the operation at which a failure stops.

namespace junction {
namespace {

// dn0 = sqrt(2 e0 er Na Vd / (q Nd (Nd + Na)))
double equilibriumNWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(Real(2) * s.e0 * s.er * s.Na * s.Vd / (Real(s.q) * s.Nd * (Real(s.Nd) + s.Na)), reporter);
}

// da0 = sqrt(2 e0 er Nd Vd / (q Na (Nd + Na)))
double equilibriumPWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(Real(2) * s.e0 * s.er * s.Nd * s.Vd / (Real(s.q) * s.Na * (Real(s.Nd) + s.Na)), reporter);
}

// The equilibrium width and band bending on the diagram's scales.
void setEquilibriumPixels(JunctionState& s)
{
    s.d0Px = widthPixels(s.d0);
    s.Eb0Px = energyPixels(Real(s.q) * s.Vd);
}

}  // namespace

void pnEquilibrium(JunctionState& s, JunctionIo& io)
{
    s.dn0 = equilibriumNWidth(s, io);
    writeResult(io, ResultBox::Edit7, s.dn0, kNanometresPerMetre);
    s.da0 = equilibriumPWidth(s, io);
    writeResult(io, ResultBox::Edit8, s.da0, kNanometresPerMetre);
    s.d0 = toDouble(Real(s.dn0) + s.da0);
    writeResult(io, ResultBox::Edit9, s.d0, kNanometresPerMetre);
    // The equilibrium capacitance ignores V: it belongs beside the equilibrium widths.
    const double perArea =
        sqrtOf(Real(s.e0) * s.er * s.q * s.Na * s.Nd / ((Real(s.Na) + s.Nd) * 2 * s.Vd), io);
    s.C = toDouble(Real(perArea) * s.S);
    writeResult(io, ResultBox::Edit10, s.C, kPicofaradsPerFarad);
    setEquilibriumPixels(s);
}

void pnApplied(JunctionState& s, JunctionIo& io)
{
    s.dn = powHalfOf(
        Real(2) * s.e0 * s.er * s.Na * (Real(s.Vd) - s.V) / (Real(s.q) * s.Nd * (Real(s.Nd) + s.Na)), io);
    writeResult(io, ResultBox::Edit7, s.dn, kNanometresPerMetre);
    s.da = powHalfOf(
        Real(2) * s.e0 * s.er * s.Nd * (Real(s.Vd) - s.V) / (Real(s.q) * s.Na * (Real(s.Nd) + s.Na)), io);
    writeResult(io, ResultBox::Edit8, s.da, kNanometresPerMetre);
    s.d = toDouble(Real(s.dn) + s.da);
    writeResult(io, ResultBox::Edit9, s.d, kNanometresPerMetre);
    const double perArea =
        powHalfOf(Real(s.e0) * s.er * s.q * s.Na * s.Nd / ((Real(s.Na) + s.Nd) * 2 * (Real(s.Vd) - s.V)), io);
    s.C = toDouble(Real(perArea) * s.S);
    writeResult(io, ResultBox::Edit10, s.C, kPicofaradsPerFarad);

    // The diagram draws the equilibrium band edges beside the applied ones.
    s.dn0 = equilibriumNWidth(s, io);
    s.da0 = equilibriumPWidth(s, io);
    s.d0 = toDouble(Real(s.dn0) + s.da0);
    setEquilibriumPixels(s);
    s.Eb = barrierEnergy(s.Vd, s.V, s.q);
    s.dPx = widthPixels(s.d);
    s.EbPx = energyPixels(s.Eb);
}

}  // namespace junction
