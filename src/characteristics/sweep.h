#pragma once
// The sweep of the characteristics window: the physics model solved at many
// voltages, and the straight line through 1/C² against V (the Mott–Schottky
// plot), from which the doping and the diffusion potential are read back.

#include <optional>
#include <vector>

#include "physics/device.h"
#include "physics/physics_model.h"

namespace characteristics {

// One voltage of the sweep, SI units: V, m, F, F⁻².
struct SweepRow {
    double V = 0;
    double dn = 0;
    double da = 0;
    double d = 0;
    double C = 0;
    double inverseC2 = 0;  // 1 / C²
};

// F⁻² to the pF⁻² in which the plots and texts show 1/C².
inline constexpr double kInversePicofaradsSquaredPerInverseFaradSquared = 1e-24;

// The share of the voltage span lower .. Vd left out below Vd: C grows as
// 1/√(Vd - V) and the approximation has no layer at Vd, so the sweep stops at
// Vd - kGapBeforeVd × (Vd - lower), where C is √400 = 20 times its value at the
// lower end.
inline constexpr double kGapBeforeVd = 1.0 / 400;

// The highest voltage of a sweep from lower to upper: upper, or the stop short
// of Vd where upper comes closer to Vd than that.
double sweepTop(double lower, double upper, double Vd);

// The voltages of a sweep from lower to sweepTop(), ascending, without
// repeats: about `points` of them, two thirds evenly spaced and one third
// spaced evenly in log(Vd - V), so that they crowd together towards Vd where
// the curves bend. Empty when lower >= sweepTop().
std::vector<double> sweepVoltages(double lower, double upper, double Vd, int points);

// The model's solution at each voltage; a voltage without a depletion layer
// (which sweepVoltages() never gives) is left out.
std::vector<SweepRow> sweep(physics::Device device, physics::Relation relation, const physics::Parameters& p,
                            const std::vector<double>& voltages);

// The least-squares line 1/C² = slope × V + offset through the rows, and what it
// gives back. The capacitance of formulas.h (formula::pnCapacitancePerAreaSquared,
// formula::schottkyCapacitance) gives for either diode, ε = ε0 εr,
//   1/C² = 2 (Vd - V) / (q ε N S²),
// so the line meets the voltage axis at Vd and N = -2 / (q ε S² slope), the
// effective density NaNd/(Na+Nd) of a pn junction and the semiconductor's
// density of a Schottky diode.
struct MottSchottkyFit {
    double slope = 0;      // F⁻²/V
    double offset = 0;     // F⁻², 1/C² at V = 0
    double intercept = 0;  // V, where the line meets the voltage axis
    double density = 0;    // m⁻³
};

// None for fewer than two rows or a line that does not fall.
std::optional<MottSchottkyFit> fitMottSchottky(const std::vector<SweepRow>& rows,
                                               const physics::Parameters& p);

// The density that the fit gives back: NaNd/(Na+Nd) for a pn junction, Na on
// p-type, Nd on n-type (m⁻³).
double effectiveDensity(physics::Device device, const physics::Parameters& p);

}  // namespace characteristics
