// The handlers' sequences: what each command, bias button, work-function button
// and menu item computes, writes and draws, and where a failure stops it.

#include "rudadivav/command_sequences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../diagram/recording_canvas.h"
#include "junction/failure.h"

namespace rudadivav {
namespace {

using diagram::DeviceKind;
using diagram::testing::Call;
using diagram::testing::Op;
using diagram::testing::RecordingCanvas;
using junction::Failure;
using junction::FailureKind;
using junction::Relation;
using junction::ResultBox;
namespace rec = diagram::testing::rec;

constexpr const char* kMinus = "（－）";
constexpr const char* kPlus = "（＋）";

class RecordingIo : public junction::JunctionIo {
public:
    std::vector<std::pair<ResultBox, std::string>> writes;
    std::vector<std::string> domainErrors;

    void setResultText(ResultBox box, const std::string& text) override { writes.emplace_back(box, text); }
    std::string decimalSeparator() const override { return "."; }
    void reportDomainError(std::string_view name) override { domainErrors.emplace_back(name); }
};

const junction::ParameterTexts kPnPresets{"0.1", "11.8", "0.6", "1E15", "1E18", "0"};
const junction::ParameterTexts kSchottkyPPresets{"0.1", "11.8", "0.6", "0", "1E16", "0"};
const junction::ParameterTexts kSchottkyNPresets{"0.1", "11.8", "0.6", "1E16", "0", "0"};

WindowChoice choose(DeviceKind kind, Relation relation = Relation::MetalAbove, bool reverse = false)
{
    WindowChoice c;
    c.n3 = kind == DeviceKind::Pn;
    c.n4 = kind == DeviceKind::SchottkyP;
    c.n5 = kind == DeviceKind::SchottkyN;
    c.forward = !reverse;
    c.reverse = reverse;
    c.metalAbove = kind != DeviceKind::None && relation == Relation::MetalAbove;
    c.metalBelow = kind != DeviceKind::None && relation == Relation::MetalBelow;
    return c;
}

const std::vector<Call> kLegend{
    rec::font(clRed),   rec::text(320, 110, "赤い実線は概要図を表しています。"),
    rec::font(clBlack), rec::text(320, 125, "黒い実線は熱平衡状態を表しています。"),
    rec::font(clBlue),  rec::text(320, 140, "青い実線は電圧印加状態を表しています。"),
};
const std::vector<Call> kBlank{rec::brush(clWhite), rec::pen(clBlack), rec::font(clBlack),
                               rec::style(psSolid), rec::rect(304, 96, 745, 537)};

bool startsWith(const std::vector<Call>& calls, const std::vector<Call>& head)
{
    return calls.size() >= head.size() && std::equal(head.begin(), head.end(), calls.begin());
}
bool endsWith(const std::vector<Call>& calls, const std::vector<Call>& tail)
{
    return calls.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), calls.rbegin());
}

struct Session {
    junction::JunctionState state;
    RecordingIo io;
    RecordingCanvas canvas;
    diagram::CaptionSlots slots;
    Surfaces out() { return {state, io, canvas, slots}; }
};

using Command = void (*)(const WindowChoice&, const junction::ParameterTexts&, Surfaces);

struct CommandCase {
    const char* name;
    Command command;
    DeviceKind kind;
    Relation relation;
    junction::ParameterTexts texts;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class EveryCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(EveryCommand, WritesTheFourBoxesInOrderThenDrawsFromABlankPanelAndEndsWithTheLegend)
{
    const CommandCase& c = GetParam();
    Session s;
    c.command(choose(c.kind, c.relation), c.texts, s.out());

    ASSERT_EQ(s.io.writes.size(), 4u);
    EXPECT_EQ(s.io.writes[0].first, ResultBox::Edit7);
    EXPECT_EQ(s.io.writes[1].first, ResultBox::Edit8);
    EXPECT_EQ(s.io.writes[2].first, ResultBox::Edit9);
    EXPECT_EQ(s.io.writes[3].first, ResultBox::Edit10);
    EXPECT_TRUE(s.io.domainErrors.empty());
    EXPECT_TRUE(startsWith(s.canvas.calls, kBlank));
    EXPECT_TRUE(endsWith(s.canvas.calls, kLegend));
    EXPECT_GT(s.state.d0Px, 0);  // the pixel step ran
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommand,
    ::testing::Values(
        CommandCase{"PnEquilibrium", runEquilibriumCommand, DeviceKind::Pn, Relation::MetalAbove, kPnPresets},
        CommandCase{"PnApplied", runAppliedCommand, DeviceKind::Pn, Relation::MetalAbove, kPnPresets},
        CommandCase{"PAboveEquilibrium", runEquilibriumCommand, DeviceKind::SchottkyP, Relation::MetalAbove,
                    kSchottkyPPresets},
        CommandCase{"PBelowEquilibrium", runEquilibriumCommand, DeviceKind::SchottkyP, Relation::MetalBelow,
                    kSchottkyPPresets},
        CommandCase{"PAboveApplied", runAppliedCommand, DeviceKind::SchottkyP, Relation::MetalAbove,
                    kSchottkyPPresets},
        CommandCase{"PBelowApplied", runAppliedCommand, DeviceKind::SchottkyP, Relation::MetalBelow,
                    kSchottkyPPresets},
        CommandCase{"NAboveEquilibrium", runEquilibriumCommand, DeviceKind::SchottkyN, Relation::MetalAbove,
                    kSchottkyNPresets},
        CommandCase{"NBelowEquilibrium", runEquilibriumCommand, DeviceKind::SchottkyN, Relation::MetalBelow,
                    kSchottkyNPresets},
        CommandCase{"NAboveApplied", runAppliedCommand, DeviceKind::SchottkyN, Relation::MetalAbove,
                    kSchottkyNPresets},
        CommandCase{"NBelowApplied", runAppliedCommand, DeviceKind::SchottkyN, Relation::MetalBelow,
                    kSchottkyNPresets}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Commands, WithoutADeviceKindRunThePreludeAndDrawOnlyTheLegend)
{
    for (Command command : {Command{runEquilibriumCommand}, Command{runAppliedCommand}}) {
        Session s;
        command(choose(DeviceKind::None), kPnPresets, s.out());
        EXPECT_EQ(s.canvas.calls, kLegend);
        EXPECT_TRUE(s.io.writes.empty());
        EXPECT_DOUBLE_EQ(s.state.Na, 1e24);  // the prelude ran

        Session bad;
        junction::ParameterTexts texts = kPnPresets;
        texts[2] = "abc";
        EXPECT_THROW(command(choose(DeviceKind::None), texts, bad.out()), Failure);
        EXPECT_TRUE(bad.canvas.calls.empty());
    }
}

TEST(Commands, AConversionErrorEndsTheCommandBeforeAnyBoxOrDrawing)
{
    Session s;
    junction::ParameterTexts texts = kPnPresets;
    texts[3] = "x";
    try {
        runAppliedCommand(choose(DeviceKind::Pn), texts, s.out());
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Conversion);
        EXPECT_STREQ(f.what(), "'x' は浮動小数点数ではありません");
    }
    EXPECT_TRUE(s.io.writes.empty());
    EXPECT_TRUE(s.canvas.calls.empty());
    EXPECT_DOUBLE_EQ(s.state.Vd, 0.6);  // boxes before the failing one are stored
    EXPECT_DOUBLE_EQ(s.state.Nd, 0);
}

TEST(Commands, ADivisionByZeroInTheComputationLeavesThePanelAndSkipsTheLegend)
{
    Session s;
    junction::ParameterTexts texts = kPnPresets;
    texts[3] = "0";  // Nd = 0
    try {
        runEquilibriumCommand(choose(DeviceKind::Pn), texts, s.out());
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::DivideByZero);
    }
    EXPECT_TRUE(s.io.writes.empty());
    EXPECT_TRUE(s.canvas.calls.empty());
}

TEST(Commands, ANotANumberWidthStopsTheDiagramAfterItsDomainErrorsAndSkipsTheLegend)
{
    Session s;
    junction::ParameterTexts texts = kPnPresets;
    texts[5] = "1";  // forward voltage above the diffusion potential
    try {
        runAppliedCommand(choose(DeviceKind::Pn), texts, s.out());
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::InvalidOperation);
    }
    EXPECT_EQ(s.io.domainErrors, (std::vector<std::string>{"pow", "pow", "pow"}));
    ASSERT_EQ(s.io.writes.size(), 4u);
    EXPECT_EQ(s.io.writes[0].second, "NAN");
    EXPECT_TRUE(startsWith(s.canvas.calls, kBlank));
    EXPECT_FALSE(endsWith(s.canvas.calls, kLegend));
    EXPECT_EQ(s.canvas.penPos(), (diagram::Point{450, 350}));  // the blue run never started a line
}

TEST(Commands, ReverseBiasNegatesTheEnteredVoltage)
{
    Session s;
    junction::ParameterTexts texts = kPnPresets;
    texts[5] = "5";
    runAppliedCommand(choose(DeviceKind::Pn, Relation::MetalAbove, /*reverse=*/true), texts, s.out());
    EXPECT_DOUBLE_EQ(s.state.V, -5);
}

struct LabelCase {
    DeviceKind kind;
    bool reverse;
    const char* left;  // nullptr: nothing drawn
    const char* right;
};

TEST(BiasButtons, DrawOnlyTheLabelsOfTheNewBiasInBlack)
{
    const LabelCase cases[] = {
        {DeviceKind::None, false, nullptr, nullptr},   {DeviceKind::None, true, nullptr, nullptr},
        {DeviceKind::Pn, false, kMinus, kPlus},        {DeviceKind::Pn, true, kPlus, kMinus},
        {DeviceKind::SchottkyP, false, kMinus, kPlus}, {DeviceKind::SchottkyP, true, kPlus, kMinus},
        {DeviceKind::SchottkyN, false, kPlus, kMinus}, {DeviceKind::SchottkyN, true, kMinus, kPlus},
    };
    for (const LabelCase& c : cases) {
        for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow}) {
            SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " reverse "
                                              << c.reverse << " relation " << static_cast<int>(relation));
            RecordingCanvas canvas;
            diagram::CaptionSlots slots;
            const WindowChoice choice = choose(c.kind, relation, c.reverse);
            if (c.reverse)
                drawReverseBiasLabels(choice, canvas, slots);
            else
                drawForwardBiasLabels(choice, canvas, slots);
            if (!c.left) {
                EXPECT_TRUE(canvas.calls.empty());
                continue;
            }
            EXPECT_EQ(canvas.calls, (std::vector<Call>{rec::font(clBlack), rec::text(320, 300, c.left),
                                                       rec::text(710, 300, c.right)}));
        }
    }
}

TEST(WorkFunctionButtons, RedrawTheSchottkySchematicOfTheirRelationThenTheLegend)
{
    for (DeviceKind kind : {DeviceKind::SchottkyP, DeviceKind::SchottkyN}) {
        for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow}) {
            Session s;
            drawWorkFunctionSchematic(choose(kind, relation), relation, s.canvas, s.slots);
            EXPECT_TRUE(startsWith(s.canvas.calls, kBlank));
            EXPECT_TRUE(endsWith(s.canvas.calls, kLegend));
            // The upper band edge starts at the interface, higher under φm>φs.
            const int top = kind == DeviceKind::SchottkyP ? (relation == Relation::MetalAbove ? 205 : 255)
                                                          : (relation == Relation::MetalAbove ? 210 : 265);
            EXPECT_NE(std::find(s.canvas.calls.begin(), s.canvas.calls.end(), rec::move(450, top)),
                      s.canvas.calls.end());
            EXPECT_TRUE(s.io.writes.empty());
        }
    }
}

TEST(DeviceMenu, DrawsTheSchematicOfTheKindThenTheLegend)
{
    for (DeviceKind kind : {DeviceKind::Pn, DeviceKind::SchottkyP, DeviceKind::SchottkyN}) {
        Session s;
        drawDeviceSchematic(choose(kind), kind, s.canvas, s.slots);
        EXPECT_TRUE(startsWith(s.canvas.calls, kBlank));
        EXPECT_TRUE(endsWith(s.canvas.calls, kLegend));
        EXPECT_NE(std::find(s.canvas.calls.begin(), s.canvas.calls.end(), rec::pen(clRed)),
                  s.canvas.calls.end());
    }
}

TEST(EraseButton, BlanksThePanelAndDrawsTheLegend)
{
    Session s;
    runErase(s.canvas, s.slots);
    std::vector<Call> expected = kBlank;
    expected.insert(expected.end(), kLegend.begin(), kLegend.end());
    EXPECT_EQ(s.canvas.calls, expected);
}

}  // namespace
}  // namespace rudadivav
