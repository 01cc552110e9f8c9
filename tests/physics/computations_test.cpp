// Widths, capacitance and pixel fields of the three device kinds, checked against
// the physics of the depletion approximation written independently below, and
// the order in which boxes, domain errors and failures happen at the limits.

#include "physics/computations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/failure.h"

namespace physics {

using numbers::Failure;
using numbers::FailureKind;
namespace {

// ---------------------------------------------------------------------------
// Fixture: a recording stand-in for the window and states as the prelude leaves
// them.

std::string boxName(ResultBox box)
{
    // These names become the prefix of the events that RecordingIo stores, so the expected
    // sequences further down must spell them the same way; a name changed here has to change in
    // each limit case too.
    switch (box) {
        case ResultBox::NSideWidth:
            return "n-width";
        case ResultBox::PSideWidth:
            return "p-width";
        case ResultBox::Width:
            return "width";
        case ResultBox::Capacitance:
            return "capacitance";
    }
    // Reached only when box holds a value outside the four cases; the question mark then shows up
    // in the event and breaks the sequence comparison.
    return "?";
}

// Records box writes and domain errors in one sequence. A box write reads
// "n-width:0", "n-width:NAN", or "n-width:#" for any other text (a number); a domain
// error reads as the function's name.
class RecordingIo : public JunctionIo {
public:
    // Splits one write into two records: events gets the shape, which the order tests compare, and
    // texts gets the full text, which shown() turns back into a number.
    void setResultText(ResultBox box, const std::string& text) override
    {
        // Only the exact spellings "0" and "NAN" survive. A zero written as "0.0" or "-0" would
        // count as "#", so the limit cases also pin how a zero is spelled, whether it was computed
        // or stands for an absent side.
        const std::string shape = (text == "0" || text == "NAN") ? text : "#";
        events.push_back(boxName(box) + ":" + shape);
        // A second write to the same box replaces the text here but adds another entry to events,
        // so a duplicate write is caught by the sequence and not by the value.
        texts[box] = text;
    }
    // Returns normally instead of throwing, so the computation goes on after a domain error and
    // its not-a-number reaches the boxes. A Failure, by contrast, is an exception and ends the
    // run.
    void reportDomainError(std::string_view functionName) override { events.emplace_back(functionName); }
    // The point is what strtod in shown() expects under the default "C" locale; with a comma it
    // would stop parsing at the separator and drop the decimals.
    std::string decimalSeparator() const override { return "."; }

    // Reads back the displayed number, in the unit of the box (nm or pF). The box must have been
    // written: at() throws for a missing one, so a skipped write cannot pass as zero. The text
    // "NAN" parses as not-a-number.
    double shown(ResultBox box) const { return std::strtod(texts.at(box).c_str(), nullptr); }

    // Box writes and domain errors share this one list because their interleaving is under test,
    // for example "pow" before "n-width:NAN".
    std::vector<std::string> events;
    std::map<ResultBox, std::string> texts;
};

using Field = double JunctionState::*;

// Pairs a pointer to member with its name, so that loops can fill, compare and report any result
// field without a line for each one.
struct NamedField {
    Field field;
    const char* name;
};

// The fields that the computations may write; the parameters and constants are
// read only.
const std::vector<NamedField> kResultFields = {
    {&JunctionState::d, "d"},   {&JunctionState::C, "C"},       {&JunctionState::dn, "dn"},
    {&JunctionState::da, "da"}, {&JunctionState::d0Px, "d0Px"}, {&JunctionState::Eb0Px, "Eb0Px"},
    {&JunctionState::Eb, "Eb"}, {&JunctionState::dn0, "dn0"},   {&JunctionState::da0, "da0"},
    {&JunctionState::d0, "d0"}, {&JunctionState::dPx, "dPx"},   {&JunctionState::EbPx, "EbPx"},
};

// A linear search, because pointers to members can be compared for equality but have no ordering
// or standard hash that a map could use.
const char* fieldName(Field field)
{
    for (const auto& f : kResultFields)
        if (f.field == field) return f.name;
    return "?";
}

// A value no computation produces: a field that still holds it was not written.
constexpr double kUntouched = -777.25;

// These values are put into the state by afterPrelude, and the expected figures read them back
// from the state, so both sides of a comparison use the same constants.
constexpr double kE0 = 8.855e-12;
constexpr double kQ = 1.60219e-19;

// The state after the prelude: area mm^2 -> m^2, densities cm^-3 -> m^-3, V with
// the bias sign already applied (negative under reverse bias).
JunctionState afterPrelude(double areaMm2, double er, double Vd, double NdPerCm3, double NaPerCm3, double V)
{
    JunctionState s;
    // Marks each result field before the inputs are set. The tests rely on this to tell a field
    // that was never written from one that was written with zero.
    for (const auto& f : kResultFields) s.*f.field = kUntouched;
    // The preset 0.1 mm² becomes 1e-7 m², and a density of 1e15 cm⁻³ becomes 1e21 m⁻³ below.
    s.S = areaMm2 * 1e-6;
    s.e0 = kE0;
    s.er = er;
    s.Vd = Vd;
    s.Nd = NdPerCm3 * 1e6;
    s.Na = NaPerCm3 * 1e6;
    s.q = kQ;
    s.V = V;
    return s;
}

// Selects the function family in runCommand and the formulas in expectedOf. The two must agree on
// each kind, or the results are held against the wrong physics.
enum class Kind { Pn, SchottkyP, SchottkyN };
// Equilibrium takes its numbers from Vd alone, whatever V the state holds; Applied may use the
// junction voltage Vd − V, depending on kind and relation.
enum class Command { Equilibrium, Applied };

// Identifies one run: what to call and which expectation applies. The default relation lets pn
// runs be written with two values.
struct Computation {
    Kind kind;
    Command command;
    Relation relation = Relation::MetalAbove;  // ignored for the pn junction
};

std::string describe(const Computation& run)
{
    // The text goes into the failure traces only. The relation is left out for the pn junction,
    // where it has no effect.
    std::string text = run.kind == Kind::Pn          ? "pn"
                       : run.kind == Kind::SchottkyP ? "Schottky p"
                                                     : "Schottky n";
    text += run.command == Command::Equilibrium ? " equilibrium" : " applied";
    if (run.kind != Kind::Pn) text += run.relation == Relation::MetalAbove ? " φm>φs" : " φm<φs";
    return text;
}

// The example parameters of each device kind, at the applied voltage V.
JunctionState presets(Kind kind, double V)
{
    // The Schottky kinds mirror each other: same area, permittivity and Vd, with 1e16 cm⁻³ on the
    // semiconductor's own side and 0 for the other dopant. That symmetry lets WorkedExamples use
    // one set of figures for both.
    switch (kind) {
        case Kind::Pn:
            return afterPrelude(0.1, 11.8, 0.6, 1e15, 1e18, V);
        case Kind::SchottkyP:
            return afterPrelude(0.1, 11.8, 0.6, 0, 1e16, V);
        case Kind::SchottkyN:
            return afterPrelude(0.1, 11.8, 0.6, 1e16, 0, V);
    }
    return {};
}

// Runs a command's computation as its handler does: for a Schottky kind the
// pixel steps follow the numbers (the drawing code runs them once the panel is
// blank), and a failure in the numbers skips them.
void runCommand(const Computation& run, JunctionState& s, RecordingIo& io)
{
    // The pn functions fill numbers and pixel fields in a single call, while a Schottky run takes
    // two calls, the numbers first and then the pixels.
    const bool applied = run.command == Command::Applied;
    switch (run.kind) {
        case Kind::Pn:
            if (applied)
                pnApplied(s, io);
            else
                pnEquilibrium(s, io);
            return;
        case Kind::SchottkyP:
            if (applied) {
                // If this call throws a Failure, the pixel step on the next line never runs and
                // the pixel fields keep their sentinel, which is what the kept lists of the limit
                // cases expect.
                schottkyApplied(s, io, Device::SchottkyP, run.relation);
                schottkyAppliedPixels(s, Device::SchottkyP, run.relation);
            } else {
                schottkyEquilibrium(s, io, Device::SchottkyP);
                schottkyEquilibriumPixels(s, Device::SchottkyP);
            }
            return;
        case Kind::SchottkyN:
            if (applied) {
                schottkyApplied(s, io, Device::SchottkyN, run.relation);
                schottkyAppliedPixels(s, Device::SchottkyN, run.relation);
            } else {
                schottkyEquilibrium(s, io, Device::SchottkyN);
                schottkyEquilibriumPixels(s, Device::SchottkyN);
            }
            return;
    }
}

::testing::AssertionResult relativelyNear(double actual, double expected, double relativeTolerance)
{
    // The tolerance scales with the expected value, so an expected zero passes only on an exact
    // match. If either value is not-a-number, the comparison below is false and the check fails.
    const double error = std::abs(actual - expected);
    if (error <= relativeTolerance * std::abs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " differs from " << expected << " by " << error / std::abs(expected)
           << " (relative), more than " << relativeTolerance;
}

// ---------------------------------------------------------------------------
// The physics, in plain double precision and in the textbook's own forms.

constexpr double kPixelsPerMetre = 7e7;
// Both scales turn SI values into drawing lengths. With the pn preset, 885.087 nm × 7e7 gives
// about 62.0 px, and a bending of 1.60219e-19 × 0.6 = 9.61e-20 J gives about 9.61 px.
constexpr double kPixelsPerJoule = 1e20;

double permittivity(const JunctionState& s)
{
    // Absolute permittivity in F/m; the preset er of 11.8 gives about 1.0449e-10.
    return s.e0 * s.er;
}

// Total width of an abrupt pn junction at the junction voltage U:
// W = sqrt(2 ε U (Na + Nd) / (q Na Nd)); it splits in the ratio Na : Nd.
double pnTotalWidth(const JunctionState& s, double U)
{
    // U must not be negative, and neither density may be zero. For the pn preset, U = 0.6 V, Na =
    // 1e24 and Nd = 1e21 m⁻³ give about 8.85087e-7 m. The width grows with the square root of U,
    // so 5 V reverse (U = 5.6 V) multiplies it by sqrt(5.6 / 0.6), about 3.055.
    return std::sqrt(2 * permittivity(s) * U * (s.Na + s.Nd) / (s.q * s.Na * s.Nd));
}
double pnNSideWidth(const JunctionState& s, double U)
{
    // The n side takes the share Na / (Na + Nd), so the lightly doped side is the wide one:
    // 885.087 nm × 1e24 / 1.001e24 leaves about 884.2 nm here and about 0.88 nm on the p side.
    return pnTotalWidth(s, U) * s.Na / (s.Na + s.Nd);
}
double pnPSideWidth(const JunctionState& s, double U)
{
    return pnTotalWidth(s, U) * s.Nd / (s.Na + s.Nd);
}

// Width of a one-sided (Schottky) depletion layer in a semiconductor of doping N.
double oneSidedWidth(const JunctionState& s, double U, double N)
{
    // This is what pnTotalWidth tends to when the other side's density grows without bound. The
    // Schottky presets, N = 1e22 m⁻³ at U = 0.6 V, give about 279.7 nm.
    return std::sqrt(2 * permittivity(s) * U / (s.q * N));
}

// A parallel-plate capacitor of the junction area over the depletion width.
double plateCapacitance(const JunctionState& s, double width)
{
    // For the pn preset, 1.0449e-10 × 1e-7 / 8.85087e-7 is about 1.18055e-11 F, shown as 11.8055
    // pF. The width must not be zero; zero widths are covered by the limit cases, which do not use
    // this formula.
    return permittivity(s) * s.S / width;
}

// An empty value stands for the side that a Schottky diode lacks. It is checked through the event
// ":0" alone, not as a number.
struct BoxExpectation {
    ResultBox box;
    std::optional<double> value;  // in SI units; none: the integer text "0"
};

// What a successful run leaves behind. A result field missing from fields is expected to stay
// untouched, so the list must be complete as well as correct.
struct Expectation {
    std::vector<std::pair<Field, double>> fields;  // every field the run writes
    std::vector<BoxExpectation> boxes;             // in the order of writing
};

// Tells the runs that follow Vd − V from those that repeat the equilibrium numbers. A Schottky
// contact follows the voltage under one relation only: MetalBelow on p-type, MetalAbove on n-type.
// Where this returns false, the fields of the applied state are not written either.
bool voltageChangesNumbers(const Computation& run)
{
    if (run.command == Command::Equilibrium) return false;
    switch (run.kind) {
        case Kind::Pn:
            return true;
        case Kind::SchottkyP:
            return run.relation == Relation::MetalBelow;
        case Kind::SchottkyN:
            return run.relation == Relation::MetalAbove;
    }
    return false;
}

// Expects the parameters as they were before the run, not the state after it, so that an input
// changed by the run cannot distort its own expectation. It is meant for Vd and Vd − V above zero;
// the limits have their own table.
Expectation expectedOf(const Computation& run, const JunctionState& s)
{
    // V is negative under reverse bias, so the subtraction widens the layer: V = −5 with Vd = 0.6
    // gives U = 5.6 V.
    const double U = s.Vd - s.V;
    const double equilibriumBending = s.q * s.Vd * kPixelsPerJoule;
    Expectation e;
    if (run.kind == Kind::Pn) {
        const double W0 = pnTotalWidth(s, s.Vd);
        // The equilibrium widths and pixel sizes belong to both commands. An applied pn run writes
        // them in addition to the values at U.
        e.fields = {{&JunctionState::dn0, pnNSideWidth(s, s.Vd)},
                    {&JunctionState::da0, pnPSideWidth(s, s.Vd)},
                    {&JunctionState::d0, W0},
                    {&JunctionState::d0Px, W0 * kPixelsPerMetre},
                    {&JunctionState::Eb0Px, equilibriumBending}};
        if (run.command == Command::Equilibrium) {
            // The field C is shared by both commands, so it is added in each branch with the width
            // that counts there: W0 here, W for the applied voltage.
            const double C = plateCapacitance(s, W0);
            e.fields.push_back({&JunctionState::C, C});
            e.boxes = {{ResultBox::NSideWidth, pnNSideWidth(s, s.Vd)},
                       {ResultBox::PSideWidth, pnPSideWidth(s, s.Vd)},
                       {ResultBox::Width, W0},
                       {ResultBox::Capacitance, C}};
        } else {
            const double W = pnTotalWidth(s, U);
            const double C = plateCapacitance(s, W);
            // Eb is an energy in joules, while EbPx is the same energy in pixels. At U = 5.6 V,
            // EbPx comes to about 89.7.
            e.fields.insert(e.fields.end(), {{&JunctionState::dn, pnNSideWidth(s, U)},
                                             {&JunctionState::da, pnPSideWidth(s, U)},
                                             {&JunctionState::d, W},
                                             {&JunctionState::C, C},
                                             {&JunctionState::Eb, s.q * U},
                                             {&JunctionState::dPx, W * kPixelsPerMetre},
                                             {&JunctionState::EbPx, s.q * U * kPixelsPerJoule}});
            e.boxes = {{ResultBox::NSideWidth, pnNSideWidth(s, U)},
                       {ResultBox::PSideWidth, pnPSideWidth(s, U)},
                       {ResultBox::Width, W},
                       {ResultBox::Capacitance, C}};
        }
        return e;
    }

    // From here on a single density matters. p-type material reads Na and writes the da fields,
    // n-type reads Nd and writes the dn fields, and the formulas are otherwise the same.
    const bool pType = run.kind == Kind::SchottkyP;
    const double N = pType ? s.Na : s.Nd;
    const Field equilibriumField = pType ? &JunctionState::da0 : &JunctionState::dn0;
    const Field appliedField = pType ? &JunctionState::da : &JunctionState::dn;
    const double W0 = oneSidedWidth(s, s.Vd, N);
    e.fields = {{equilibriumField, W0},
                {&JunctionState::d0Px, W0 * kPixelsPerMetre},
                {&JunctionState::Eb0Px, equilibriumBending}};
    // Starts as the equilibrium width and is replaced only when the voltage counts, so the boxes
    // and C below follow one value in both situations.
    double shownWidth = W0;
    if (voltageChangesNumbers(run)) {
        shownWidth = oneSidedWidth(s, U, N);
        e.fields.insert(e.fields.end(), {{appliedField, shownWidth},
                                         {&JunctionState::Eb, s.q * U},
                                         {&JunctionState::dPx, shownWidth * kPixelsPerMetre},
                                         {&JunctionState::EbPx, s.q * U * kPixelsPerJoule}});
    }
    // Computed after the choice above, so that C matches the width in the boxes: about 37.35 pF at
    // 279.7 nm, or 22.87 pF at 1 V reverse.
    const double C = plateCapacitance(s, shownWidth);
    e.fields.push_back({&JunctionState::C, C});
    if (pType) {
        // The width box repeats the width of the one depleted side, and the absent side is still
        // written, as "0", in its usual place. Each successful run therefore fills four boxes in
        // the same order.
        e.boxes = {{ResultBox::NSideWidth, std::nullopt},
                   {ResultBox::PSideWidth, shownWidth},
                   {ResultBox::Width, shownWidth},
                   {ResultBox::Capacitance, C}};
    } else {
        e.boxes = {{ResultBox::NSideWidth, shownWidth},
                   {ResultBox::PSideWidth, std::nullopt},
                   {ResultBox::Width, shownWidth},
                   {ResultBox::Capacitance, C}};
    }
    return e;
}

std::vector<Field> fieldsWrittenBy(const Computation& run)
{
    std::vector<Field> fields;
    // Only the field list is used, and it depends on the run, not on the state; the presets at 0 V
    // merely give expectedOf valid numbers to work with.
    for (const auto& [field, value] : expectedOf(run, presets(run.kind, 0)).fields) fields.push_back(field);
    return fields;
}

bool contains(const std::vector<Field>& fields, Field f)
{
    // A scan of the short list, for the same reason as in fieldName: members offer equality and
    // nothing more.
    for (Field g : fields)
        if (g == f) return true;
    return false;
}

double scaleOf(ResultBox box)
{
    // Converts an expected SI value to the unit of its box. The same constants undo the conversion
    // in the parallel-plate test, so it is the absolute figures in WorkedExamples that pin the
    // units.
    return box == ResultBox::Capacitance ? kPicofaradsPerFarad : kNanometresPerMetre;
}

std::vector<Computation> allRuns()
{
    // Yields ten runs: two for the pn junction and eight for the Schottky kinds. Equilibrium
    // appears under both relations although its functions take none, which keeps the relation
    // visible in the traces.
    std::vector<Computation> runs = {{Kind::Pn, Command::Equilibrium}, {Kind::Pn, Command::Applied}};
    for (Kind kind : {Kind::SchottkyP, Kind::SchottkyN})
        for (Command command : {Command::Equilibrium, Command::Applied})
            for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow})
                runs.push_back({kind, command, relation});
    return runs;
}

// Parameter sets of each kind beyond the presets: other permittivity, diffusion
// potential, area and densities (for the pn junction, the heavy side swapped).
std::vector<JunctionState> parameterSets(Kind kind)
{
    std::vector<JunctionState> sets;
    // The voltages here and below stay under the Vd of their set, 0.3 against 0.6 V and 0.5
    // against 0.8 V. A set at or above Vd would turn the expected widths into zero or
    // not-a-number.
    for (double V : {0.0, 0.3, -1.0, -5.0}) sets.push_back(presets(kind, V));
    for (double V : {0.0, 0.5, -3.0}) {
        switch (kind) {
            case Kind::Pn:
                sets.push_back(afterPrelude(2, 4, 0.8, 1e18, 1e15, V));
                break;
            case Kind::SchottkyP:
                // In these Schottky sets the other density is not zero, so a width that mixed it
                // in would miss the one-sided formula. The presets, with zero there, could not
                // show that as clearly.
                sets.push_back(afterPrelude(0.5, 13.1, 0.8, 3e17, 5e15, V));
                break;
            case Kind::SchottkyN:
                sets.push_back(afterPrelude(0.5, 13.1, 0.8, 5e15, 3e17, V));
                break;
        }
    }
    return sets;
}

// ---------------------------------------------------------------------------
// Values against the physics.

TEST(JunctionComputations, FieldsAndBoxesFollowTheDepletionApproximation)
{
    // Covers ten runs with seven parameter sets each. Every combination checks the values, the
    // fields left alone, the inputs and the box sequence.
    for (const Computation& run : allRuns()) {
        for (const JunctionState& params : parameterSets(run.kind)) {
            SCOPED_TRACE(describe(run) + ", V = " + std::to_string(params.V) +
                         ", er = " + std::to_string(params.er));
            // The run works on a copy, and params keeps the inputs for the expectation and for the
            // comparison further down.
            JunctionState s = params;
            RecordingIo io;
            runCommand(run, s, io);
            const Expectation expected = expectedOf(run, params);

            std::vector<Field> written;
            for (const auto& [field, value] : expected.fields) {
                EXPECT_TRUE(relativelyNear(s.*field, value, 1e-12)) << fieldName(field);
                written.push_back(field);
            }
            // Compares the remaining fields with the sentinel exactly. This catches a run that
            // also writes a field of the other side or of the other command.
            for (const auto& f : kResultFields) {
                if (!contains(written, f.field)) {
                    EXPECT_EQ(s.*f.field, kUntouched) << f.name;
                }
            }
            // Area, densities and voltage are inputs and must come out unchanged to the last bit.
            EXPECT_EQ(s.S, params.S);
            EXPECT_EQ(s.Nd, params.Nd);
            EXPECT_EQ(s.Na, params.Na);
            EXPECT_EQ(s.V, params.V);

            std::vector<std::string> boxesInOrder;
            for (const auto& b : expected.boxes) {
                // Rebuilds the event shapes from the expectation, so the comparison at the end
                // covers order and completeness and also rules out domain errors, which would
                // appear as extra entries.
                boxesInOrder.push_back(boxName(b.box) + (b.value ? ":#" : ":0"));
                if (b.value) {
                    // The value is parsed from the displayed text, so the text must carry enough
                    // digits to meet a relative tolerance of 1e-12.
                    EXPECT_TRUE(relativelyNear(io.shown(b.box), *b.value * scaleOf(b.box), 1e-12))
                        << boxName(b.box);
                }
            }
            EXPECT_EQ(io.events, boxesInOrder);
        }
    }
}

// C = ε0 εr S / d for the width that the boxes show, whatever the device kind,
// command and voltage.
TEST(JunctionComputations, CapacitanceIsAParallelPlateOverTheShownWidth)
{
    for (const Computation& run : allRuns()) {
        for (const JunctionState& params : parameterSets(run.kind)) {
            SCOPED_TRACE(describe(run) + ", V = " + std::to_string(params.V));
            JunctionState s = params;
            RecordingIo io;
            runCommand(run, s, io);
            // Both factors come from the boxes and not from the state, so the product ties
            // together what the user sees. For the pn preset it is 885.087 nm × 11.8055 pF, about
            // 1.0449e-17 F·m, which equals ε0 εr S at any voltage.
            const double shownWidth = io.shown(ResultBox::Width) / kNanometresPerMetre;
            const double shownCapacitance = io.shown(ResultBox::Capacitance) / kPicofaradsPerFarad;
            EXPECT_TRUE(relativelyNear(shownCapacitance * shownWidth, s.e0 * s.er * s.S, 1e-13));
        }
    }
}

// Charge neutrality: the p side holds as much acceptor charge as the n side
// holds donor charge.
TEST(JunctionComputations, PnSideWidthsBalanceTheCharge)
{
    for (Command command : {Command::Equilibrium, Command::Applied}) {
        for (const JunctionState& params : parameterSets(Kind::Pn)) {
            SCOPED_TRACE(describe({Kind::Pn, command}) + ", V = " + std::to_string(params.V));
            JunctionState s = params;
            RecordingIo io;
            runCommand({Kind::Pn, command}, s, io);
            // In the preset, 0.884 nm × 1e24 on the p side and 884.2 nm × 1e21 on the n side both
            // give about 8.84e14 charges per m². The equilibrium widths are checked for both
            // commands, since an applied run writes them as well.
            EXPECT_TRUE(relativelyNear(s.da0 * s.Na, s.dn0 * s.Nd, 1e-13));
            // A tolerance of 1e-15 leaves room for a few rounding steps only, so the total has to
            // be practically the sum of the two sides.
            EXPECT_TRUE(relativelyNear(s.d0, s.dn0 + s.da0, 1e-15));
            // After an equilibrium run da, dn and d still hold the sentinel, so checking their
            // balance would fail.
            if (command == Command::Applied) {
                EXPECT_TRUE(relativelyNear(s.da * s.Na, s.dn * s.Nd, 1e-13));
                EXPECT_TRUE(relativelyNear(s.d, s.dn + s.da, 1e-15));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The worked examples with the example parameters.

struct Example {
    // Each row names either a box or a field. The one not in use is left empty or null, and a null
    // field must not be read, so a row without a box needs a real member.
    const char* name;
    Computation run;
    double V;                      // signed: negative under reverse bias
    std::optional<ResultBox> box;  // the box shown, or none for a field
    Field field;                   // used when box is none
    double about;                  // the figure as usually quoted, to its digits
    double relativeTolerance;      // about one unit in the last quoted digit
};

// Holds the computations against absolute figures, independent of the formulas above: an error
// shared by expectedOf and the computations, or a wrong unit factor, would show here.
TEST(JunctionComputations, WorkedExamples)
{
    using S = JunctionState;
    const Computation pnEq{Kind::Pn, Command::Equilibrium};
    const Computation pnAp{Kind::Pn, Command::Applied};
    // The rows at 5 V reverse come in pairs. Equilibrium still gives 11.8055 pF and 885.087 nm,
    // while applied gives 3.8643 pF and 885.087 × sqrt(5.6 / 0.6), about 2704 nm.
    const Example examples[] = {
        {"pn n side", pnEq, 0, ResultBox::NSideWidth, nullptr, 884, 1e-3},
        {"pn p side", pnEq, 0, ResultBox::PSideWidth, nullptr, 0.88, 1e-2},
        {"pn total", pnEq, 0, ResultBox::Width, nullptr, 885.087, 1e-6},
        {"pn capacitance", pnEq, 0, ResultBox::Capacitance, nullptr, 11.8055, 1e-5},
        {"pn d0Px", pnEq, 0, std::nullopt, &S::d0Px, 62.0, 1e-3},
        {"pn Eb0Px", pnEq, 0, std::nullopt, &S::Eb0Px, 9.61, 1e-3},
        {"pn applied n side", pnAp, 0, ResultBox::NSideWidth, nullptr, 884, 1e-3},
        {"pn applied total", pnAp, 0, ResultBox::Width, nullptr, 885.087, 1e-6},
        {"pn applied capacitance", pnAp, 0, ResultBox::Capacitance, nullptr, 11.8055, 1e-5},
        {"pn 5 V reverse, applied capacitance", pnAp, -5, ResultBox::Capacitance, nullptr, 3.8643, 1e-4},
        {"pn 5 V reverse, equilibrium capacitance", pnEq, -5, ResultBox::Capacitance, nullptr, 11.8055, 1e-5},
        {"pn 5 V reverse, equilibrium total", pnEq, -5, ResultBox::Width, nullptr, 885.087, 1e-6},
        {"pn 5 V reverse, applied total", pnAp, -5, ResultBox::Width, nullptr, 885.087 * std::sqrt(5.6 / 0.6),
         1e-6},
    };
    std::vector<Example> all(std::begin(examples), std::end(examples));

    // Both Schottky kinds give the same numbers with their presets.
    for (Kind kind : {Kind::SchottkyP, Kind::SchottkyN}) {
        const ResultBox widthBox = kind == Kind::SchottkyP ? ResultBox::PSideWidth : ResultBox::NSideWidth;
        // The relation under which the applied numbers depend on V; it has to match
        // voltageChangesNumbers, since the other relation would show 280 nm at 1 V reverse as
        // well.
        const Relation follows = kind == Kind::SchottkyP ? Relation::MetalBelow : Relation::MetalAbove;
        for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow}) {
            const Computation eq{kind, Command::Equilibrium, relation};
            all.push_back({"Schottky width", eq, 0, widthBox, nullptr, 280, 2e-3});
            all.push_back({"Schottky total", eq, 0, ResultBox::Width, nullptr, 280, 2e-3});
            all.push_back({"Schottky capacitance", eq, 0, ResultBox::Capacitance, nullptr, 37.351, 2e-5});
            all.push_back({"Schottky d0Px", eq, 0, std::nullopt, &S::d0Px, 19.6, 3e-3});
            all.push_back({"Schottky Eb0Px", eq, 0, std::nullopt, &S::Eb0Px, 9.61, 1e-3});
        }
        const Computation ap{kind, Command::Applied, follows};
        all.push_back({"Schottky 0 V capacitance", ap, 0, ResultBox::Capacitance, nullptr, 37.351, 2e-5});
        // At 1 V reverse U is 1.6 V, so the width grows by sqrt(1.6 / 0.6), about 1.633, from
        // 279.7 to about 457 nm, and the capacitance falls by the same factor to 22.873 pF.
        all.push_back({"Schottky 1 V reverse width", ap, -1, widthBox, nullptr, 457, 2e-3});
        all.push_back(
            {"Schottky 1 V reverse capacitance", ap, -1, ResultBox::Capacitance, nullptr, 22.873, 3e-5});
        all.push_back({"Schottky 1 V reverse dPx", ap, -1, std::nullopt, &S::dPx, 32.0, 2e-3});
        all.push_back({"Schottky 1 V reverse EbPx", ap, -1, std::nullopt, &S::EbPx, 25.6, 2e-3});
        // At 0.3 V forward U is halved, so the width shrinks by sqrt(0.5) to about 198 nm, the
        // capacitance rises to 52.822 pF, and the bending is half of 9.61 px.
        all.push_back({"Schottky 0.3 V forward width", ap, 0.3, widthBox, nullptr, 198, 3e-3});
        all.push_back(
            {"Schottky 0.3 V forward capacitance", ap, 0.3, ResultBox::Capacitance, nullptr, 52.822, 2e-5});
        all.push_back({"Schottky 0.3 V forward dPx", ap, 0.3, std::nullopt, &S::dPx, 13.8, 4e-3});
        all.push_back({"Schottky 0.3 V forward EbPx", ap, 0.3, std::nullopt, &S::EbPx, 4.81, 1e-3});
    }

    for (const Example& ex : all) {
        SCOPED_TRACE(std::string(ex.name) + " (" + describe(ex.run) + ", V = " + std::to_string(ex.V) + ")");
        JunctionState s = presets(ex.run.kind, ex.V);
        RecordingIo io;
        runCommand(ex.run, s, io);
        // A box row is checked through the displayed text and its unit, a field row through the
        // raw member of the state.
        const double value = ex.box ? io.shown(*ex.box) : s.*ex.field;
        EXPECT_TRUE(relativelyNear(value, ex.about, ex.relativeTolerance));
    }
}

// ---------------------------------------------------------------------------
// What the numbers do not depend on.

std::pair<std::map<ResultBox, std::string>, JunctionState> outcome(const Computation& run, JunctionState s)
{
    // Takes the state by value, so callers can pass the same parameters again. It returns the last
    // text of each box and the final state but not the events; a Failure would pass through to the
    // calling test.
    RecordingIo io;
    runCommand(run, s, io);
    return {io.texts, s};
}

void expectSameFields(const JunctionState& a, const JunctionState& b, const std::vector<Field>& fields)
{
    // Compares with exact equality, not a tolerance, because the claims tested with it are that an
    // input does not enter the arithmetic at all. Fields outside the given list may differ.
    for (const auto& f : kResultFields) {
        if (contains(fields, f.field)) {
            EXPECT_EQ(a.*f.field, b.*f.field) << f.name;
        }
    }
}

// A Schottky diode on p-type material has no donors in its depletion layer, on
// n-type no acceptors: the other density, even zero or negative, changes nothing.
TEST(JunctionComputations, SchottkyNumbersIgnoreTheOtherDensity)
{
    for (const Computation& run : allRuns()) {
        if (run.kind == Kind::Pn) continue;
        // Points at the density that the diode lacks: donors for p-type, acceptors for n-type.
        const Field other = run.kind == Kind::SchottkyP ? &JunctionState::Nd : &JunctionState::Na;
        for (double V : {0.0, -1.0, 0.3}) {
            const auto reference = outcome(run, presets(run.kind, V));
            // Densities in m⁻³. The reference already has zero there, the large values would swamp
            // a sum with the real doping of 1e22, and the negative one would upset a root that
            // used it.
            for (double density : {0.0, 1e21, 1e30, -3e22}) {
                SCOPED_TRACE(describe(run) + ", V = " + std::to_string(V) +
                             ", other density = " + std::to_string(density));
                JunctionState changed = presets(run.kind, V);
                changed.*other = density;
                const auto result = outcome(run, changed);
                // Compares the texts as strings, so even a change in the last displayed digit
                // counts.
                EXPECT_EQ(result.first, reference.first);
                expectSameFields(result.second, reference.second, fieldsWrittenBy(run));
            }
        }
    }
}

// Under the relation whose numbers ignore the voltage, "電圧印加" shows the
// equilibrium numbers at any voltage, beyond the diffusion potential too; under
// the other relation and for the pn junction it does so at 0 V.
TEST(JunctionComputations, AppliedShowsEquilibriumNumbersWhereTheVoltageDoesNotEnter)
{
    struct Case {
        Kind kind;
        Relation relation;
        std::vector<double> voltages;
    };
    // The first two rows are the relations that ignore the voltage, so they include V = 0.6,
    // exactly Vd, and V = 2, where a run that used Vd − V would fail or give not-a-number. The
    // other rows hold only at 0 V.
    const Case cases[] = {
        {Kind::SchottkyP, Relation::MetalAbove, {0, -5, -1, 0.3, 0.6, 2}},
        {Kind::SchottkyN, Relation::MetalBelow, {0, -5, -1, 0.3, 0.6, 2}},
        {Kind::SchottkyP, Relation::MetalBelow, {0}},
        {Kind::SchottkyN, Relation::MetalAbove, {0}},
        {Kind::Pn, Relation::MetalAbove, {0}},
    };
    for (const Case& c : cases) {
        const Computation equilibrium{c.kind, Command::Equilibrium, c.relation};
        const Computation applied{c.kind, Command::Applied, c.relation};
        // One equilibrium run at 0 V serves as the reference for all voltages of the row.
        const auto reference = outcome(equilibrium, presets(c.kind, 0));
        for (double V : c.voltages) {
            SCOPED_TRACE(describe(applied) + ", V = " + std::to_string(V));
            const auto result = outcome(applied, presets(c.kind, V));
            // The match must be exact. For the pn junction, the limit cases show domain errors
            // named "pow" for applied widths and "sqrt" for equilibrium ones, so both routes have
            // to round to the same text at 0 V.
            EXPECT_EQ(result.first, reference.first);
            // Limited to the fields of the equilibrium run, because an applied run that follows
            // the voltage also writes fields such as dPx, which still hold the sentinel in the
            // reference.
            expectSameFields(result.second, reference.second, fieldsWrittenBy(equilibrium));
        }
    }
}

// The drawing code sets the pixel fields of a Schottky diode after blanking the
// panel, so the number steps must leave them alone.
TEST(JunctionComputations, SchottkyNumberStepsLeaveThePixelFields)
{
    // Eb is an energy and not a pixel size, but the pixel step writes it too, so it belongs in
    // this list.
    const Field pixelFields[] = {&JunctionState::d0Px, &JunctionState::Eb0Px, &JunctionState::Eb,
                                 &JunctionState::dPx, &JunctionState::EbPx};
    for (const Computation& run : allRuns()) {
        if (run.kind == Kind::Pn) continue;
        SCOPED_TRACE(describe(run));
        JunctionState s = presets(run.kind, -1);
        RecordingIo io;
        const bool applied = run.command == Command::Applied;
        // Calls the number steps directly, since runCommand would go on to the pixel step and fill
        // the very fields under test.
        if (run.kind == Kind::SchottkyP) {
            if (applied)
                schottkyApplied(s, io, Device::SchottkyP, run.relation);
            else
                schottkyEquilibrium(s, io, Device::SchottkyP);
        } else {
            if (applied)
                schottkyApplied(s, io, Device::SchottkyN, run.relation);
            else
                schottkyEquilibrium(s, io, Device::SchottkyN);
        }
        // Four events mean the four boxes and no domain error; the check also proves that the step
        // really ran and did not leave the fields alone by doing nothing.
        EXPECT_EQ(io.events.size(), 4u);
        for (Field f : pixelFields) EXPECT_EQ(s.*f, kUntouched);
    }
}

// ---------------------------------------------------------------------------
// At the limits: which boxes are written and which domain errors reported, in
// order; which failure ends the computation; which fields keep their values.

struct LimitCase {
    // One row changes the presets at 0 V and states the complete outcome. Result fields that are
    // normally written and appear in neither kept nor notANumber must end up finite.
    const char* name;
    Computation run;
    void (*change)(JunctionState&);
    std::vector<std::string> events;
    // Empty means that the run finishes. A domain error alone does not end it, so rows with events
    // such as "sqrt" can still have no failure here.
    std::optional<FailureKind> failure;
    std::vector<Field> kept;        // fields the run writes normally but not here
    std::vector<Field> notANumber;  // fields that end up holding not-a-number
};

// The helpers from here on each set up one fault on top of valid presets, so the outcome can be
// traced to that fault.
void noDonors(JunctionState& s)
{
    s.Nd = 0;
}
void noAcceptors(JunctionState& s)
{
    s.Na = 0;
}
// With both densities zero, numerator and denominator vanish together, which is why the pn row
// expects InvalidOperation and not DivideByZero.
void noDopants(JunctionState& s)
{
    s.Nd = 0;
    s.Na = 0;
}
void noDiffusionPotential(JunctionState& s)
{
    s.Vd = 0;
}
// Puts a negative number under the equilibrium root, and at 0 V under the applied root too, so
// both kinds of width become not-a-number.
void negativeDiffusionPotential(JunctionState& s)
{
    s.Vd = -0.6;
}
void forwardAtDiffusionPotential(JunctionState& s)
{
    // Copies Vd instead of repeating 0.6, so Vd − V is exactly zero and not a small rounding
    // remainder.
    s.V = s.Vd;
}
void forwardBeyondDiffusionPotential(JunctionState& s)
{
    // With Vd = 0.6 this makes the junction voltage −0.4 V: the applied root has no real value,
    // while the equilibrium numbers stay valid.
    s.V = 1;
}
void noPermittivity(JunctionState& s)
{
    // Separates two ways to get the capacitance. A Schottky run divides zero by a zero width and
    // fails with InvalidOperation, whereas a pn run shows "0", which a division by its zero width
    // could not give.
    s.er = 0;
}
// Two faults at once, to show which operation comes first.
void noAreaNoDiffusionPotential(JunctionState& s)
{
    // If the area were multiplied in before the division, this would be zero by zero and
    // InvalidOperation. The rows expect DivideByZero, so the non-zero permittivity meets the zero
    // width first.
    s.S = 0;
    s.Vd = 0;
}
void noAcceptorsAtDiffusionPotential(JunctionState& s)
{
    // The applied width alone would be zero by zero, the equilibrium width a non-zero value by
    // zero. Expecting DivideByZero therefore proves that the equilibrium width is computed first.
    s.Na = 0;
    s.V = s.Vd;
}
void noDonorsAtDiffusionPotential(JunctionState& s)
{
    s.Nd = 0;
    s.V = s.Vd;
}

TEST(JunctionComputations, LimitsOfTheArithmetic)
{
    using S = JunctionState;
    const Computation pnEq{Kind::Pn, Command::Equilibrium};
    const Computation pnAp{Kind::Pn, Command::Applied};
    const Computation pEq{Kind::SchottkyP, Command::Equilibrium, Relation::MetalAbove};
    // Ignoring and Following say whether the applied voltage enters the numbers under the chosen
    // relation, in line with voltageChangesNumbers.
    const Computation pApIgnoring{Kind::SchottkyP, Command::Applied, Relation::MetalAbove};
    const Computation pApFollowing{Kind::SchottkyP, Command::Applied, Relation::MetalBelow};
    const Computation nEq{Kind::SchottkyN, Command::Equilibrium, Relation::MetalBelow};
    const Computation nApIgnoring{Kind::SchottkyN, Command::Applied, Relation::MetalBelow};
    const Computation nApFollowing{Kind::SchottkyN, Command::Applied, Relation::MetalAbove};
    const std::vector<Field> pnEqFields = fieldsWrittenBy(pnEq);
    const std::vector<Field> pnApFields = fieldsWrittenBy(pnAp);
    // A failure in a Schottky number step leaves these pixel fields unwritten; the longer list
    // below is for applied runs that follow the voltage.
    const std::vector<Field> pixels = {&S::d0Px, &S::Eb0Px};
    const std::vector<Field> appliedPixels = {&S::d0Px, &S::Eb0Px, &S::Eb, &S::dPx, &S::EbPx};
    // Joins two field lists. The first is taken by value, so the shared lists stay as they are.
    const auto with = [](std::vector<Field> a, const std::vector<Field>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Used where a run writes a single field before it fails: with no acceptors, the n side is
    // stored as zero and then the p side divides by zero.
    const auto allBut = [](const std::vector<Field>& all, Field except) {
        std::vector<Field> rest;
        for (Field f : all)
            if (f != except) rest.push_back(f);
        return rest;
    };
    const std::vector<std::string> zeroWidths = {"n-width:0", "p-width:0", "width:0"};
    const std::vector<std::string> allNumbers = {"n-width:#", "p-width:#", "width:#", "capacitance:#"};
    constexpr auto divide = FailureKind::DivideByZero;
    constexpr auto invalid = FailureKind::InvalidOperation;
    constexpr std::optional<FailureKind> none;

    // Read a row by following the order of operations. For pn applied at V = Vd, the zero widths
    // reach dn, da, d and their boxes, then the capacitance divides by zero, so C, the equilibrium
    // widths and the pixel fields are kept. For a Schottky run both widths come before the first
    // box, hence two "sqrt" events in front of "n-width:0". A bending with a negative voltage
    // stays finite, so Eb and the bending in pixels never appear under notANumber.
    const LimitCase cases[] = {
        // pn junction.
        {"no donors", pnEq, noDonors, {}, divide, pnEqFields, {}},
        {"no donors", pnAp, noDonors, {}, divide, pnApFields, {}},
        {"no acceptors: n side empty, p side divides",
         pnEq,
         noAcceptors,
         {"n-width:0"},
         divide,
         allBut(pnEqFields, &S::dn0),
         {}},
        {"no acceptors: n side empty, p side divides",
         pnAp,
         noAcceptors,
         {"n-width:0"},
         divide,
         allBut(pnApFields, &S::dn),
         {}},
        {"no dopants: zero by zero", pnEq, noDopants, {}, invalid, pnEqFields, {}},
        {"no diffusion potential", pnEq, noDiffusionPotential, zeroWidths, divide, with({&S::C}, pixels), {}},
        {"no diffusion potential",
         pnAp,
         noDiffusionPotential,
         zeroWidths,
         divide,
         with({&S::C, &S::dn0, &S::da0, &S::d0}, appliedPixels),
         {}},
        {"V = Vd leaves the equilibrium capacitance finite",
         pnEq,
         forwardAtDiffusionPotential,
         allNumbers,
         none,
         {},
         {}},
        {"V = Vd: pow of zero, then the capacitance divides",
         pnAp,
         forwardAtDiffusionPotential,
         zeroWidths,
         divide,
         with({&S::C, &S::dn0, &S::da0, &S::d0}, appliedPixels),
         {}},
        {"V > Vd leaves the equilibrium numbers alone",
         pnEq,
         forwardBeyondDiffusionPotential,
         allNumbers,
         none,
         {},
         {}},
        {"V > Vd: three pow domain errors",
         pnAp,
         forwardBeyondDiffusionPotential,
         {"pow", "n-width:NAN", "pow", "p-width:NAN", "width:NAN", "pow", "capacitance:NAN"},
         none,
         {},
         {&S::dn, &S::da, &S::d, &S::C, &S::dPx}},
        {"negative Vd: three sqrt domain errors",
         pnEq,
         negativeDiffusionPotential,
         {"sqrt", "n-width:NAN", "sqrt", "p-width:NAN", "width:NAN", "sqrt", "capacitance:NAN"},
         none,
         {},
         {&S::dn0, &S::da0, &S::d0, &S::C, &S::d0Px}},
        {"negative Vd: three pow, then two sqrt domain errors",
         pnAp,
         negativeDiffusionPotential,
         {"pow", "n-width:NAN", "pow", "p-width:NAN", "width:NAN", "pow", "capacitance:NAN", "sqrt", "sqrt"},
         none,
         {},
         {&S::dn, &S::da, &S::d, &S::C, &S::dn0, &S::da0, &S::d0, &S::d0Px, &S::dPx}},
        {"no permittivity: zero widths and zero capacitance",
         pnEq,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0", "capacitance:0"},
         none,
         {},
         {}},
        {"no permittivity: zero widths and zero capacitance",
         pnAp,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0", "capacitance:0"},
         none,
         {},
         {}},

        // Schottky diode on p-type semiconductor.
        {"no acceptors", pEq, noAcceptors, {}, divide, with({&S::da0, &S::C}, pixels), {}},
        {"no acceptors",
         pApFollowing,
         noAcceptors,
         {},
         divide,
         with({&S::da0, &S::da, &S::C}, appliedPixels),
         {}},
        {"no acceptors, V = Vd: the equilibrium width divides first",
         pApFollowing,
         noAcceptorsAtDiffusionPotential,
         {},
         divide,
         with({&S::da0, &S::da, &S::C}, appliedPixels),
         {}},
        {"zero area and width: the width divides before the area enters",
         pEq,
         noAreaNoDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, pixels),
         {}},
        {"no diffusion potential",
         pEq,
         noDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, pixels),
         {}},
        {"no diffusion potential",
         pApIgnoring,
         noDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, pixels),
         {}},
        {"no diffusion potential",
         pApFollowing,
         noDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, appliedPixels),
         {}},
        {"V = Vd: zero width, the capacitance divides",
         pApFollowing,
         forwardAtDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, appliedPixels),
         {}},
        {"V > Vd: sqrt domain error for the width",
         pApFollowing,
         forwardBeyondDiffusionPotential,
         {"sqrt", "n-width:0", "p-width:NAN", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::da, &S::C, &S::dPx}},
        {"V > Vd is ignored",
         pApIgnoring,
         forwardBeyondDiffusionPotential,
         {"n-width:0", "p-width:#", "width:#", "capacitance:#"},
         none,
         {},
         {}},
        {"negative Vd: sqrt domain error",
         pEq,
         negativeDiffusionPotential,
         {"sqrt", "n-width:0", "p-width:NAN", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::da0, &S::C, &S::d0Px}},
        {"negative Vd: two sqrt domain errors",
         pApFollowing,
         negativeDiffusionPotential,
         {"sqrt", "sqrt", "n-width:0", "p-width:NAN", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::da0, &S::da, &S::C, &S::d0Px, &S::dPx}},
        {"no permittivity: zero by zero",
         pEq,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0"},
         invalid,
         with({&S::C}, pixels),
         {}},
        {"no permittivity: zero by zero",
         pApFollowing,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0"},
         invalid,
         with({&S::C}, appliedPixels),
         {}},

        // Schottky diode on n-type semiconductor.
        {"no donors", nEq, noDonors, {}, divide, with({&S::dn0, &S::C}, pixels), {}},
        {"no donors", nApFollowing, noDonors, {}, divide, with({&S::dn0, &S::dn, &S::C}, appliedPixels), {}},
        {"no donors, V = Vd: the equilibrium width divides first",
         nApFollowing,
         noDonorsAtDiffusionPotential,
         {},
         divide,
         with({&S::dn0, &S::dn, &S::C}, appliedPixels),
         {}},
        {"zero area and width: the width divides before the area enters",
         nApFollowing,
         noAreaNoDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, appliedPixels),
         {}},
        {"no diffusion potential",
         nEq,
         noDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, pixels),
         {}},
        {"no diffusion potential",
         nApIgnoring,
         noDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, pixels),
         {}},
        {"V = Vd: zero width, the capacitance divides",
         nApFollowing,
         forwardAtDiffusionPotential,
         {"n-width:0", "p-width:0", "width:0"},
         divide,
         with({&S::C}, appliedPixels),
         {}},
        {"V > Vd: sqrt domain error for the width",
         nApFollowing,
         forwardBeyondDiffusionPotential,
         {"sqrt", "n-width:NAN", "p-width:0", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::dn, &S::C, &S::dPx}},
        {"V > Vd is ignored",
         nApIgnoring,
         forwardBeyondDiffusionPotential,
         {"n-width:#", "p-width:0", "width:#", "capacitance:#"},
         none,
         {},
         {}},
        {"negative Vd: sqrt domain error",
         nEq,
         negativeDiffusionPotential,
         {"sqrt", "n-width:NAN", "p-width:0", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::dn0, &S::C, &S::d0Px}},
        {"negative Vd: two sqrt domain errors",
         nApFollowing,
         negativeDiffusionPotential,
         {"sqrt", "sqrt", "n-width:NAN", "p-width:0", "width:NAN", "capacitance:NAN"},
         none,
         {},
         {&S::dn0, &S::dn, &S::C, &S::d0Px, &S::dPx}},
        {"no permittivity: zero by zero",
         nEq,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0"},
         invalid,
         with({&S::C}, pixels),
         {}},
        {"no permittivity: zero by zero",
         nApFollowing,
         noPermittivity,
         {"n-width:0", "p-width:0", "width:0"},
         invalid,
         with({&S::C}, appliedPixels),
         {}},
    };

    for (const LimitCase& c : cases) {
        SCOPED_TRACE(describe(c.run) + ": " + c.name);
        JunctionState s = presets(c.run.kind, 0);
        // Applied before the snapshot, so the fault itself is not mistaken for a change made by
        // the run. The result fields still hold the sentinel at this point.
        c.change(s);
        const JunctionState before = s;
        RecordingIo io;
        std::optional<FailureKind> failure;
        // Only Failure is an expected ending. Any other exception leaves the loop and fails the
        // test.
        try {
            runCommand(c.run, s, io);
        } catch (const Failure& f) {
            failure = f.kind();
        }
        // The events recorded before a throw are still in io, so the boxes filled ahead of a
        // failure are checked as well.
        EXPECT_EQ(io.events, c.events);
        EXPECT_EQ(failure, c.failure);

        const std::vector<Field> written = fieldsWrittenBy(c.run);
        for (const auto& f : kResultFields) {
            // Kept fields are tested first and include those the run never writes. Each must equal
            // its value from before the run, which shows that a failing step stored nothing.
            if (!contains(written, f.field) || contains(c.kept, f.field)) {
                EXPECT_EQ(s.*f.field, before.*f.field) << f.name << " should keep its value";
            } else if (contains(c.notANumber, f.field)) {
                EXPECT_TRUE(std::isnan(s.*f.field)) << f.name << " = " << s.*f.field;
            } else {
                // Being finite is not enough, since the sentinel is finite too; the second
                // condition proves that the field was written. A result of zero passes.
                EXPECT_TRUE(std::isfinite(s.*f.field) && s.*f.field != kUntouched)
                    << f.name << " should be written, holds " << s.*f.field;
            }
        }
    }
}

}  // namespace
}  // namespace physics
