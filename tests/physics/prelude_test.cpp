#include "physics/prelude.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "numbers/failure.h"
#include "physics/presets.h"
#include "texts/catalogue.h"

namespace physics {

using numbers::Failure;
using numbers::FailureKind;
namespace {

// A state whose every field holds the same recognisable value, so that a field
// the prelude did not write stands out.
JunctionState stateFilledWith(double value)
{
    JunctionState s;
    for (double* field : {&s.S,  &s.e0, &s.er,   &s.Vd,    &s.Nd, &s.Na,  &s.d,   &s.C,  &s.q,   &s.V,
                          &s.dn, &s.da, &s.d0Px, &s.Eb0Px, &s.Eb, &s.dn0, &s.da0, &s.d0, &s.dPx, &s.EbPx}) {
        *field = value;
    }
    return s;
}

// The six fields that the boxes feed, in the order of the boxes.
std::array<double, 6> boxFields(const JunctionState& s)
{
    return {s.S, s.er, s.Vd, s.Nd, s.Na, s.V};
}

std::optional<FailureKind> failureOfPrelude(JunctionState& state, const ParameterTexts& texts,
                                            bool reverseBias = false)
{
    try {
        runPrelude(state, texts, reverseBias, ".");
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

constexpr double kUntouched = 7.25;

TEST(Prelude, StoresThePnPresetsInSiUnits)
{
    JunctionState state = stateFilledWith(kUntouched);
    runPrelude(state, pnPresets("."), false, ".");
    EXPECT_EQ(state.S, 1e-7);
    EXPECT_EQ(state.er, 11.8);
    EXPECT_EQ(state.Vd, 0.6);
    EXPECT_EQ(state.Nd, 1e21);
    EXPECT_EQ(state.Na, 1e24);
    EXPECT_EQ(state.V, 0.0);
    EXPECT_EQ(state.e0, 8.855e-12);
    EXPECT_EQ(state.q, 1.60219e-19);
    // The prelude writes nothing but its eight fields.
    for (const double other : {state.d, state.C, state.dn, state.da, state.d0Px, state.Eb0Px, state.Eb,
                               state.dn0, state.da0, state.d0, state.dPx, state.EbPx}) {
        EXPECT_EQ(other, kUntouched);
    }
}

TEST(Prelude, ReverseBiasNegatesTheTypedVoltage)
{
    const auto voltage = [](const std::string& typed, bool reverseBias) {
        JunctionState state;
        ParameterTexts texts = pnPresets(".");
        texts[5] = typed;
        runPrelude(state, texts, reverseBias, ".");
        return state.V;
    };
    EXPECT_EQ(voltage("2", true), -2.0);
    EXPECT_EQ(voltage("-2", true), 2.0);
    EXPECT_EQ(voltage("-2", false), -2.0);
    EXPECT_EQ(voltage("0.3", false), 0.3);
}

TEST(Prelude, TakesNumbersWithoutPhysicalSense)
{
    JunctionState state;
    runPrelude(state, {"-1", "0", "-0.6", "-1E15", "0", "1E300"}, false, ".");
    EXPECT_EQ(boxFields(state), (std::array<double, 6>{-1e-6, 0.0, -0.6, -1e21, 0.0, 1e300}));
}

TEST(Prelude, ReadsTheUsersDecimalSeparator)
{
    JunctionState state;
    runPrelude(state, pnPresets(","), false, ",");
    EXPECT_EQ(state.er, 11.8);
    EXPECT_EQ(state.Vd, 0.6);
    EXPECT_EQ(failureOfPrelude(state, pnPresets(",")), FailureKind::Conversion);  // "0,1" with "."
}

// A box that fails ends the prelude there: the boxes before it are stored as
// typed (no unit conversion, no bias sign), it and the rest keep their values.
TEST(Prelude, FailingBoxLeavesEarlierBoxesAsTypedAndTheRestUnchanged)
{
    const ParameterTexts typed = {"0.5", "12", "0.7", "2E15", "3E17", "1.5"};
    const std::array<double, 6> typedValues = {0.5, 12, 0.7, 2e15, 3e17, 1.5};
    for (const char* badText : {"abc", "", "1E309"}) {
        for (size_t failing = 0; failing < typed.size(); ++failing) {
            SCOPED_TRACE("box " + std::to_string(failing + 1) + " holds '" + badText + "'");
            ParameterTexts texts = typed;
            texts[failing] = badText;
            JunctionState state = stateFilledWith(kUntouched);

            const auto failure = failureOfPrelude(state, texts, /*reverseBias=*/true);
            EXPECT_EQ(failure,
                      std::string(badText) == "1E309" ? FailureKind::Overflow : FailureKind::Conversion);

            const std::array<double, 6> fields = boxFields(state);
            for (size_t box = 0; box < fields.size(); ++box) {
                EXPECT_EQ(fields[box], box < failing ? typedValues[box] : kUntouched) << "box " << box + 1;
            }
            EXPECT_EQ(state.e0, kUntouched);
            EXPECT_EQ(state.q, kUntouched);
        }
    }
}

TEST(Prelude, ConversionErrorNamesTheFailingBoxText)
{
    JunctionState state;
    try {
        runPrelude(state, {"0.1", "11.8", "abc", "1E15", "1E18", "0"}, false, ".");
        FAIL() << "the prelude accepted 'abc'";
    } catch (const Failure& failure) {
        EXPECT_EQ(texts::failureMessage(texts::japaneseCatalogue(), failure),
                  "'abc' は浮動小数点数ではありません");
    }
}

// A density that fits a double per cm^3 but not per m^3 stops at its conversion:
// the steps before it are done, the later ones are not.
TEST(Prelude, DensityBeyondTheDoubleRangeInSiUnitsOverflows)
{
    JunctionState donors = stateFilledWith(kUntouched);
    EXPECT_EQ(failureOfPrelude(donors, {"0.1", "11.8", "0.6", "1E303", "1E18", "2"}, true),
              FailureKind::Overflow);
    EXPECT_EQ(donors.V, -2.0);
    EXPECT_EQ(donors.S, 1e-7);
    EXPECT_EQ(donors.Nd, 1e303);
    EXPECT_EQ(donors.Na, 1e18);
    EXPECT_EQ(donors.e0, kUntouched);

    JunctionState acceptors = stateFilledWith(kUntouched);
    EXPECT_EQ(failureOfPrelude(acceptors, {"0.1", "11.8", "0.6", "1E15", "-1E303", "0"}),
              FailureKind::Overflow);
    EXPECT_EQ(acceptors.Nd, 1e21);
    EXPECT_EQ(acceptors.Na, -1e303);
    EXPECT_EQ(acceptors.q, kUntouched);
}

// The characteristics window's reader of the five parameter boxes.
std::array<double, 5> fieldsOf(const Parameters& p)
{
    return {p.S, p.er, p.Vd, p.Nd, p.Na};
}

TEST(ReadParameters, GivesTheValuesTheCommandsStore)
{
    for (const ParameterTexts& texts :
         {pnPresets("."), schottkyNPresets("."),
          ParameterTexts{"0.3", "-4", "1.7E-3", "3.3E15", "7E17", "not read"}}) {
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " + texts[4]);
        const ParameterReading reading = readParameters(texts, ".");
        ASSERT_FALSE(reading.failure);
        ParameterTexts withVoltage = texts;
        withVoltage[5] = "0";
        JunctionState state;
        runPrelude(state, withVoltage, false, ".");
        EXPECT_EQ(fieldsOf(reading.parameters), fieldsOf(state));
    }
    EXPECT_EQ(fieldsOf(readParameters(pnPresets(","), ",").parameters),
              (std::array<double, 5>{1e-7, 11.8, 0.6, 1e21, 1e24}));
}

// Each box is converted and scaled before the next is read: the failure names
// the first box that fails, whatever the boxes after it hold.
TEST(ReadParameters, NamesTheFirstBoxThatFails)
{
    const struct {
        const char* text;
        FailureKind kind;
    } bad[] = {
        {"abc", FailureKind::Conversion}, {"", FailureKind::Conversion}, {"1E309", FailureKind::Overflow}};
    for (const auto& b : bad) {
        for (const Parameter box : kParametersInBoxOrder) {
            const auto at = static_cast<size_t>(box);
            SCOPED_TRACE("box " + std::to_string(at + 1) + " holds '" + b.text + "'");
            ParameterTexts texts = pnPresets(".");
            texts[at] = b.text;
            for (size_t later = at + 1; later < texts.size(); ++later) texts[later] = "x";

            const ParameterReading reading = readParameters(texts, ".");
            ASSERT_TRUE(reading.failure);
            EXPECT_EQ(reading.failure->box, box);
            EXPECT_EQ(reading.failure->kind, b.kind);
        }
    }
}

// A density that fits a double per cm^3 but not per m^3 fails in its own box,
// before a later box that is not a number (the commands, which convert every
// box first, report that later box); an area only gets smaller in m^2.
TEST(ReadParameters, ValueBeyondTheDoubleRangeInSiUnitsFailsInItsBox)
{
    const struct {
        ParameterTexts texts;
        Parameter box;
        FailureKind kind;
    } cases[] = {
        {{"0.1", "11.8", "0.6", "1E303", "x", "0"}, Parameter::DonorDensity, FailureKind::Overflow},
        {{"0.1", "11.8", "0.6", "1E15", "-1E303", "0"}, Parameter::AcceptorDensity, FailureKind::Overflow},
        {{"1E308", "x", "0.6", "1E15", "1E18", "0"}, Parameter::Permittivity, FailureKind::Conversion},
    };
    for (const auto& c : cases) {
        const ParameterReading reading = readParameters(c.texts, ".");
        ASSERT_TRUE(reading.failure);
        EXPECT_EQ(reading.failure->box, c.box);
        EXPECT_EQ(reading.failure->kind, c.kind);
    }
}

TEST(Presets, AreTheNumberTextsOfTheExampleValues)
{
    EXPECT_EQ(pnPresets("."), (ParameterTexts{"0.1", "11.8", "0.6", "1E15", "1E18", "0"}));
    EXPECT_EQ(schottkyPPresets("."), (ParameterTexts{"0.1", "11.8", "0.6", "0", "1E16", "0"}));
    EXPECT_EQ(schottkyNPresets("."), (ParameterTexts{"0.1", "11.8", "0.6", "1E16", "0", "0"}));
    EXPECT_EQ(pnPresets(","), (ParameterTexts{"0,1", "11,8", "0,6", "1E15", "1E18", "0"}));
}

TEST(Presets, ReadBackThroughThePrelude)
{
    JunctionState p;
    runPrelude(p, schottkyPPresets("."), false, ".");
    EXPECT_EQ(boxFields(p), (std::array<double, 6>{1e-7, 11.8, 0.6, 0.0, 1e22, 0.0}));

    JunctionState n;
    runPrelude(n, schottkyNPresets(","), true, ",");
    EXPECT_EQ(boxFields(n), (std::array<double, 6>{1e-7, 11.8, 0.6, 1e22, 0.0, -0.0}));
}

}  // namespace
}  // namespace physics
