// The steps every diagram shares: blank the panel, the legend and the polarity
// labels.

#include "diagram/drawings.h"
#include "diagram/panel_geometry.h"

namespace diagram {

namespace {

using texts::TextId;
constexpr TextId kMinusLabel = TextId::PolarityMinus;
constexpr TextId kPlusLabel = TextId::PolarityPlus;

// The pn diagram has its n side at the left (lower band edges) and its p side at
// the right, which forward bias makes positive.
void drawPnLabels(Canvas& canvas, CaptionSlots& slots, Bias bias)
{
    if (bias == Bias::Forward) {
        drawCaption(canvas, kLeftLabelX, kLabelY, slots, CaptionSlot::PnMinus, kMinusLabel);
        drawCaption(canvas, kRightLabelX, kLabelY, slots, CaptionSlot::PnPlus, kPlusLabel);
    } else {
        drawCaption(canvas, kLeftLabelX, kLabelY, slots, CaptionSlot::PnPlus, kPlusLabel);
        drawCaption(canvas, kRightLabelX, kLabelY, slots, CaptionSlot::PnMinus, kMinusLabel);
    }
}

void drawSchottkyLabels(Canvas& canvas, CaptionSlots& slots, TextId left, TextId right)
{
    drawCaption(canvas, kLeftLabelX, kLabelY, slots, CaptionSlot::SchottkyLeft, left);
    drawCaption(canvas, kRightLabelX, kLabelY, slots, CaptionSlot::SchottkyRight, right);
}

}  // namespace

void blankPanel(Canvas& canvas)
{
    canvas.setBrushColor(diagram::colour::white);
    canvas.setPenColor(diagram::colour::black);
    canvas.setFontColor(diagram::colour::black);
    canvas.setPenStyle(diagram::PenStyle::Solid);
    canvas.rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
}

void drawLegend(Canvas& canvas, CaptionSlots& slots)
{
    canvas.setFontColor(diagram::colour::red);
    drawCaption(canvas, kLegendX, kLegendRedY, slots, CaptionSlot::LegendRed, TextId::LegendRed);
    canvas.setFontColor(diagram::colour::black);
    drawCaption(canvas, kLegendX, kLegendBlackY, slots, CaptionSlot::LegendBlack, TextId::LegendBlack);
    canvas.setFontColor(diagram::colour::blue);
    drawCaption(canvas, kLegendX, kLegendBlueY, slots, CaptionSlot::LegendBlue, TextId::LegendBlue);
}

void drawPolarityLabels(Canvas& canvas, CaptionSlots& slots, std::optional<Device> device, Bias bias)
{
    if (!device) return;
    const bool forward = bias == Bias::Forward;
    switch (*device) {
        case Device::Pn:
            drawPnLabels(canvas, slots, bias);
            return;
        case Device::SchottkyP:  // metal at the left, negative under forward bias
            drawSchottkyLabels(canvas, slots, forward ? kMinusLabel : kPlusLabel,
                               forward ? kPlusLabel : kMinusLabel);
            return;
        case Device::SchottkyN:  // metal at the left, positive under forward bias
            drawSchottkyLabels(canvas, slots, forward ? kPlusLabel : kMinusLabel,
                               forward ? kMinusLabel : kPlusLabel);
            return;
    }
}

}  // namespace diagram
