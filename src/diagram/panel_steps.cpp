// The steps every diagram shares: blank the panel, the legend and the polarity
// labels.

#include "diagram/drawings.h"
#include "diagram/panel_geometry.h"

namespace diagram {

namespace {

constexpr const char* kMinusLabel = "（－）";
constexpr const char* kPlusLabel = "（＋）";

// Every caption is copied into its slot right before it is drawn and drawn from
// the slot, so the slots always hold what the panel last showed in each role.
void drawCaption(Canvas& canvas, int x, int y, std::string& slot, const char* caption)
{
    slot = caption;
    canvas.textOut(x, y, slot);
}

// The pn diagram has its n side at the left (lower band edges) and its p side at
// the right, which forward bias makes positive.
void drawPnLabels(Canvas& canvas, CaptionSlots& slots, Bias bias)
{
    if (bias == Bias::Forward) {
        drawCaption(canvas, kLeftLabelX, kLabelY, slots.pnMinus, kMinusLabel);
        drawCaption(canvas, kRightLabelX, kLabelY, slots.pnPlus, kPlusLabel);
    } else {
        drawCaption(canvas, kLeftLabelX, kLabelY, slots.pnPlus, kPlusLabel);
        drawCaption(canvas, kRightLabelX, kLabelY, slots.pnMinus, kMinusLabel);
    }
}

void drawSchottkyLabels(Canvas& canvas, CaptionSlots& slots, const char* left, const char* right)
{
    drawCaption(canvas, kLeftLabelX, kLabelY, slots.schottkyLeft, left);
    drawCaption(canvas, kRightLabelX, kLabelY, slots.schottkyRight, right);
}

}  // namespace

void blankPanel(Canvas& canvas)
{
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clBlack);
    canvas.setFontColor(clBlack);
    canvas.setPenStyle(psSolid);
    canvas.rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
}

void drawLegend(Canvas& canvas, CaptionSlots& slots)
{
    canvas.setFontColor(clRed);
    drawCaption(canvas, kLegendX, kLegendRedY, slots.legendRed, "赤い実線は概要図を表しています。");
    canvas.setFontColor(clBlack);
    drawCaption(canvas, kLegendX, kLegendBlackY, slots.legendBlack, "黒い実線は熱平衡状態を表しています。");
    canvas.setFontColor(clBlue);
    drawCaption(canvas, kLegendX, kLegendBlueY, slots.legendBlue, "青い実線は電圧印加状態を表しています。");
}

void drawPolarityLabels(Canvas& canvas, CaptionSlots& slots, DeviceKind kind, Bias bias)
{
    const bool forward = bias == Bias::Forward;
    switch (kind) {
        case DeviceKind::None:
            return;
        case DeviceKind::Pn:
            drawPnLabels(canvas, slots, bias);
            return;
        case DeviceKind::SchottkyP:  // metal at the left, negative under forward bias
            drawSchottkyLabels(canvas, slots, forward ? kMinusLabel : kPlusLabel,
                               forward ? kPlusLabel : kMinusLabel);
            return;
        case DeviceKind::SchottkyN:  // metal at the left, positive under forward bias
            drawSchottkyLabels(canvas, slots, forward ? kPlusLabel : kMinusLabel,
                               forward ? kMinusLabel : kPlusLabel);
            return;
    }
}

}  // namespace diagram
