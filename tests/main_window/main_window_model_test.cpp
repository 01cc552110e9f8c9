// The main window's model without a toolkit: what each handler writes, draws and
// asks of the view, the state of the menu and radio buttons it leaves, and where
// a failure stops it.

#include "main_window/main_window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/panel_sequences.h"
#include "support/recording_canvas.h"
#include "texts/catalogue.h"

namespace main_window {
namespace {

using diagram::testing::Call;
using diagram::testing::kBlankPanel;
using diagram::testing::kLegend;
using diagram::testing::RecordingCanvas;
using numbers::FailureKind;
namespace rec = diagram::testing::rec;

constexpr const char* kMinus = "（－）";
constexpr const char* kPlus = "（＋）";

bool startsWith(const std::vector<Call>& calls, const std::vector<Call>& head)
{
    return calls.size() >= head.size() && std::equal(head.begin(), head.end(), calls.begin());
}
bool endsWith(const std::vector<Call>& calls, const std::vector<Call>& tail)
{
    return calls.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), calls.rbegin());
}

// A view that records what the handlers ask of it, with the box texts at the
// moment of each domain error (the desktop shows them behind the box).
class RecordingView : public MainWindowRequests {
public:
    std::vector<std::string> domainErrors;
    std::vector<std::string> boxesAtDomainError;  // the result boxes at each request
    std::vector<numbers::Failure> failures;
    int helpShown = 0;
    int versionShown = 0;
    int characteristicsShown = 0;
    const MainWindowModel* model = nullptr;

    void showDomainError(std::string_view name) override
    {
        domainErrors.emplace_back(name);
        boxesAtDomainError.push_back(model->boxText(Box::NSideWidth));
    }
    void showFailureReport(const numbers::Failure& failure) override { failures.push_back(failure); }
    void showHelpWindow() override { ++helpShown; }
    void showVersionWindow() override { ++versionShown; }
    void showCharacteristicsWindow() override { ++characteristicsShown; }
};

// A model as the window creates it: start has run.
struct Window {
    RecordingView view;
    RecordingCanvas canvas;
    MainWindowModel model{view, canvas};

    Window()
    {
        view.model = &model;
        model.start();
    }
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> all;
        for (int i = 0; i < kBoxCount; ++i) all.push_back(model.boxText(static_cast<Box>(i)));
        return all;
    }
    void choose(Device device, Relation relation = Relation::MetalAbove, Bias bias = Bias::Forward)
    {
        if (bias == Bias::Reverse) model.checkRadioButton(RadioButton::ReverseBias);
        if (device == Device::Pn) model.choosePn();
        if (device == Device::SchottkyP) model.chooseSchottkyP();
        if (device == Device::SchottkyN) model.chooseSchottkyN();
        if (relation == Relation::MetalBelow) model.checkRadioButton(RadioButton::MetalBelow);
        canvas.calls.clear();
    }
    std::string failureMessage(std::size_t i = 0) const
    {
        return texts::failureMessage(texts::japaneseCatalogue(), view.failures.at(i));
    }
};

TEST(MainWindowModel, StartsWithZerosForwardBiasNoDeviceAndTheRelationsDisabled)
{
    Window w;
    EXPECT_EQ(w.boxes(), std::vector<std::string>(10, "0"));
    EXPECT_EQ(w.model.bias(), Bias::Forward);
    EXPECT_EQ(w.model.device(), std::nullopt);
    for (MenuItem item : {MenuItem::SchottkyMenu, MenuItem::Pn, MenuItem::SchottkyP, MenuItem::SchottkyN})
        EXPECT_FALSE(w.model.isChecked(item));
    EXPECT_EQ(w.model.radioButton(RadioButton::ForwardBias), (RadioButtonState{true, true}));
    EXPECT_EQ(w.model.radioButton(RadioButton::ReverseBias), (RadioButtonState{false, true}));
    EXPECT_EQ(w.model.radioButton(RadioButton::MetalAbove), (RadioButtonState{false, false}));
    EXPECT_EQ(w.model.radioButton(RadioButton::MetalBelow), (RadioButtonState{false, false}));
    EXPECT_TRUE(w.canvas.calls.empty());  // start's forwardBiasChecked draws nothing yet
}

TEST(MainWindowModel, DeviceMenuWritesPresetsSetsTheMarksAndDrawsTheSchematic)
{
    struct Case {
        void (MainWindowModel::*handler)();
        std::vector<std::string> presets;
        bool n2, n3, n4, n5, relationsEnabled;
    };
    const Case cases[] = {
        {&MainWindowModel::choosePn,
         {"0.1", "11.8", "0.6", "1E15", "1E18", "0"},
         false,
         true,
         false,
         false,
         false},
        {&MainWindowModel::chooseSchottkyP,
         {"0.1", "11.8", "0.6", "0", "1E16", "0"},
         true,
         false,
         true,
         false,
         true},
        {&MainWindowModel::chooseSchottkyN,
         {"0.1", "11.8", "0.6", "1E16", "0", "0"},
         true,
         false,
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        Window w;
        w.model.setBoxText(Box::Area, "typed");
        w.model.setBoxText(Box::Width, "kept");
        (w.model.*c.handler)();
        const std::vector<std::string> boxes = w.boxes();
        EXPECT_EQ(std::vector<std::string>(boxes.begin(), boxes.begin() + 6), c.presets);
        EXPECT_EQ(boxes[8], "kept");  // result boxes untouched
        EXPECT_EQ(w.model.isChecked(MenuItem::SchottkyMenu), c.n2);
        EXPECT_EQ(w.model.isChecked(MenuItem::Pn), c.n3);
        EXPECT_EQ(w.model.isChecked(MenuItem::SchottkyP), c.n4);
        EXPECT_EQ(w.model.isChecked(MenuItem::SchottkyN), c.n5);
        EXPECT_EQ(w.model.radioButton(RadioButton::MetalAbove).enabled, c.relationsEnabled);
        EXPECT_EQ(w.model.radioButton(RadioButton::MetalBelow).enabled, c.relationsEnabled);
        EXPECT_TRUE(startsWith(w.canvas.calls, kBlankPanel));
        EXPECT_TRUE(endsWith(w.canvas.calls, kLegend));
        EXPECT_NE(std::find(w.canvas.calls.begin(), w.canvas.calls.end(), rec::pen(diagram::colour::red)),
                  w.canvas.calls.end());
    }
}

TEST(MainWindowModel, ChoosingASchottkyDiodeChecksMetalAboveAgainAndThePnJunctionKeepsTheRelation)
{
    Window w;
    w.model.chooseSchottkyP();
    EXPECT_EQ(w.model.relation(), Relation::MetalAbove);
    w.model.checkRadioButton(RadioButton::MetalBelow);
    EXPECT_EQ(w.model.relation(), Relation::MetalBelow);

    w.model.choosePn();  // disabled, still checked
    EXPECT_EQ(w.model.radioButton(RadioButton::MetalBelow), (RadioButtonState{true, false}));
    w.canvas.calls.clear();
    w.model.checkRadioButton(RadioButton::MetalAbove);  // a disabled button does not take a click
    EXPECT_EQ(w.model.relation(), Relation::MetalBelow);
    EXPECT_TRUE(w.canvas.calls.empty());

    w.model.chooseSchottkyP();  // φm>φs checked again, running its handler on the way
    EXPECT_EQ(w.model.radioButton(RadioButton::MetalAbove), (RadioButtonState{true, true}));
    EXPECT_EQ(w.model.radioButton(RadioButton::MetalBelow), (RadioButtonState{false, true}));
    EXPECT_EQ(std::count(w.canvas.calls.begin(), w.canvas.calls.end(), kBlankPanel.back()), 2);
}

TEST(MainWindowModel, CheckingTheCheckedRadioButtonRunsNothing)
{
    Window w;
    w.model.choosePn();
    w.canvas.calls.clear();
    w.model.checkRadioButton(RadioButton::ForwardBias);
    EXPECT_TRUE(w.canvas.calls.empty());
}

struct CommandCase {
    const char* name;
    Device device;
    Relation relation;
    bool applied;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class EveryCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(EveryCommand, WritesTheFourResultBoxesThenDrawsFromABlankPanelAndEndsWithTheLegend)
{
    const CommandCase& c = GetParam();
    Window w;
    w.choose(c.device, c.relation);
    for (Box box : {Box::NSideWidth, Box::PSideWidth, Box::Width, Box::Capacitance})
        w.model.setBoxText(box, "old");
    c.applied ? w.model.applyVoltage() : w.model.showEquilibrium();

    for (Box box : {Box::NSideWidth, Box::PSideWidth, Box::Width, Box::Capacitance})
        EXPECT_NE(w.model.boxText(box), "old");
    EXPECT_TRUE(w.view.domainErrors.empty());
    EXPECT_TRUE(w.view.failures.empty());
    EXPECT_TRUE(startsWith(w.canvas.calls, kBlankPanel));
    EXPECT_TRUE(endsWith(w.canvas.calls, kLegend));
    EXPECT_GT(w.model.junction().d0Px, 0);  // the pixel step ran
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommand,
    ::testing::Values(CommandCase{"PnEquilibrium", Device::Pn, Relation::MetalAbove, false},
                      CommandCase{"PnApplied", Device::Pn, Relation::MetalAbove, true},
                      CommandCase{"PAboveEquilibrium", Device::SchottkyP, Relation::MetalAbove, false},
                      CommandCase{"PBelowEquilibrium", Device::SchottkyP, Relation::MetalBelow, false},
                      CommandCase{"PAboveApplied", Device::SchottkyP, Relation::MetalAbove, true},
                      CommandCase{"PBelowApplied", Device::SchottkyP, Relation::MetalBelow, true},
                      CommandCase{"NAboveEquilibrium", Device::SchottkyN, Relation::MetalAbove, false},
                      CommandCase{"NBelowEquilibrium", Device::SchottkyN, Relation::MetalBelow, false},
                      CommandCase{"NAboveApplied", Device::SchottkyN, Relation::MetalAbove, true},
                      CommandCase{"NBelowApplied", Device::SchottkyN, Relation::MetalBelow, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Commands, WithoutADeviceKindRunThePreludeAndDrawOnlyTheLegend)
{
    for (auto command : {&MainWindowModel::showEquilibrium, &MainWindowModel::applyVoltage}) {
        Window w;
        w.model.setBoxText(Box::AcceptorDensity, "1E18");
        (w.model.*command)();
        EXPECT_EQ(w.canvas.calls, kLegend);
        EXPECT_EQ(w.boxes()[6], "0");
        EXPECT_DOUBLE_EQ(w.model.junction().Na, 1e24);  // the prelude ran

        Window bad;
        bad.model.setBoxText(Box::DiffusionPotential, "abc");
        (bad.model.*command)();
        EXPECT_TRUE(bad.canvas.calls.empty());
        ASSERT_EQ(bad.view.failures.size(), 1u);
        EXPECT_EQ(bad.failureMessage(), "'abc' は浮動小数点数ではありません");
    }
}

TEST(Commands, AConversionErrorEndsTheCommandBeforeAnyBoxOrDrawing)
{
    Window w;
    w.choose(Device::Pn);
    w.model.setBoxText(Box::DonorDensity, "x");
    w.model.applyVoltage();
    ASSERT_EQ(w.view.failures.size(), 1u);
    EXPECT_EQ(w.view.failures[0].kind(), FailureKind::Conversion);
    EXPECT_EQ(w.failureMessage(), "'x' は浮動小数点数ではありません");
    EXPECT_EQ(w.boxes()[6], "0");
    EXPECT_TRUE(w.canvas.calls.empty());
    EXPECT_DOUBLE_EQ(w.model.junction().Vd, 0.6);  // boxes before the failing one are stored
    EXPECT_DOUBLE_EQ(w.model.junction().Nd, 0);
}

TEST(Commands, ADivisionByZeroInTheComputationLeavesThePanelAndSkipsTheLegend)
{
    Window w;
    w.choose(Device::Pn);
    w.model.setBoxText(Box::DonorDensity, "0");  // Nd = 0
    w.model.showEquilibrium();
    ASSERT_EQ(w.view.failures.size(), 1u);
    EXPECT_EQ(w.view.failures[0].kind(), FailureKind::DivideByZero);
    EXPECT_EQ(w.failureMessage(), "0 による浮動小数点数除算");
    EXPECT_EQ(w.boxes()[6], "0");
    EXPECT_TRUE(w.canvas.calls.empty());
}

TEST(Commands, DomainErrorsComeInOrderWithTheBoxesWrittenSoFarThenTheFailureStopsTheDiagram)
{
    Window w;
    w.choose(Device::Pn);
    w.model.setBoxText(Box::Voltage, "1");  // forward voltage above the diffusion potential
    w.model.applyVoltage();
    EXPECT_EQ(w.view.domainErrors, (std::vector<std::string>{"pow", "pow", "pow"}));
    // The first comes before any box is written, the second after the n-side width box shows NAN.
    EXPECT_EQ(w.view.boxesAtDomainError, (std::vector<std::string>{"0", "NAN", "NAN"}));
    EXPECT_EQ(texts::domainErrorMessage(texts::japaneseCatalogue(), w.view.domainErrors[0]),
              "pow: DOMAIN error");
    ASSERT_EQ(w.view.failures.size(), 1u);
    EXPECT_EQ(w.view.failures[0].kind(), FailureKind::InvalidOperation);
    EXPECT_EQ(w.boxes()[6], "NAN");
    EXPECT_TRUE(startsWith(w.canvas.calls, kBlankPanel));
    EXPECT_FALSE(endsWith(w.canvas.calls, kLegend));
    EXPECT_EQ(w.canvas.calls.back(), rec::move(450, 350));  // the blue run never drew a line
}

TEST(Commands, ReverseBiasNegatesTheEnteredVoltage)
{
    Window w;
    w.choose(Device::Pn, Relation::MetalAbove, Bias::Reverse);
    w.model.setBoxText(Box::Voltage, "5");
    w.model.applyVoltage();
    EXPECT_DOUBLE_EQ(w.model.junction().V, -5);
}

TEST(BiasButtons, DrawOnlyTheLabelsOfTheNewBiasInBlack)
{
    struct Case {
        std::optional<Device> device;
        const char* forwardLeft;  // nullptr: nothing drawn
        const char* forwardRight;
    };
    const Case cases[] = {
        {std::nullopt, nullptr, nullptr},
        {Device::Pn, kMinus, kPlus},
        {Device::SchottkyP, kMinus, kPlus},
        {Device::SchottkyN, kPlus, kMinus},
    };
    for (const Case& c : cases) {
        for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow}) {
            SCOPED_TRACE(::testing::Message() << "device " << (c.device ? static_cast<int>(*c.device) : -1)
                                              << " relation " << static_cast<int>(relation));
            Window w;
            if (c.device) w.choose(*c.device, relation);
            w.model.checkRadioButton(RadioButton::ReverseBias);
            if (!c.forwardLeft) {
                EXPECT_TRUE(w.canvas.calls.empty());
                continue;
            }
            EXPECT_EQ(w.canvas.calls, (std::vector<Call>{rec::font(diagram::colour::black),
                                                         rec::text(320, 300, c.forwardRight),
                                                         rec::text(710, 300, c.forwardLeft)}));
            w.canvas.calls.clear();
            w.model.checkRadioButton(RadioButton::ForwardBias);
            EXPECT_EQ(w.canvas.calls, (std::vector<Call>{rec::font(diagram::colour::black),
                                                         rec::text(320, 300, c.forwardLeft),
                                                         rec::text(710, 300, c.forwardRight)}));
        }
    }
}

TEST(WorkFunctionButtons, RedrawTheSchottkySchematicOfTheirRelationAndWriteNoBox)
{
    for (Device device : {Device::SchottkyP, Device::SchottkyN}) {
        for (Relation relation : {Relation::MetalBelow, Relation::MetalAbove}) {
            Window w;
            w.choose(device, Relation::MetalAbove);
            if (relation == Relation::MetalAbove) w.model.checkRadioButton(RadioButton::MetalBelow);
            w.canvas.calls.clear();
            const std::vector<std::string> before = w.boxes();
            w.model.checkRadioButton(relation == Relation::MetalAbove ? RadioButton::MetalAbove
                                                                      : RadioButton::MetalBelow);
            EXPECT_TRUE(startsWith(w.canvas.calls, kBlankPanel));
            EXPECT_TRUE(endsWith(w.canvas.calls, kLegend));
            // The upper band edge starts at the interface, higher under φm>φs.
            const int top = device == Device::SchottkyP ? (relation == Relation::MetalAbove ? 205 : 255)
                                                        : (relation == Relation::MetalAbove ? 210 : 265);
            EXPECT_NE(std::find(w.canvas.calls.begin(), w.canvas.calls.end(), rec::move(450, top)),
                      w.canvas.calls.end());
            EXPECT_EQ(w.boxes(), before);
        }
    }
}

TEST(EraseButton, BlanksThePanelDrawsTheLegendAndZeroesEveryBox)
{
    Window w;
    w.choose(Device::Pn);
    w.model.applyVoltage();
    w.canvas.calls.clear();
    w.model.erase();
    std::vector<Call> expected = kBlankPanel;
    expected.insert(expected.end(), kLegend.begin(), kLegend.end());
    EXPECT_EQ(w.canvas.calls, expected);
    EXPECT_EQ(w.boxes(), std::vector<std::string>(10, "0"));
    EXPECT_EQ(w.model.device(), Device::Pn);  // the choice stays
}

TEST(Language, TheModelsCatalogueGivesTheCaptionsItDraws)
{
    struct Shouting : texts::Catalogue {
        std::string_view text(texts::TextId id) const override
        {
            return id == texts::TextId::LegendRed ? "RED"
                   : id == texts::TextId::BandEc  ? "EC"
                                                  : Catalogue::text(id);
        }
    } shouting;
    Window w;
    w.model.setCatalogue(shouting);
    w.model.choosePn();
    EXPECT_NE(std::find(w.canvas.calls.begin(), w.canvas.calls.end(), rec::text(320, 110, "RED")),
              w.canvas.calls.end());
    EXPECT_NE(std::find(w.canvas.calls.begin(), w.canvas.calls.end(), rec::text(340, 350, "EC")),
              w.canvas.calls.end());
    EXPECT_EQ(w.model.captions().legendRed, "RED");
    EXPECT_EQ(w.model.captions().legendBlue, "青い実線は電圧印加状態を表しています。");
}

// The views change the language with setCatalogue: the panel shows the same
// picture with its captions in the new language, and no handler runs again.
TEST(Language, ANewCatalogueRedrawsThePanelAndComputesNothingAgain)
{
    struct Names : texts::Catalogue {
        std::string_view text(texts::TextId id) const override { return texts::nameOf(id); }
    } names;
    const auto drawn = [](const Window& w, const Call& call) {
        return std::find(w.canvas.calls.begin(), w.canvas.calls.end(), call) != w.canvas.calls.end();
    };

    // A diagram with its legend, and one that a failure ended after the domain
    // errors of its square roots (forward bias beyond Vd).
    for (const char* voltage : {"0.3", "5"}) {
        SCOPED_TRACE(voltage);
        Window w;
        w.choose(Device::Pn);
        w.model.setBoxText(Box::Voltage, voltage);
        w.model.applyVoltage();
        w.model.setBoxText(Box::NSideWidth, "typed");  // a command run again would write it
        const std::vector<std::string> boxes = w.boxes();
        const std::size_t domainErrors = w.view.domainErrors.size();
        const std::size_t failures = w.view.failures.size();
        const bool legend = drawn(w, kLegend[1]);
        w.canvas.calls.clear();

        w.model.setCatalogue(names);
        ASSERT_FALSE(w.canvas.calls.empty());
        EXPECT_EQ(w.canvas.calls.front(), rec::clear());
        EXPECT_TRUE(drawn(w, rec::text(320, 300, "PolarityMinus")));
        EXPECT_TRUE(drawn(w, rec::text(340, 350, "BandEc")));
        EXPECT_EQ(drawn(w, rec::text(320, 110, "LegendRed")), legend);
        EXPECT_FALSE(drawn(w, kLegend[1]));  // no Japanese caption
        EXPECT_EQ(w.model.captions().ec, "BandEc");
        EXPECT_EQ(w.view.domainErrors.size(), domainErrors);
        EXPECT_EQ(w.view.failures.size(), failures);
        EXPECT_EQ(w.boxes(), boxes);

        w.canvas.calls.clear();
        w.model.setCatalogue(names);  // the same language: nothing to draw
        EXPECT_TRUE(w.canvas.calls.empty());
        w.model.setCatalogue(texts::japaneseCatalogue());
        EXPECT_TRUE(drawn(w, rec::text(340, 350, "Ｅｃ")));
    }
}

TEST(HelpVersionAndCharacteristics, AskTheViewToShowTheirWindows)
{
    Window w;
    w.model.showHelp();
    w.model.showVersion();
    w.model.showVersion();
    w.model.showCharacteristics();
    EXPECT_EQ(w.view.helpShown, 1);
    EXPECT_EQ(w.view.versionShown, 2);
    EXPECT_EQ(w.view.characteristicsShown, 1);
    EXPECT_TRUE(w.canvas.calls.empty());
}

}  // namespace
}  // namespace main_window
