#include "numbers/real.h"
#include "numbers/square_root.h"
#include "physics/computations.h"
#include "physics/diagram_scales.h"
#include "physics/formulas.h"

// The pn junction: depletion on both sides. The equilibrium widths take sqrt, the
// widths under the applied voltage take pow(., 0.5); the two differ only in the
// name of their domain error. The formulas are those of formulas.h, evaluated in
// checked arithmetic, so a failure stops the command at the operation that fails.

namespace physics {

using numbers::DomainErrorReporter;
using numbers::powHalfOf;
using numbers::Real;
using numbers::sqrtOf;
using numbers::toDouble;
namespace {

// dn0, da0 and C/S at equilibrium: U = Vd.
double equilibriumNWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(formula::pnNWidthSquared<Real>(s.e0, s.er, s.Nd, s.Na, s.Vd, s.q), reporter);
}

double equilibriumPWidth(const JunctionState& s, DomainErrorReporter& reporter)
{
    return sqrtOf(formula::pnPWidthSquared<Real>(s.e0, s.er, s.Nd, s.Na, s.Vd, s.q), reporter);
}

// U = Vd - V, formed once per formula as the formula reads it.
Real appliedVoltageAcross(const JunctionState& s)
{
    return Real(s.Vd) - s.V;
}

// The equilibrium width and band bending on the diagram's scales.
void setEquilibriumPixels(JunctionState& s)
{
    s.d0Px = widthPixels(s.d0);
    s.Eb0Px = energyPixels(formula::equilibriumBandBending<Real>(s.q, s.Vd));
}

}  // namespace

void pnEquilibrium(JunctionState& s, JunctionIo& io)
{
    s.dn0 = equilibriumNWidth(s, io);
    writeResult(io, ResultBox::NSideWidth, s.dn0, kNanometresPerMetre);
    s.da0 = equilibriumPWidth(s, io);
    writeResult(io, ResultBox::PSideWidth, s.da0, kNanometresPerMetre);
    s.d0 = toDouble(formula::totalWidth<Real>(s.dn0, s.da0));
    writeResult(io, ResultBox::Width, s.d0, kNanometresPerMetre);
    // The equilibrium capacitance ignores V: it belongs beside the equilibrium widths.
    const double perArea =
        sqrtOf(formula::pnCapacitancePerAreaSquared<Real>(s.e0, s.er, s.Nd, s.Na, s.Vd, s.q), io);
    s.C = toDouble(formula::capacitance<Real>(perArea, s.S));
    writeResult(io, ResultBox::Capacitance, s.C, kPicofaradsPerFarad);
    setEquilibriumPixels(s);
}

void pnApplied(JunctionState& s, JunctionIo& io)
{
    s.dn =
        powHalfOf(formula::pnNWidthSquared<Real>(s.e0, s.er, s.Nd, s.Na, appliedVoltageAcross(s), s.q), io);
    writeResult(io, ResultBox::NSideWidth, s.dn, kNanometresPerMetre);
    s.da =
        powHalfOf(formula::pnPWidthSquared<Real>(s.e0, s.er, s.Nd, s.Na, appliedVoltageAcross(s), s.q), io);
    writeResult(io, ResultBox::PSideWidth, s.da, kNanometresPerMetre);
    s.d = toDouble(formula::totalWidth<Real>(s.dn, s.da));
    writeResult(io, ResultBox::Width, s.d, kNanometresPerMetre);
    const double perArea = powHalfOf(
        formula::pnCapacitancePerAreaSquared<Real>(s.e0, s.er, s.Nd, s.Na, appliedVoltageAcross(s), s.q), io);
    s.C = toDouble(formula::capacitance<Real>(perArea, s.S));
    writeResult(io, ResultBox::Capacitance, s.C, kPicofaradsPerFarad);

    // The diagram draws the equilibrium band edges beside the applied ones.
    s.dn0 = equilibriumNWidth(s, io);
    s.da0 = equilibriumPWidth(s, io);
    s.d0 = toDouble(formula::totalWidth<Real>(s.dn0, s.da0));
    setEquilibriumPixels(s);
    s.Eb = barrierEnergy(s.Vd, s.V, s.q);
    s.dPx = widthPixels(s.d);
    s.EbPx = energyPixels(s.Eb);
}

}  // namespace physics
