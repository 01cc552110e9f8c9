#include "numbers/real.h"
#include "numbers/square_root.h"
#include "physics/computations.h"
#include "physics/diagram_scales.h"
#include "physics/formulas.h"

// Schottky diodes: the depletion layer lies wholly in the semiconductor, so the
// other side's box shows "0" and the total equals the semiconductor's width.
// Under one work-function relation the width and capacitance follow the applied
// voltage (φm<φs on p-type, φm>φs on n-type); under the other the numbers ignore
// it, and it shows in the diagram only. Both diodes are one computation over
// the fields of their semiconductor.

namespace physics {

using numbers::DomainErrorReporter;
using numbers::Real;
using numbers::sqrtOf;
using numbers::toDouble;
namespace {

struct Semiconductor {
    double JunctionState::*density;           // Na on p-type, Nd on n-type
    double JunctionState::*equilibriumWidth;  // da0 / dn0
    double JunctionState::*appliedWidth;      // da / dn
    ResultBox zeroBox;                        // the other side's width box
    Relation followsVoltage;                  // the relation whose numbers follow V
};

constexpr Semiconductor kPType{&JunctionState::Na, &JunctionState::da0, &JunctionState::da,
                               ResultBox::NSideWidth, Relation::MetalBelow};
constexpr Semiconductor kNType{&JunctionState::Nd, &JunctionState::dn0, &JunctionState::dn,
                               ResultBox::PSideWidth, Relation::MetalAbove};

const Semiconductor& sideOf(Device device)
{
    return device == Device::SchottkyP ? kPType : kNType;
}

// The width of formula::schottkyWidthSquared, U = Vd at equilibrium, Vd - V
// under the voltage.
double equilibriumWidth(const JunctionState& s, const Semiconductor& side, DomainErrorReporter& reporter)
{
    return sqrtOf(formula::schottkyWidthSquared<Real>(s.e0, s.er, s.*side.density, s.Vd, s.q), reporter);
}

double appliedWidth(const JunctionState& s, const Semiconductor& side, DomainErrorReporter& reporter)
{
    return sqrtOf(formula::schottkyWidthSquared<Real>(s.e0, s.er, s.*side.density, Real(s.Vd) - s.V, s.q),
                  reporter);
}

// Writes the three width boxes for a depletion layer of the given width, then
// the capacitance of the junction area over it. A zero width divides by zero before
// the area enters.
void showWidthAndCapacitance(JunctionState& s, JunctionIo& io, const Semiconductor& side, double width)
{
    for (ResultBox box : {ResultBox::NSideWidth, ResultBox::PSideWidth}) {
        if (box == side.zeroBox)
            io.setResultText(box, "0");
        else
            writeResult(io, box, width, kNanometresPerMetre);
    }
    writeResult(io, ResultBox::Width, width, kNanometresPerMetre);
    s.C = toDouble(formula::schottkyCapacitance<Real>(s.e0, s.er, width, s.S));
    writeResult(io, ResultBox::Capacitance, s.C, kPicofaradsPerFarad);
}

void equilibrium(JunctionState& s, JunctionIo& io, const Semiconductor& side)
{
    s.*side.equilibriumWidth = equilibriumWidth(s, side, io);
    showWidthAndCapacitance(s, io, side, s.*side.equilibriumWidth);
}

void applied(JunctionState& s, JunctionIo& io, const Semiconductor& side, Relation relation)
{
    if (relation != side.followsVoltage) {
        equilibrium(s, io, side);
        return;
    }
    s.*side.equilibriumWidth = equilibriumWidth(s, side, io);
    s.*side.appliedWidth = appliedWidth(s, side, io);
    showWidthAndCapacitance(s, io, side, s.*side.appliedWidth);
}

void equilibriumPixels(JunctionState& s, const Semiconductor& side)
{
    s.d0Px = widthPixels(s.*side.equilibriumWidth);
    s.Eb0Px = energyPixels(formula::equilibriumBandBending<Real>(s.q, s.Vd));
}

void appliedPixels(JunctionState& s, const Semiconductor& side, Relation relation)
{
    equilibriumPixels(s, side);
    if (relation != side.followsVoltage) return;
    s.Eb = barrierEnergy(s.Vd, s.V, s.q);
    s.dPx = widthPixels(s.*side.appliedWidth);
    s.EbPx = energyPixels(s.Eb);
}

}  // namespace

void schottkyEquilibrium(JunctionState& s, JunctionIo& io, Device device)
{
    equilibrium(s, io, sideOf(device));
}
void schottkyApplied(JunctionState& s, JunctionIo& io, Device device, Relation relation)
{
    applied(s, io, sideOf(device), relation);
}
void schottkyEquilibriumPixels(JunctionState& s, Device device)
{
    equilibriumPixels(s, sideOf(device));
}
void schottkyAppliedPixels(JunctionState& s, Device device, Relation relation)
{
    appliedPixels(s, sideOf(device), relation);
}

}  // namespace physics
