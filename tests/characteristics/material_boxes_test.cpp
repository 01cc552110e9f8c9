// The material boxes of the characteristics window: what the doping and the
// material give (against textbook worked examples), what "Use for Vd" would
// write, the breakdown, and every problem of the new boxes as one line of
// status over greyed plots.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "characteristics/characteristics_model.h"
#include "numbers/text_to_number.h"
#include "preset_inputs.h"
#include "support/number_reading.h"
#include "support/recording_canvas.h"

namespace characteristics {
namespace {

using physics::Device;
using physics::Relation;
using physics::SemiconductorId;
using texts::TextId;

int metalIndex(std::string_view symbol)
{
    for (std::size_t i = 0; i < physics::kMetals.size(); ++i)
        if (physics::kMetals[i].symbol == symbol) return static_cast<int>(i);
    return -1;
}

CharacteristicsModel openedWith(Device device, Relation relation, const char* Nd, const char* Na)
{
    Inputs in = fixtures::presetInputs(device, relation);
    in.parameterTexts[3] = Nd;
    in.parameterTexts[4] = Na;
    CharacteristicsModel model;
    model.open(in);
    return model;
}

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Worked examples with their answers, as the books give them (kT/q = 0.0259 V
// in the books; the model's exact kT/q at 300 K is 0.02585 V, so a few mV apart).
TEST(MaterialBoxes, BuiltInVoltageAndRelationAgreeWithWorkedExamples)
{
    const struct {
        const char* source;
        Device device;
        const char* Nd;
        const char* Na;
        const char* ni;     // as the book takes it
        const char* metal;  // a Schottky contact's
        double builtIn;     // the book's answer, V
        Relation relation;  // the one the metal gives
    } cases[] = {
        // D. A. Neamen, Semiconductor Physics and Devices, 3rd ed., Example 7.1:
        // Na = 2e17, Nd = 1e15 cm⁻³, ni = 1.5e10: Vbi = 0.713 V.
        {"Neamen Ex. 7.1", Device::Pn, "1E15", "2E17", "1.5E10", nullptr, 0.713, Relation::MetalAbove},
        // Neamen, Example 9.1: tungsten (φm = 4.55 V) on n-Si, Nd = 1e16:
        // φB0 = 0.54 V, φn = 0.206 V, Vbi = 0.334 V.
        {"Neamen Ex. 9.1", Device::SchottkyN, "1E16", "0", nullptr, "W", 0.334, Relation::MetalAbove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The other relation checked: "Use for Vd" must name the metal's.
        const Relation other =
            c.relation == Relation::MetalAbove ? Relation::MetalBelow : Relation::MetalAbove;
        CharacteristicsModel model = openedWith(c.device, other, c.Nd, c.Na);
        if (c.ni) model.setIntrinsicText(c.ni);
        if (c.metal) model.setMetal(metalIndex(c.metal));
        const auto write = model.builtInForVd();
        ASSERT_TRUE(write.has_value());
        EXPECT_NEAR(numbers::textToNumber(write->vdText), c.builtIn, 0.003);
        const std::vector<std::string> lines = model.materialTexts();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(contains(lines[0], write->vdText)) << lines[0];
        if (c.device == Device::Pn) {
            EXPECT_FALSE(write->relation.has_value()) << "a pn junction has no relation";
        } else {
            EXPECT_EQ(write->relation, c.relation);
            EXPECT_TRUE(contains(lines[1], "φB＝0.54 eV")) << lines[1];
        }
    }
}

// On p-type the metal of high work function makes an ohmic contact: nothing to
// write into Vd, only the relation that the metal gives (φm>φs).
TEST(MaterialBoxes, AnOhmicMetalWritesTheRelationOnly)
{
    CharacteristicsModel model = openedWith(Device::SchottkyP, Relation::MetalBelow, "0", "1E16");
    model.setMetal(metalIndex("Pt"));
    const auto write = model.builtInForVd();
    ASSERT_TRUE(write.has_value());
    EXPECT_EQ(write->vdText, "");
    EXPECT_EQ(write->relation, Relation::MetalAbove);
    ASSERT_GE(model.materialTexts().size(), 2u);
    EXPECT_TRUE(contains(model.materialTexts()[1], "オーム性")) << model.materialTexts()[1];

    // The relation checked already: nothing to change there.
    CharacteristicsModel same = openedWith(Device::SchottkyP, Relation::MetalAbove, "0", "1E16");
    same.setMetal(metalIndex("Pt"));
    EXPECT_FALSE(same.builtInForVd()->relation.has_value());
}

TEST(MaterialBoxes, TheSemiconductorAndTemperatureFillNiAndTypingNiOrPhiMIsKept)
{
    CharacteristicsModel model = openedWith(Device::SchottkyN, Relation::MetalAbove, "1E16", "0");
    EXPECT_NEAR(numbers::textToNumber(model.material().intrinsicText()), 9.65e9, 0.01e9);
    model.setSemiconductor(SemiconductorId::Ge);
    EXPECT_NEAR(numbers::textToNumber(model.material().intrinsicText()), 2.0e13, 0.01e13);
    model.setSemiconductor(SemiconductorId::Si);
    model.setTemperatureText("400");
    EXPECT_GT(numbers::textToNumber(model.material().intrinsicText()), 1e12) << "ni grows steeply with T";
    model.setIntrinsicText("1.5E10");
    EXPECT_EQ(model.material().intrinsicText(), "1.5E10");

    model.setMetal(metalIndex("Al"));
    EXPECT_EQ(model.material().workFunctionText(), "4.28");
    model.setWorkFunctionText("4.7");
    EXPECT_EQ(model.material().metal(), kTypedMetal);
    EXPECT_EQ(model.material().workFunctionText(), "4.7");
}

// Each new box: a line naming it, the plots of the last good inputs greyed,
// and the window back to normal once the box is mended.
TEST(MaterialBoxes, BadTextInANewBoxIsOneLineNamingItOverGreyedPlots)
{
    const auto japanese = [](TextId id) { return std::string(texts::japanese(id)); };
    const struct {
        void (CharacteristicsModel::*set)(std::string);
        const char* text;
        std::string expected;
        const char* mended;
    } cases[] = {
        {&CharacteristicsModel::setTemperatureText, "abc", "温度T: 数値ではありません", "300"},
        {&CharacteristicsModel::setTemperatureText, "700", japanese(TextId::TemperatureRange), "300"},
        {&CharacteristicsModel::setTemperatureText, "49.9", japanese(TextId::TemperatureRange), "50"},
        {&CharacteristicsModel::setIntrinsicText, "", "真性キャリア密度ni: 数値ではありません", "1E10"},
        {&CharacteristicsModel::setIntrinsicText, "0", "真性キャリア密度ni: 正の値を入れてください", "1E10"},
        {&CharacteristicsModel::setIntrinsicText, "1E400", "真性キャリア密度ni: 値が大きすぎます", "1E10"},
        {&CharacteristicsModel::setWorkFunctionText, "x", "仕事関数φm: 数値ではありません", "4.7"},
        {&CharacteristicsModel::setWorkFunctionText, "12", japanese(TextId::WorkFunctionRange), "4.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CharacteristicsModel model = openedWith(Device::SchottkyN, Relation::MetalAbove, "1E16", "0");
        const std::size_t rows = model.rows().size();
        (model.*c.set)(c.text);
        EXPECT_EQ(model.statusText(), c.expected);
        EXPECT_TRUE(model.greyed());
        EXPECT_EQ(model.rows().size(), rows) << "the last plots stay";
        (model.*c.set)(c.mended);
        EXPECT_FALSE(model.greyed()) << model.statusText();
    }
    // A pn junction has no metal: its box is not read.
    CharacteristicsModel pn = openedWith(Device::Pn, Relation::MetalAbove, "1E15", "1E17");
    pn.setWorkFunctionText("x");
    EXPECT_FALSE(pn.greyed());
}

TEST(MaterialBoxes, PastTheBreakdownVoltageTheStatusSaysSoAndTheNumbersGreyOut)
{
    CharacteristicsModel model = openedWith(Device::SchottkyN, Relation::MetalAbove, "1E16", "0");
    const OperatingTexts before = model.operatingTexts();
    // Sze and Gibbons: about 60 V at 1e16 cm⁻³ in silicon.
    const double VB = numbers::textToNumber(before.VB);
    EXPECT_NEAR(VB, 60, 6);
    EXPECT_FALSE(model.inBreakdown());
    model.setVoltageText("-" + std::to_string(VB * 1.1));
    EXPECT_TRUE(model.inBreakdown());
    EXPECT_TRUE(contains(model.statusText(), "なだれ降伏")) << model.statusText();
    EXPECT_NE(model.operatingTexts().d, texts::japanese(TextId::NoValue)) << "still shown, greyed";
}

// ni within a factor ten of the lighter doping: the status says so and the
// bands page draws its note in place of the band edges.
TEST(MaterialBoxes, WithoutDopingAboveNiTheBandsAreNotDrawn)
{
    const PictureSize size{964, 590};
    const auto bandCurves = [&](CharacteristicsModel& model) {
        model.setPage(PlotPage::Bands);
        diagram::testing::RecordingCanvas canvas;
        model.draw(canvas, size);
        const Box bands = plotBoxes(size, PlotPage::Bands)[static_cast<std::size_t>(Plot::Bands)];
        diagram::Colour pen = diagram::colour::black;
        int count = 0;
        for (const auto& call : canvas.calls) {
            if (call.op == diagram::testing::Op::PenColor) pen = call.color;
            if (call.op == diagram::testing::Op::Polyline && pen == kBlue && call.points[0].y >= bands.top &&
                call.points[0].y <= bands.bottom && call.points[0].x <= bands.right)
                ++count;
        }
        return count;
    };
    CharacteristicsModel doped = openedWith(Device::Pn, Relation::MetalAbove, "1E15", "1E17");
    EXPECT_EQ(bandCurves(doped), 2) << "Ec and Ev";
    EXPECT_EQ(doped.statusText(), "");

    CharacteristicsModel hot = openedWith(Device::Pn, Relation::MetalAbove, "1E13", "1E17");
    hot.setTemperatureText("500");  // ni of silicon about 3e14 cm⁻³
    const std::string status = hot.statusText();
    EXPECT_TRUE(contains(status, "空乏近似は成り立ちません")) << status;
    // ni for reading, in four significant digits: "ni＝3.xxx×10¹⁴ cm⁻³".
    const std::size_t from = status.find("ni＝") + std::string("ni＝").size();
    const std::optional<double> ni =
        numbers::testing::readSignificant(status.substr(from, status.find(" cm") - from));
    ASSERT_TRUE(ni.has_value()) << status;
    EXPECT_GT(*ni, 1e14);
    EXPECT_LT(*ni, 1e15);
    EXPECT_EQ(bandCurves(hot), 0);
}

}  // namespace
}  // namespace characteristics
