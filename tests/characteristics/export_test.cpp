// What a printed page or an exported image carries: the plots written as SVG
// (well-formed, one polyline per curve with all of its points, texts escaped)
// and the set-up table and caption made from the two windows' state.

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "characteristics/characteristics_model.h"
#include "characteristics/summary.h"
#include "plot/svg_canvas.h"
#include "preset_inputs.h"
#include "support/recording_canvas.h"

namespace characteristics {
namespace {

using diagram::testing::Op;
using diagram::testing::RecordingCanvas;
using physics::Bias;
using physics::Device;
using physics::Relation;

// A small well-formedness check of the XML the canvas writes: every element
// closed in order, attribute values quoted, no raw "<" in text and every "&"
// the start of one of XML's references. Returns the first fault, empty if none.
std::string xmlFault(const std::string& xml)
{
    std::vector<std::string> open;
    const auto referenceAt = [&](std::size_t i) {
        static const std::regex reference("^&(lt|gt|amp|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
        return std::regex_search(xml.substr(i, 12), reference);
    };
    std::size_t i = 0;
    bool seenRoot = false;
    while (i < xml.size()) {
        if (xml[i] == '&') {
            if (!referenceAt(i)) return "a bare & at " + std::to_string(i);
            ++i;
            continue;
        }
        if (xml[i] != '<') {
            if (open.empty() && xml[i] != '\n' && xml[i] != ' ')
                return "text outside the root at " + std::to_string(i);
            ++i;
            continue;
        }
        if (xml.compare(i, 2, "<?") == 0) {
            const std::size_t end = xml.find("?>", i);
            if (end == std::string::npos) return "an open declaration";
            i = end + 2;
            continue;
        }
        const bool closing = xml.compare(i, 2, "</") == 0;
        std::size_t j = i + (closing ? 2 : 1);
        const std::size_t nameStart = j;
        while (j < xml.size() &&
               (std::isalnum(static_cast<unsigned char>(xml[j])) || xml[j] == ':' || xml[j] == '-'))
            ++j;
        const std::string name = xml.substr(nameStart, j - nameStart);
        if (name.empty()) return "a tag without a name at " + std::to_string(i);
        // Attributes: name="value" with no "<" and only references for "&".
        while (j < xml.size() && xml[j] != '>' && xml.compare(j, 2, "/>") != 0) {
            if (xml[j] == ' ') {
                ++j;
                continue;
            }
            const std::size_t eq = xml.find('=', j);
            if (eq == std::string::npos || xml[eq + 1] != '"')
                return "an unquoted attribute in <" + name + ">";
            const std::size_t close = xml.find('"', eq + 2);
            if (close == std::string::npos) return "an open attribute in <" + name + ">";
            for (std::size_t k = eq + 2; k < close; ++k) {
                if (xml[k] == '<') return "a < inside an attribute of <" + name + ">";
                if (xml[k] == '&' && !referenceAt(k)) return "a bare & inside an attribute of <" + name + ">";
            }
            j = close + 1;
        }
        if (j >= xml.size()) return "an open tag <" + name + ">";
        const bool empty = xml[j] == '/';
        i = j + (empty ? 2 : 1);
        if (closing) {
            if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
            open.pop_back();
        } else if (!empty) {
            if (open.empty() && seenRoot) return "a second root <" + name + ">";
            seenRoot = true;
            open.push_back(name);
        }
    }
    if (!open.empty()) return "<" + open.back() + "> left open";
    return seenRoot ? "" : "no root element";
}

TEST(XmlCheck, FindsTheFaultsItLooksFor)
{
    EXPECT_EQ(xmlFault("<svg><text>a &amp; b</text></svg>"), "");
    EXPECT_NE(xmlFault("<svg><text>a & b</text></svg>"), "");
    EXPECT_NE(xmlFault("<svg><text>a</svg></text>"), "");
    EXPECT_NE(xmlFault("<svg x=\"<\"/>"), "");
    EXPECT_NE(xmlFault("<svg>"), "");
}

// The number of points of each <polyline>, in order.
std::vector<std::size_t> polylinePoints(const std::string& svg)
{
    std::vector<std::size_t> counts;
    static const std::regex polyline("<polyline points=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator();
         ++it) {
        const std::string points = (*it)[1];
        counts.push_back(static_cast<std::size_t>(std::count(points.begin(), points.end(), ',')));
    }
    return counts;
}

CharacteristicsModel openedModel(Device device, Bias bias = Bias::Reverse)
{
    CharacteristicsModel model;
    model.open(fixtures::presetInputs(device, fixtures::rectifying(device), bias));
    return model;
}

TEST(SvgPlots, EveryCurveIsOnePolylineWithAllItsPointsInWellFormedXml)
{
    for (const Device device : {Device::Pn, Device::SchottkyN}) {
        for (const PlotPage page : {PlotPage::Voltage, PlotPage::Bands}) {
            SCOPED_TRACE(static_cast<int>(device) * 10 + static_cast<int>(page));
            CharacteristicsModel model = openedModel(device);
            model.setPage(page);
            ASSERT_TRUE(model.hasSweep());
            RecordingCanvas recording;
            // Measured alike, the two lay the plots out alike.
            plot::SvgCanvas svg(760, 384, {"sans-serif", 12, recording.textHeight(), 10},
                                [&](const std::string& text) { return recording.textWidth(text); });
            model.draw(recording, {760, 384});
            model.draw(svg, {760, 384});

            std::vector<std::size_t> expected;
            std::size_t texts = 0;
            for (const auto& call : recording.calls) {
                if (call.op == Op::Polyline && call.points.size() >= 2)
                    expected.push_back(call.points.size());
                if (call.op == Op::TextOut) ++texts;
            }
            const std::string document = svg.document();
            EXPECT_EQ(xmlFault(document), "");
            ASSERT_GE(expected.size(), 3u);
            EXPECT_EQ(polylinePoints(document), expected);
            std::size_t drawnTexts = 0;
            for (std::size_t at = document.find("<text"); at != std::string::npos;
                 at = document.find("<text", at + 1))
                ++drawnTexts;
            EXPECT_EQ(drawnTexts, texts);
        }
    }
}

TEST(SvgCanvas, WritesTextsEscapedWithTheirBoxAndNumbersWithoutALocale)
{
    plot::SvgCanvas canvas(100, 50, {"A&B \"Sans\"", 12, 15, 12},
                           [](const std::string& t) { return static_cast<int>(t.size()) * 5; });
    canvas.setBrushColor(diagram::colour::white);
    canvas.setFontColor(diagram::colour::red);
    canvas.textOut(3, 4, "a<b & \"c\"\x01");
    canvas.setPenColor(diagram::colour::blue);
    canvas.setPenStyle(diagram::PenStyle::Dash);
    canvas.setPenWidth(2);
    canvas.polyline({{0.125, -1.5}, {10.004, 20.996}, {-0.004, 1e300}});
    canvas.markers({{5.7, 6.2}}, 3);
    const std::string svg = canvas.document();

    EXPECT_EQ(xmlFault(svg), "");
    EXPECT_NE(svg.find("font-family=\"A&amp;B &quot;Sans&quot;\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect x=\"3\" y=\"4\" width=\"50\" height=\"15\" fill=\"#ffffff\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<text x=\"3\" y=\"16\" fill=\"#ff0000\" xml:space=\"preserve\">a&lt;b &amp; "
                       "&quot;c&quot;</text>"),
              std::string::npos)
        << svg;
    // Two decimals at most, a point whatever the locale, far values held.
    EXPECT_NE(svg.find("points=\"0.13,-1.5 10,21 0,1000000000000\" fill=\"none\" stroke=\"#0000ff\" "
                       "stroke-width=\"2\" stroke-dasharray=\"4 3\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<circle cx=\"5.5\" cy=\"6.5\" r=\"3\""), std::string::npos) << svg;
}

TEST(SvgCanvas, ClearForgetsWhatWasDrawn)
{
    plot::SvgCanvas canvas(10, 10);
    canvas.rectangle(0, 0, 5, 5);
    canvas.clear();
    EXPECT_EQ(canvas.document().find("<rect"), std::string::npos);
}

TEST(Summary, RowsAreTheBoxesAsTypedWithTheirUnitsAndTheChoices)
{
    CharacteristicsModel model = openedModel(Device::SchottkyN);
    const std::vector<SummaryRow> rows = summaryRows(model, texts::japaneseCatalogue());
    const Inputs& in = model.inputs();
    ASSERT_GE(rows.size(), 14u);
    EXPECT_EQ(rows[0], (SummaryRow{"素子", "ショットキー障壁ダイオード (ｎ型半導体)", true}));
    EXPECT_EQ(rows[1], (SummaryRow{"仕事関数の大小", "φm>φs", true}));
    EXPECT_EQ(rows[2], (SummaryRow{"バイアス", "逆バイアス", true}));
    EXPECT_EQ(rows[3], (SummaryRow{"接合面積Ｓ", in.parameterTexts[0] + " (mm^2)"}));
    EXPECT_EQ(rows[4], (SummaryRow{"比誘電率εr", in.parameterTexts[1]}));
    EXPECT_EQ(rows[6], (SummaryRow{"ドナー密度Ｎｄ", in.parameterTexts[3] + " (cm^-3)"}));
    EXPECT_EQ(rows[9], (SummaryRow{"半導体", "Si"}));
    EXPECT_EQ(rows[10], (SummaryRow{"温度T", "300 (K)"}));
    EXPECT_EQ(rows[12].label, "金属");
    EXPECT_EQ(rows.back(), (SummaryRow{"掃引範囲", model.rangeText(RangeEnd::Lower) + " 〜 " +
                                                       model.rangeText(RangeEnd::Upper) + " V"}));

    const std::string caption = summaryCaption(rows, texts::japaneseCatalogue());
    EXPECT_EQ(caption.rfind("ショットキー障壁ダイオード (ｎ型半導体), φm>φs, 逆バイアス, 接合面積Ｓ＝", 0),
              0u)
        << caption;
}

TEST(Summary, APnJunctionHasNoRelationNorMetal)
{
    const std::vector<SummaryRow> rows = summaryRows(openedModel(Device::Pn), texts::japaneseCatalogue());
    for (const SummaryRow& row : rows) {
        EXPECT_NE(row.label, "仕事関数の大小");
        EXPECT_NE(row.label, "金属");
    }
    EXPECT_EQ(rows[0].value, "ｐｎ接合ダイオード");
}

TEST(Summary, LinesBreakBetweenItemsWithinTheWidth)
{
    const std::vector<SummaryRow> rows = summaryRows(openedModel(Device::Pn), texts::japaneseCatalogue());
    const auto measure = [](const std::string& t) { return static_cast<int>(t.size()); };
    const std::vector<std::string> lines = summaryLines(rows, texts::japaneseCatalogue(), 80, measure);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(measure(line), 81) << line;  // the comma at a break may stand past the width
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, summaryCaption(rows, texts::japaneseCatalogue()));
    EXPECT_EQ(summaryLines(rows, texts::japaneseCatalogue(), 1 << 20, measure),
              std::vector<std::string>{summaryCaption(rows, texts::japaneseCatalogue())});
}

}  // namespace
}  // namespace characteristics
