// The drawing sequences, call by call, against a recording canvas.
//
// The pixel fields of the examples are computed here from the physics of the
// example diodes (εr 11.8, Vd 0.6 V; pn: Nd 1e15, Na 1e18 cm^-3; Schottky: the
// semiconductor's density 1e16 cm^-3), so the expected coordinates below are
// those that a user sees with the example values.

#include "diagram/drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "numbers/failure.h"
#include "support/panel_sequences.h"
#include "support/recording_canvas.h"

namespace diagram {
namespace {

using numbers::Failure;
using numbers::FailureKind;
using physics::JunctionState;
using physics::Relation;
using testing::Call;
using testing::kBlankPanel;
using testing::kLegend;
using testing::RecordingCanvas;
using Calls = std::vector<Call>;
namespace rec = testing::rec;

// Tests that hold the band diagrams to an exact sequence of canvas calls. Small diode formulas
// turn a voltage into the pixel fields of a JunctionState, a drawing runs with its own canvas and
// caption slots, and the record is compared with call lists joined from literal coordinates. The
// pn diagrams receive a state filled beforehand, while the Schottky diagrams receive one holding
// not-a-number that a callback fills during the drawing, so the moment of that callback is tested
// too. The last groups cover how computed coordinates become integers and what has already been
// drawn when a width cannot be converted.
constexpr const char* kMinus = "（－）";
constexpr const char* kPlus = "（＋）";
// Marks pixel fields that a drawing must not read yet, or must not read at all. Arithmetic carries
// it through to the coordinate, where the conversion raises a Failure, so a wrong read cannot pass
// unnoticed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// --- physics of the example diodes -------------------------------------------

constexpr double kE0 = 8.855e-12;   // F/m
constexpr double kQ = 1.60219e-19;  // C
constexpr double kEr = 11.8;
constexpr double kVd = 0.6;                // V
// Densities are in m^-3 because the formula below is in SI units: 1e15 cm^-3 times 1e6 gives 1e21
// m^-3.
constexpr double kPnNd = 1e21;             // m^-3
constexpr double kPnNa = 1e24;             // m^-3
constexpr double kSchottkyDensity = 1e22;  // m^-3

// Width of a depletion layer of doping N under the barrier voltage Vb:
// d = sqrt(2 e0 er Vb / (q N)).
double depletionWidth(double barrierVoltage, double density)
{
    // The barrier voltage must not be negative, or the root is not-a-number. The forward voltages
    // used here stay at 0.3 V, below the 0.6 V of kVd, so the difference kVd - V remains positive.
    return std::sqrt(2 * kE0 * kEr * barrierVoltage / (kQ * density));
}

// A pn junction depletes both sides; with N = Na Nd / (Na + Nd) the sum of the
// two sides is the width above.
double pnWidth(double barrierVoltage)
{
    // The lighter doping dominates the combined density: 1e24 * 1e21 / 1.001e24 is about 9.99e20.
    // At 0.6 V that gives about 8.85e-7 m, or 61.96 pixels.
    return depletionWidth(barrierVoltage, kPnNa * kPnNd / (kPnNa + kPnNd));
}

double widthPixels(double metres)
{
    // One micrometre becomes 70 pixels. The Schottky width at 0.6 V, about 2.797e-7 m, becomes
    // 19.58 pixels.
    return metres * 1e7 * 7;
}
double bendingPixels(double barrierVoltage)
{
    // One volt bends an edge by about 16.02 pixels, so 0.6 V gives 9.613. The right ends expected
    // for diodes without a barrier are shifted on this same scale.
    return kQ * barrierVoltage * 1e20;
}

// Voltage as the commands store it: negated under reverse bias.
double signedVoltage(Bias bias, double entered)
{
    // Subtracting the signed value from kVd makes reverse bias raise the barrier: 5 V entered in
    // reverse is stored as -5, and 0.6 - (-5) leaves 5.6 V across the layer.
    return bias == Bias::Reverse ? -entered : entered;
}

// Fills all pixel fields at once, since the pn drawings take no pixel step. At zero voltage the
// applied pair equals the equilibrium pair. At -5 V the width grows to about 189.28 and the
// bending to about 89.72 pixels.
JunctionState pnState(double appliedVoltage)
{
    JunctionState s;
    s.q = kQ;
    s.V = appliedVoltage;
    s.d0Px = widthPixels(pnWidth(kVd));
    s.Eb0Px = bendingPixels(kVd);
    s.dPx = widthPixels(pnWidth(kVd - appliedVoltage));
    s.EbPx = bendingPixels(kVd - appliedVoltage);
    return s;
}

// Before the pixel step the pixel fields hold not-a-number, so a drawing that
// read them early would fail.
JunctionState schottkyStateBeforePixels(double appliedVoltage)
{
    JunctionState s;
    s.q = kQ;
    s.V = appliedVoltage;
    // V and q are valid from the start; just these four fields wait for the pixel step.
    s.d0Px = s.Eb0Px = s.dPx = s.EbPx = kNaN;
    return s;
}

// The pixel step of the examples: the equilibrium fields, and the applied-voltage
// fields where the relation's applied diagram uses them. It marks the record.
PixelStep pixelStep(RecordingCanvas& canvas, JunctionState& s, bool appliedFields)
{
    // The closure refers to the caller's canvas and state, so both must outlive the drawing call.
    // The drawing has to read the state after running the step; values taken earlier would still
    // be not-a-number.
    return [&canvas, &s, appliedFields] {
        // The mark lands among the drawing calls, which lets the expected sequences fix where the
        // step runs: after the polarity labels and before the black pen.
        canvas.mark("pixels");
        s.d0Px = widthPixels(depletionWidth(kVd, kSchottkyDensity));
        s.Eb0Px = bendingPixels(kVd);
        // When skipped, dPx and EbPx keep their not-a-number, which turns any use of them by a
        // diagram without a barrier into a failure.
        if (appliedFields) {
            s.dPx = widthPixels(depletionWidth(kVd - s.V, kSchottkyDensity));
            s.EbPx = bendingPixels(kVd - s.V);
        }
    };
}

// --- expected sequences ----------------------------------------------------------

Calls join(std::initializer_list<Calls> parts)
{
    // Keeps the order of the parts and of the calls within each, because the comparisons are
    // sensitive to order.
    Calls all;
    for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Both polarity labels sit at fixed positions at the same height, whatever the device. Only the
// texts change sides.
Calls labels(const char* left, const char* right)
{
    return {rec::text(320, 300, left), rec::text(710, 300, right)};
}

// A move to the first point and a line to each further one.
struct Point {
    int x = 0;
    int y = 0;
};

Calls path(std::initializer_list<Point> points)
{
    Calls calls;
    // The list is empty only for the first point, so a path holds exactly one move, at its start.
    // A drawing that lifts the pen midway, or continues a line where a new move is expected,
    // therefore does not match.
    for (const Point& p : points) calls.push_back(calls.empty() ? rec::move(p.x, p.y) : rec::line(p.x, p.y));
    return calls;
}

// The style call comes before the pen call. The blue edges are expected with a pen call alone, so
// their sequences use rec::pen and not this helper.
Calls penSolid(diagram::Colour colour)
{
    return {rec::style(diagram::PenStyle::Solid), rec::pen(colour)};
}

// The two captions form one block, but its place differs: the pn schematic draws it after the
// lines, the pn diagrams before the edges. The Schottky drawings put their Fermi caption last.
const Calls kPnBandLabels = {rec::text(340, 350, "Ｅｃ"), rec::text(340, 480, "Ｅｖ")};
const Calls kPFermiLabel = {rec::text(330, 360, "Ｅｆ")};
const Calls kNFermiLabel = {rec::text(330, 260, "Ｅｆ")};

// The black pn edges with the example's equilibrium (d0Px ≈ 61.96, Eb0Px ≈ 9.613).
const Calls kPnEquilibriumEdges = join({path({{350, 350}, {450, 350}, {511, 340}, {700, 340}}),
                                        path({{350, 480}, {450, 480}, {511, 470}, {700, 470}})});

// The black Schottky lines with the examples' equilibrium (d0Px ≈ 19.58, Eb0Px ≈ 9.613).
Calls pEquilibriumLines(Relation relation)
{
    // Here the edges bend downwards on the screen, where y grows: 205 + 9.613 = 214.613 gives 214,
    // and 355 + 9.613 gives 364. The bend ends at 450 + 19.58, truncated to 469.
    if (relation == Relation::MetalAbove)
        return join({path({{350, 360}, {450, 360}}), path({{450, 205}, {450, 405}}),
                     path({{450, 205}, {469, 214}, {700, 214}}), path({{450, 355}, {469, 364}, {700, 364}})});
    // With the metal below, the bending is subtracted: 255 - 9.613 = 245.387 gives 245, and 405 -
    // 9.613 gives 395.
    return join({path({{350, 360}, {450, 360}}), path({{450, 255}, {450, 405}}),
                 path({{450, 255}, {469, 245}, {700, 245}}), path({{450, 405}, {469, 395}, {700, 395}})});
}

Calls nEquilibriumLines(Relation relation)
{
    // The same bend as on p-type from other starting heights: 210 + 9.613 gives 219 and 360 +
    // 9.613 gives 369.
    if (relation == Relation::MetalAbove)
        return join({path({{350, 260}, {450, 260}}), path({{450, 210}, {450, 410}}),
                     path({{450, 210}, {469, 219}, {700, 219}}), path({{450, 360}, {469, 369}, {700, 369}})});
    // The level on the metal side and the vertical line are one path of three points here, without
    // a second move, unlike the other three Schottky cases. Splitting it would change the recorded
    // calls even though the picture stayed the same. The bends are 265 - 9.613 = 255.387 and 415 -
    // 9.613 = 405.387.
    return join({path({{350, 260}, {450, 260}, {450, 415}}), path({{450, 265}, {469, 255}, {700, 255}}),
                 path({{450, 415}, {469, 405}, {700, 405}})});
}

// The polarity labels that the bias buttons draw for each device kind.
struct BiasLabels {
    Device kind;
    Bias bias;
    const char* left;
    const char* right;
};
// Reversing the bias swaps the two signs for every kind, and n-type Schottky is the mirror image
// of the other two. The table covers all six pairs of kind and bias and serves both as expected
// values and as the cases of the polarity test.
const BiasLabels kBiasButtonLabels[] = {
    {Device::Pn, Bias::Forward, kMinus, kPlus},        {Device::Pn, Bias::Reverse, kPlus, kMinus},
    {Device::SchottkyP, Bias::Forward, kMinus, kPlus}, {Device::SchottkyP, Bias::Reverse, kPlus, kMinus},
    {Device::SchottkyN, Bias::Forward, kPlus, kMinus}, {Device::SchottkyN, Bias::Reverse, kMinus, kPlus},
};

Calls biasButtonLabels(Device kind, Bias bias)
{
    for (const BiasLabels& b : kBiasButtonLabels)
        if (b.kind == kind && b.bias == bias) return labels(b.left, b.right);
    // Not reached while the table is complete. An empty result would make a comparison fail, since
    // the drawings are expected to carry two labels.
    return {};
}

// What the p- and n-type Schottky drawings differ by besides their numbers.
Calls equilibriumLines(Device device, Relation relation)
{
    // Any device other than SchottkyP is treated as n-type, so callers must not pass Device::Pn.
    return device == Device::SchottkyP ? pEquilibriumLines(relation) : nEquilibriumLines(relation);
}

const Calls& fermiLabel(Device device)
{
    return device == Device::SchottkyP ? kPFermiLabel : kNFermiLabel;
}

// The relation under which a Schottky diode has a barrier, so that its applied
// diagram bends with the applied-voltage state: φm<φs on p-type, φm>φs on n-type.
// Under the other relation the example's pixel step leaves the applied-voltage
// fields not-a-number, so a drawing that read them would fail.
bool bendsWithTheVoltage(Device device, Relation relation)
{
    // Comparing two truth values picks the matching pairs: p-type with MetalBelow gives true ==
    // true, and n-type with MetalAbove gives false == false. The other two pairs differ and yield
    // false.
    return (device == Device::SchottkyP) == (relation == Relation::MetalBelow);
}

// --- the example drawings --------------------------------------------------------

using Draw = std::function<void(RecordingCanvas&, CaptionSlots&)>;

// Captures its arguments by value, so the returned closure can be stored and run later. The
// drawing function takes bias before relation, the reverse of this helper's order.
Draw schottkySchematic(Device device, Relation relation, Bias bias)
{
    return
        [=](RecordingCanvas& c, CaptionSlots& sl) { drawSchottkySchematic(c, sl, device, bias, relation); };
}

// At zero voltage, with the example's pixel step.
Draw schottkyEquilibrium(Device device, Relation relation, Bias bias)
{
    return [=](RecordingCanvas& c, CaptionSlots& sl) {
        // The state is created anew on each run, so a closure that is drawn twice starts with
        // unset pixel fields both times.
        JunctionState s = schottkyStateBeforePixels(0);
        drawSchottkyEquilibrium(c, sl, device, bias, relation, s, pixelStep(c, s, false));
    };
}

// At the entered voltage under that bias, with the example's pixel step.
Draw schottkyApplied(Device device, Relation relation, Bias bias, double entered)
{
    return [=](RecordingCanvas& c, CaptionSlots& sl) {
        // The voltage is fixed before the step is built, because the step reads s.V when it runs
        // to work out the applied width and bending.
        JunctionState s = schottkyStateBeforePixels(signedVoltage(bias, entered));
        // Supplies the applied fields only where the diagram bends with the voltage; this is what
        // lets the tests catch a diagram that reads them under the wrong relation.
        drawSchottkyApplied(c, sl, device, bias, relation, s,
                            pixelStep(c, s, bendsWithTheVoltage(device, relation)));
    };
}

// --- shared steps -----------------------------------------------------------------

TEST(PanelSteps, BlankPanelLeavesWhiteBrushBlackPenAndFontAndOutlinesThePanel)
{
    RecordingCanvas canvas;
    blankPanel(canvas);
    EXPECT_EQ(canvas.calls, kBlankPanel);
}

// Besides the calls, checks that the three texts were drawn from the legend slots themselves, in
// the same red, black, blue order.
TEST(PanelSteps, LegendDrawsThreeLinesInRedBlackBlue)
{
    RecordingCanvas canvas;
    CaptionSlots slots;
    drawLegend(canvas, slots);
    EXPECT_EQ(canvas.calls, kLegend);
    EXPECT_EQ(canvas.textSources,
              (std::vector<const std::string*>{&slots.legendRed, &slots.legendBlack, &slots.legendBlue}));
}

TEST(PanelSteps, PolarityLabelsFollowDeviceKindAndBiasAndSetNoColour)
{
    for (const BiasLabels& b : kBiasButtonLabels) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << static_cast<int>(b.kind) << ", bias " << static_cast<int>(b.bias));
        RecordingCanvas canvas;
        CaptionSlots slots;
        drawPolarityLabels(canvas, slots, b.kind, b.bias);
        EXPECT_EQ(canvas.calls, labels(b.left, b.right));
    }
    // Without a device kind there is nothing to label, so not a single call may be recorded under
    // either bias.
    for (const Bias bias : {Bias::Forward, Bias::Reverse}) {
        RecordingCanvas canvas;
        CaptionSlots slots;
        drawPolarityLabels(canvas, slots, std::nullopt, bias);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

// For pn the bias swaps which slot is drawn on which side and leaves the slot contents alone.
// Comparing addresses tells this apart from rewriting the texts in place, which would put the same
// characters on the canvas.
TEST(PanelSteps, PnLabelSlotsHoldMinusAndPlusWhateverTheBias)
{
    for (const Bias bias : {Bias::Forward, Bias::Reverse}) {
        RecordingCanvas canvas;
        CaptionSlots slots;
        drawPolarityLabels(canvas, slots, Device::Pn, bias);
        EXPECT_EQ(slots.pnMinus, kMinus);
        EXPECT_EQ(slots.pnPlus, kPlus);
        const std::string* leftSlot = bias == Bias::Forward ? &slots.pnMinus : &slots.pnPlus;
        const std::string* rightSlot = bias == Bias::Forward ? &slots.pnPlus : &slots.pnMinus;
        EXPECT_EQ(canvas.textSources, (std::vector<const std::string*>{leftSlot, rightSlot}));
    }
}

// --- every drawing: labels and caption slots ---------------------------------------------

struct Drawing {
    std::string name;
    // Selects the expected polarity labels, so it must match the device that the closure draws.
    Device kind;
    // Draws with the example values of its device kind at zero voltage.
    std::function<void(RecordingCanvas&, CaptionSlots&, Bias)> draw;
};

std::vector<Drawing> allDrawings()
{
    // Three pn drawings plus three for each of the four pairs of Schottky device and relation make
    // fifteen entries.
    std::vector<Drawing> all = {
        {"pn schematic", Device::Pn,
         [](RecordingCanvas& c, CaptionSlots& sl, Bias b) { drawPnSchematic(c, sl, b); }},
        {"pn equilibrium", Device::Pn,
         [](RecordingCanvas& c, CaptionSlots& sl, Bias b) { drawPnEquilibrium(c, sl, b, pnState(0)); }},
        {"pn applied", Device::Pn,
         [](RecordingCanvas& c, CaptionSlots& sl, Bias b) { drawPnApplied(c, sl, b, pnState(0)); }},
    };
    for (const Device d : {Device::SchottkyP, Device::SchottkyN}) {
        for (const Relation r : {Relation::MetalAbove, Relation::MetalBelow}) {
            const std::string side = d == Device::SchottkyP ? "p" : "n";
            const std::string relation = r == Relation::MetalAbove ? " φm>φs" : " φm<φs";
            all.push_back(
                {side + " schematic" + relation, d, [d, r](RecordingCanvas& c, CaptionSlots& sl, Bias b) {
                     schottkySchematic(d, r, b)(c, sl);
                 }});
            all.push_back(
                {side + " equilibrium" + relation, d, [d, r](RecordingCanvas& c, CaptionSlots& sl, Bias b) {
                     schottkyEquilibrium(d, r, b)(c, sl);
                 }});
            all.push_back(
                {side + " applied" + relation, d, [d, r](RecordingCanvas& c, CaptionSlots& sl, Bias b) {
                     // Zero volts keeps the barrier at kVd under both biases, so the bias changes
                     // nothing but the labels.
                     schottkyApplied(d, r, b, 0)(c, sl);
                 }});
        }
    }
    return all;
}

// Every drawing of a device kind carries the labels that its bias buttons draw,
// right after the blanking, whichever handler drew it.
TEST(EveryDrawing, BlanksThenDrawsTheBiasButtonsLabels)
{
    for (const Drawing& d : allDrawings()) {
        for (const Bias bias : {Bias::Forward, Bias::Reverse}) {
            SCOPED_TRACE(::testing::Message()
                         << d.name << (bias == Bias::Forward ? ", forward" : ", reverse"));
            RecordingCanvas canvas;
            CaptionSlots slots;
            d.draw(canvas, slots, bias);
            // Fatal on purpose: the next statement copies the first seven calls, which would run
            // past the end of a shorter record. Five calls blank the panel and two draw the
            // labels.
            ASSERT_GE(canvas.calls.size(), 7u);
            EXPECT_EQ(Calls(canvas.calls.begin(), canvas.calls.begin() + 7),
                      join({kBlankPanel, biasButtonLabels(d.kind, bias)}));
        }
    }
}

// Each caption is drawn from its slot, which holds the drawn text afterwards.
TEST(EveryDrawing, DrawsEachCaptionFromItsSlot)
{
    for (const Drawing& d : allDrawings()) {
        SCOPED_TRACE(d.name);
        RecordingCanvas canvas;
        CaptionSlots slots;
        d.draw(canvas, slots, Bias::Forward);
        const std::vector<const std::string*> slotAddresses = {
            &slots.pnMinus, &slots.pnPlus, &slots.schottkyLeft, &slots.schottkyRight, &slots.ec,
            &slots.ev,      &slots.ef,     &slots.legendRed,    &slots.legendBlack,   &slots.legendBlue};
        // Stops a drawing without any text from passing, as the loop below would then have nothing
        // to check.
        ASSERT_FALSE(canvas.textSources.empty());
        // Walks textSources in step with the text calls. This relies on the canvas recording
        // exactly one source address for each TextOut, in drawing order.
        std::size_t t = 0;
        for (const Call& call : canvas.calls) {
            if (call.op != testing::Op::TextOut) continue;
            const std::string* source = canvas.textSources[t++];
            const bool fromSlot =
                std::find(slotAddresses.begin(), slotAddresses.end(), source) != slotAddresses.end();
            EXPECT_TRUE(fromSlot) << call;
            // The pointer is followed only when it is known to be a slot that is still alive. The
            // address of a temporary string would dangle by now. Because the comparison runs after
            // the whole drawing, a slot overwritten later with another text also fails.
            if (fromSlot) {
                EXPECT_EQ(*source, call.text) << call;
            }
        }
    }
}

// A row of a parameterised test: its name names the test and prints for the row.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    // GoogleTest accepts only letters, digits and underscores here and needs unique names within a
    // suite, which is why the rows spell 0.3 V as 0_3V.
    return info.param.name;
}

// --- schematics --------------------------------------------------------------------------

TEST(Schematics, PnDrawsRedLinesThenTheBandCaptions)
{
    RecordingCanvas canvas;
    CaptionSlots slots;
    drawPnSchematic(canvas, slots, Bias::Forward);
    EXPECT_EQ(canvas.calls, join({kBlankPanel, labels(kMinus, kPlus), penSolid(diagram::colour::red),
                                  path({{350, 350}, {450, 350}, {550, 300}, {700, 300}}),
                                  path({{350, 480}, {450, 480}, {550, 430}, {700, 430}}), kPnBandLabels}));
}

struct SchottkySchematicRow {
    const char* name;
    Device device;
    Relation relation;
    // Everything between the red pen and the Fermi caption, including the level on the metal side
    // and the vertical line at 450.
    Calls redLines;
};

class SchottkySchematic : public ::testing::TestWithParam<SchottkySchematicRow> {};
// GoogleTest finds this overload through the row's namespace and uses it to print the parameter by
// name instead of as raw bytes.
void PrintTo(const SchottkySchematicRow& row, std::ostream* os)
{
    *os << row.name;
}

// The labels are checked under forward bias only; the test over all drawings covers both
// directions.
TEST_P(SchottkySchematic, DrawsRedLinesThenTheFermiCaption)
{
    const SchottkySchematicRow& row = GetParam();
    RecordingCanvas canvas;
    CaptionSlots slots;
    schottkySchematic(row.device, row.relation, Bias::Forward)(canvas, slots);
    EXPECT_EQ(canvas.calls, join({kBlankPanel, biasButtonLabels(row.device, Bias::Forward),
                                  penSolid(diagram::colour::red), row.redLines, fermiLabel(row.device)}));
}

// One row for each pair of device and relation. All slopes end at 550 because a schematic shows
// the direction of the bend, not a computed width.
INSTANTIATE_TEST_SUITE_P(
    Schematics, SchottkySchematic,
    ::testing::Values(
        SchottkySchematicRow{
            "PType_MetalAbove", Device::SchottkyP, Relation::MetalAbove,
            join({path({{350, 360}, {450, 360}}), path({{450, 205}, {450, 405}}),
                  path({{450, 205}, {550, 245}, {700, 245}}), path({{450, 355}, {550, 385}, {700, 385}})})},
        SchottkySchematicRow{
            "PType_MetalBelow", Device::SchottkyP, Relation::MetalBelow,
            join({path({{350, 360}, {450, 360}}), path({{450, 255}, {450, 405}}),
                  path({{450, 255}, {550, 215}, {700, 215}}), path({{450, 405}, {550, 365}, {700, 365}})})},
        SchottkySchematicRow{
            "NType_MetalAbove", Device::SchottkyN, Relation::MetalAbove,
            join({path({{350, 260}, {450, 260}}), path({{450, 210}, {450, 410}}),
                  path({{450, 210}, {550, 250}, {700, 250}}), path({{450, 360}, {550, 390}, {700, 390}})})},
        SchottkySchematicRow{
            "NType_MetalBelow", Device::SchottkyN, Relation::MetalBelow,
            join({path({{350, 260}, {450, 260}, {450, 415}}), path({{450, 265}, {550, 225}, {700, 225}}),
                  path({{450, 415}, {550, 375}, {700, 375}})})}),
    rowName<SchottkySchematicRow>);

// --- pn junction ---------------------------------------------------------------------------

TEST(PnDiagrams, EquilibriumDrawsCaptionsThenBlackEdgesOverTheComputedSlope)
{
    RecordingCanvas canvas;
    CaptionSlots slots;
    drawPnEquilibrium(canvas, slots, Bias::Forward, pnState(0));
    EXPECT_EQ(canvas.calls, join({kBlankPanel, labels(kMinus, kPlus), kPnBandLabels, kPnEquilibriumEdges}));
}

TEST(PnDiagrams, AppliedDrawsBlueEdgesFromTheFootOfTheSlope)
{
    struct Case {
        Bias bias;
        double entered;
        // Where each blue slope ends. The flat part to 700 keeps the height of that point, so the
        // right end needs no field of its own.
        Point upperBend, lowerBend;
    };
    // At 5 V reverse the slope ends at 450 + 189.28, truncated to 639, and at 350 - 89.72,
    // truncated to 260. At 0.3 V forward half the barrier is left: the width shrinks by the square
    // root of 2 to 43.81, giving 493, and the bending halves to 4.807, giving 345.
    const Case cases[] = {
        {Bias::Reverse, 5, {639, 260}, {639, 390}},
        {Bias::Forward, 0.3, {493, 345}, {493, 475}},
        {Bias::Forward, 0, {511, 340}, {511, 470}},  // blue exactly over black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entered << " V");
        RecordingCanvas canvas;
        CaptionSlots slots;
        drawPnApplied(canvas, slots, c.bias, pnState(signedVoltage(c.bias, c.entered)));
        EXPECT_EQ(canvas.calls, join({kBlankPanel,
                                      biasButtonLabels(Device::Pn, c.bias),
                                      kPnBandLabels,
                                      kPnEquilibriumEdges,
                                      {rec::pen(diagram::colour::blue)},
                                      path({{450, 350}, c.upperBend, {700, c.upperBend.y}}),
                                      path({{450, 480}, c.lowerBend, {700, c.lowerBend.y}})}));
    }
}

// --- Schottky diodes on p- and n-type ---------------------------------------------------------

struct SchottkyEquilibriumRow {
    const char* name;
    Device device;
    Relation relation;
};

class SchottkyEquilibrium : public ::testing::TestWithParam<SchottkyEquilibriumRow> {};
void PrintTo(const SchottkyEquilibriumRow& row, std::ostream* os)
{
    *os << row.name;
}

// The position of the mark is the point of this test: a step run before the labels or after the
// first line would move it in the record. The state starts as not-a-number, so leaving the step
// out fails as well.
TEST_P(SchottkyEquilibrium, ComputesPixelsAfterTheLabelsThenDrawsBlack)
{
    const SchottkyEquilibriumRow& row = GetParam();
    RecordingCanvas canvas;
    CaptionSlots slots;
    schottkyEquilibrium(row.device, row.relation, Bias::Forward)(canvas, slots);
    EXPECT_EQ(canvas.calls, join({kBlankPanel,
                                  biasButtonLabels(row.device, Bias::Forward),
                                  {rec::mark("pixels")},
                                  penSolid(diagram::colour::black),
                                  equilibriumLines(row.device, row.relation),
                                  fermiLabel(row.device)}));
}

// The same four pairs as the schematics, now with bends computed from the example's width and
// bending.
INSTANTIATE_TEST_SUITE_P(
    SchottkyDiagrams, SchottkyEquilibrium,
    ::testing::Values(SchottkyEquilibriumRow{"PType_MetalAbove", Device::SchottkyP, Relation::MetalAbove},
                      SchottkyEquilibriumRow{"PType_MetalBelow", Device::SchottkyP, Relation::MetalBelow},
                      SchottkyEquilibriumRow{"NType_MetalAbove", Device::SchottkyN, Relation::MetalAbove},
                      SchottkyEquilibriumRow{"NType_MetalBelow", Device::SchottkyN, Relation::MetalBelow}),
    rowName<SchottkyEquilibriumRow>);

struct SchottkyAppliedRow {
    const char* name;
    Device device;
    Relation relation;
    Bias bias;
    // The magnitude as a user enters it; the sign comes from the bias, so reverse rows hold
    // positive numbers.
    double entered;
    // With a barrier, p-type at 1 V reverse has 1.6 V across the layer: the width 31.98 gives x
    // 481 and the bending 25.635 gives 255 - 25.635, truncated to 229. Without one, p-type at 0.3
    // V forward keeps the bend at (469, 214), and its right end is 214.613 + 4.807 = 219.42,
    // truncated to 219.
    Calls blueEdges;
};

class SchottkyApplied : public ::testing::TestWithParam<SchottkyAppliedRow> {};
void PrintTo(const SchottkyAppliedRow& row, std::ostream* os)
{
    *os << row.name;
}

// Under the relation without a barrier the applied-voltage fields stay
// not-a-number (see bendsWithTheVoltage): the drawing must not read them.
TEST_P(SchottkyApplied, DrawsBlueEdgesOverTheBlackDiagram)
{
    const SchottkyAppliedRow& row = GetParam();
    RecordingCanvas canvas;
    CaptionSlots slots;
    schottkyApplied(row.device, row.relation, row.bias, row.entered)(canvas, slots);
    EXPECT_EQ(canvas.calls, join({kBlankPanel,
                                  biasButtonLabels(row.device, row.bias),
                                  {rec::mark("pixels")},
                                  penSolid(diagram::colour::black),
                                  equilibriumLines(row.device, row.relation),
                                  {rec::pen(diagram::colour::blue)},
                                  row.blueEdges,
                                  fermiLabel(row.device)}));
}

// With a barrier (p-type φm<φs, n-type φm>φs) the blue edges take the bend of the
// applied-voltage state; without one, the equilibrium bend, then a right end
// shifted by q V.
INSTANTIATE_TEST_SUITE_P(
    SchottkyDiagrams, SchottkyApplied,
    ::testing::Values(
        SchottkyAppliedRow{
            "PType_MetalAbove_Forward0_3V", Device::SchottkyP, Relation::MetalAbove, Bias::Forward, 0.3,
            join({path({{450, 205}, {469, 214}, {700, 219}}), path({{450, 355}, {469, 364}, {700, 369}})})},
        SchottkyAppliedRow{
            "PType_MetalAbove_Reverse1V", Device::SchottkyP, Relation::MetalAbove, Bias::Reverse, 1,
            join({path({{450, 205}, {469, 214}, {700, 198}}), path({{450, 355}, {469, 364}, {700, 348}})})},
        SchottkyAppliedRow{
            "PType_MetalBelow_Reverse1V", Device::SchottkyP, Relation::MetalBelow, Bias::Reverse, 1,
            join({path({{450, 255}, {481, 229}, {700, 229}}), path({{450, 405}, {481, 379}, {700, 379}})})},
        SchottkyAppliedRow{
            "PType_MetalBelow_Forward0_3V", Device::SchottkyP, Relation::MetalBelow, Bias::Forward, 0.3,
            join({path({{450, 255}, {463, 250}, {700, 250}}), path({{450, 405}, {463, 400}, {700, 400}})})},
        SchottkyAppliedRow{
            "NType_MetalAbove_Reverse1V", Device::SchottkyN, Relation::MetalAbove, Bias::Reverse, 1,
            join({path({{450, 210}, {481, 235}, {700, 235}}), path({{450, 360}, {481, 385}, {700, 385}})})},
        SchottkyAppliedRow{
            "NType_MetalAbove_Forward0_3V", Device::SchottkyN, Relation::MetalAbove, Bias::Forward, 0.3,
            join({path({{450, 210}, {463, 214}, {700, 214}}), path({{450, 360}, {463, 364}, {700, 364}})})},
        SchottkyAppliedRow{
            "NType_MetalBelow_Forward0_3V", Device::SchottkyN, Relation::MetalBelow, Bias::Forward, 0.3,
            join({path({{450, 265}, {469, 255}, {700, 250}}), path({{450, 415}, {469, 405}, {700, 400}})})},
        SchottkyAppliedRow{
            "NType_MetalBelow_Reverse1V", Device::SchottkyN, Relation::MetalBelow, Bias::Reverse, 1,
            join({path({{450, 265}, {469, 255}, {700, 271}}), path({{450, 415}, {469, 405}, {700, 421}})})}),
    rowName<SchottkyAppliedRow>);

// --- conversion of computed coordinates -------------------------------------------------------

// The sum is formed first and truncated toward zero as a whole, also when negative.
TEST(ComputedCoordinates, TruncateTheWholeSumTowardZero)
{
    struct Case {
        const char* name;
        std::function<void(RecordingCanvas&, CaptionSlots&)> draw;
        // Must differ from the lower edge's bend end, because the test finds the edge by searching
        // for this point.
        Point expectedBendEnd;
        int expectedRightY;
    };
    // Rounding down would turn -3.7 into -4, so each row tells truncation from flooring. The last
    // row also rules out truncating term by term: 264 - 268 would give -4, while 264.75 - 268.45 =
    // -3.7 gives -3.
    const Case cases[] = {
        {"pn width and bending below zero",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = pnState(0);
             s.d0Px = -453.7;  // 450 + d0Px = -3.7
             s.Eb0Px = 353.7;  // 350 - Eb0Px = -3.7
             drawPnEquilibrium(c, sl, Bias::Forward, s);
         },
         {-3, -3},
         -3},
        {"p φm>φs right end: (205 + Eb0Px) + q V 1e20 = -3.7",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             // The applied width and bending stay not-a-number in this row, as the step sets only
             // the equilibrium fields and q. Choosing q is what brings the shifted right end to a
             // negative fraction.
             JunctionState s = schottkyStateBeforePixels(-1);
             drawSchottkyApplied(c, sl, Device::SchottkyP, Bias::Forward, Relation::MetalAbove, s, [&s] {
                 s.d0Px = 10.5;
                 s.Eb0Px = 0.25;    // 205.25
                 s.q = 2.0895e-18;  // q V 1e20 = -208.95
             });
         },
         {460, 205},
         -3},
        {"n φm<φs right end: (265 - Eb0Px) - q V 1e20 = -3.7",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(1);
             drawSchottkyApplied(c, sl, Device::SchottkyN, Bias::Forward, Relation::MetalBelow, s, [&s] {
                 s.d0Px = 10.5;
                 s.Eb0Px = 0.25;    // 264.75
                 s.q = 2.6845e-18;  // q V 1e20 = 268.45
             });
         },
         {460, 264},
         -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        CaptionSlots slots;
        c.draw(canvas, slots);
        // The last edge drawn to the bend end is the upper edge of the last colour.
        const auto bend = std::find(canvas.calls.rbegin(), canvas.calls.rend(),
                                    rec::line(c.expectedBendEnd.x, c.expectedBendEnd.y));
        // Fatal, since the steps after it use the position found. Searching from the back matters
        // for the applied diagrams, where the black edge reaches the same bend end first and then
        // runs to a different right end.
        ASSERT_NE(bend, canvas.calls.rend()) << "no line to the bend end";
        const auto rightEnd = bend.base();  // the call after the one found
        ASSERT_NE(rightEnd, canvas.calls.end());
        EXPECT_EQ(*rightEnd, rec::line(700, c.expectedRightY));
    }
}

TEST(ComputedCoordinates, WrapToTheLow32BitsBelow2To63AndFailFromThere)
{
    // Coordinates are converted through a wider integer and cut to 32 bits: 2^31 + 7 becomes the
    // smallest 32-bit value plus 7, while 2^32 + 9 loses its top bit and becomes 9.
    const double twoTo31 = 2147483648.0;
    {
        RecordingCanvas canvas;
        CaptionSlots slots;
        JunctionState s = pnState(0);
        s.d0Px = twoTo31 + 7 - 450;          // X0 = 2^31 + 7
        s.Eb0Px = -(2 * twoTo31 + 9 - 350);  // Yc0 = 2^32 + 9, Yv0 = 2^32 + 139
        drawPnEquilibrium(canvas, slots, Bias::Forward, s);
        const int x0 = std::numeric_limits<std::int32_t>::min() + 7;
        EXPECT_EQ(canvas.calls, join({kBlankPanel, labels(kMinus, kPlus), kPnBandLabels,
                                      path({{350, 350}, {450, 350}, {x0, 9}, {700, 9}}),
                                      path({{350, 480}, {450, 480}, {x0, 139}, {700, 139}})}));
    }
    // The negative width needs the extra 4096 because -2^63 itself still fits a 64-bit integer.
    // Doubles of that size lie 2048 apart, so a small excess would be rounded away, and adding 450
    // back leaves the sum below the limit.
    for (const double width :
         {std::ldexp(1.0, 63), -std::ldexp(1.0, 63) - 450 - 4096, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(width);
        RecordingCanvas canvas;
        CaptionSlots slots;
        JunctionState s = pnState(0);
        s.d0Px = width;
        try {
            drawPnEquilibrium(canvas, slots, Bias::Forward, s);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.kind(), FailureKind::InvalidOperation);
        }
        // The failure comes before the point is sent, so the last call is the line to the foot of
        // the slope and no half-converted coordinate reaches the canvas.
        EXPECT_EQ(canvas.calls.back(), rec::line(450, 350));
    }
}

// Coordinates beyond the panel reach the canvas as computed: clipping is the
// canvas's job. The example diodes under 100 V reverse bias.
TEST(ComputedCoordinates, PassBeyondThePanelUnclamped)
{
    struct Case {
        const char* name;
        Draw draw;
        // The tail of the record: both blue edges and, for Schottky diodes, the Fermi caption,
        // which must still follow lines that leave the panel.
        Calls lastCalls;
    };
    // At 100 V reverse the pn barrier is 100.6 V: the width 802.24 gives 1252 and 350 - 1611.8
    // gives -1261. The bend end may lie right of 700, as with 703 for the Schottky diodes, and the
    // flat part then runs back to 700 without being reordered or dropped.
    const Case cases[] = {
        {"pn",
         [](RecordingCanvas& c, CaptionSlots& sl) { drawPnApplied(c, sl, Bias::Reverse, pnState(-100)); },
         join({path({{450, 350}, {1252, -1261}, {700, -1261}}),
               path({{450, 480}, {1252, -1131}, {700, -1131}})})},
        {"p φm>φs", schottkyApplied(Device::SchottkyP, Relation::MetalAbove, Bias::Reverse, 100),
         join({path({{450, 205}, {469, 214}, {700, -1387}}), path({{450, 355}, {469, 364}, {700, -1237}}),
               kPFermiLabel})},
        {"p φm<φs", schottkyApplied(Device::SchottkyP, Relation::MetalBelow, Bias::Reverse, 100),
         join({path({{450, 255}, {703, -1356}, {700, -1356}}), path({{450, 405}, {703, -1206}, {700, -1206}}),
               kPFermiLabel})},
        {"n φm>φs", schottkyApplied(Device::SchottkyN, Relation::MetalAbove, Bias::Reverse, 100),
         join({path({{450, 210}, {703, 1821}, {700, 1821}}), path({{450, 360}, {703, 1971}, {700, 1971}}),
               kNFermiLabel})},
        {"n φm<φs", schottkyApplied(Device::SchottkyN, Relation::MetalBelow, Bias::Reverse, 100),
         join({path({{450, 265}, {469, 255}, {700, 1857}}), path({{450, 415}, {469, 405}, {700, 2007}}),
               kNFermiLabel})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        CaptionSlots slots;
        c.draw(canvas, slots);
        // Guards the subtraction from end() below, which would step before the start of a record
        // shorter than the expected tail.
        ASSERT_GE(canvas.calls.size(), c.lastCalls.size());
        EXPECT_EQ(
            Calls(canvas.calls.end() - static_cast<std::ptrdiff_t>(c.lastCalls.size()), canvas.calls.end()),
            c.lastCalls);
    }
}

// --- a not-a-number width ends the drawing at the first point computed from it -----------------

TEST(NotANumberWidth, EndsTheDrawingWithInvalidOperationAtItsFirstPoint)
{
    struct Case {
        const char* name;
        std::function<void(RecordingCanvas&, CaptionSlots&)> draw;
        // The complete record, not a tail, so it also shows that nothing was drawn after the
        // failure.
        Calls drawnBeforeTheFailure;
    };
    // The common beginnings under forward bias. The pn one already includes the band captions, as
    // they come before the edges, whereas the Schottky ones end at the black pen and never reach
    // their caption.
    const Calls pnStart = join({kBlankPanel, labels(kMinus, kPlus), kPnBandLabels});
    const Calls pStart =
        join({kBlankPanel, labels(kMinus, kPlus), {rec::mark("pixels")}, penSolid(diagram::colour::black)});
    const Calls nStart =
        join({kBlankPanel, labels(kPlus, kMinus), {rec::mark("pixels")}, penSolid(diagram::colour::black)});
    // Runs the normal pixel step and then spoils a single width, so all other fields are valid and
    // the failure can only stem from that one. The flag chooses between the equilibrium width and
    // the applied width.
    const auto nanAfterStep = [](RecordingCanvas& c, JunctionState& s, bool appliedFields,
                                 bool nanEquilibrium) {
        return [&c, &s, appliedFields, nanEquilibrium] {
            // The step has to run first, since it would otherwise overwrite the not-a-number. It
            // also records the mark that the expected beginnings contain.
            pixelStep(c, s, appliedFields)();
            (nanEquilibrium ? s.d0Px : s.dPx) = kNaN;
        };
    };
    // A spoiled equilibrium width stops the drawing in the first black slope, even in an applied
    // diagram. A spoiled applied width lets the whole black diagram through and stops after the
    // blue pen and the move to the foot of the first blue edge.
    const Case cases[] = {
        {"pn equilibrium",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = pnState(0);
             s.d0Px = kNaN;
             drawPnEquilibrium(c, sl, Bias::Forward, s);
         },
         join({pnStart, path({{350, 350}, {450, 350}})})},
        {"pn applied, equilibrium width",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = pnState(0);
             s.d0Px = kNaN;
             drawPnApplied(c, sl, Bias::Forward, s);
         },
         join({pnStart, path({{350, 350}, {450, 350}})})},
        {"pn applied, applied width only",
         [](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = pnState(0);
             s.dPx = kNaN;
             drawPnApplied(c, sl, Bias::Forward, s);
         },
         join({pnStart, kPnEquilibriumEdges, {rec::pen(diagram::colour::blue), rec::move(450, 350)}})},
        {"p equilibrium φm>φs",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyEquilibrium(c, sl, Device::SchottkyP, Bias::Forward, Relation::MetalAbove, s,
                                     nanAfterStep(c, s, false, true));
         },
         join({pStart,
               path({{350, 360}, {450, 360}}),
               path({{450, 205}, {450, 405}}),
               {rec::move(450, 205)}})},
        {"p applied φm<φs, equilibrium width",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyApplied(c, sl, Device::SchottkyP, Bias::Forward, Relation::MetalBelow, s,
                                 nanAfterStep(c, s, true, true));
         },
         join({pStart,
               path({{350, 360}, {450, 360}}),
               path({{450, 255}, {450, 405}}),
               {rec::move(450, 255)}})},
        {"p applied φm<φs, applied width only",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyApplied(c, sl, Device::SchottkyP, Bias::Forward, Relation::MetalBelow, s,
                                 nanAfterStep(c, s, true, false));
         },
         join({pStart,
               pEquilibriumLines(Relation::MetalBelow),
               {rec::pen(diagram::colour::blue), rec::move(450, 255)}})},
        {"n equilibrium φm<φs",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyEquilibrium(c, sl, Device::SchottkyN, Bias::Forward, Relation::MetalBelow, s,
                                     nanAfterStep(c, s, false, true));
         },
         join({nStart, path({{350, 260}, {450, 260}, {450, 415}}), {rec::move(450, 265)}})},
        {"n applied φm>φs, equilibrium width",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyApplied(c, sl, Device::SchottkyN, Bias::Forward, Relation::MetalAbove, s,
                                 nanAfterStep(c, s, true, true));
         },
         join({nStart,
               path({{350, 260}, {450, 260}}),
               path({{450, 210}, {450, 410}}),
               {rec::move(450, 210)}})},
        {"n applied φm>φs, applied width only",
         [nanAfterStep](RecordingCanvas& c, CaptionSlots& sl) {
             JunctionState s = schottkyStateBeforePixels(0);
             drawSchottkyApplied(c, sl, Device::SchottkyN, Bias::Forward, Relation::MetalAbove, s,
                                 nanAfterStep(c, s, true, false));
         },
         join({nStart,
               nEquilibriumLines(Relation::MetalAbove),
               {rec::pen(diagram::colour::blue), rec::move(450, 210)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        CaptionSlots slots;
        try {
            c.draw(canvas, slots);
            // Reports a drawing that ran to its end without throwing. The test continues, so the
            // comparison below still shows which calls were made.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.kind(), FailureKind::InvalidOperation);
        }
        // The canvas lives outside the try block, which keeps the calls made before the exception
        // available for this check.
        EXPECT_EQ(canvas.calls, c.drawnBeforeTheFailure);
    }
}

}  // namespace
}  // namespace diagram
