#include "characteristics/captioned_picture.h"

#include <algorithm>

#include "characteristics/summary.h"

namespace characteristics {

namespace {

// In picture pixels: the caption's margin at the sides, above its first line
// and under its last, and the space between its lines.
constexpr int kSide = 8, kAbove = 6, kBelow = 8, kLeading = 3;

}  // namespace

CaptionedPicture captionedPicture(const CharacteristicsModel& model, const texts::Catalogue& catalogue,
                                  diagram::PlotCanvas& measuring, PictureSize plots)
{
    CaptionedPicture picture;
    picture.plots = plots;
    picture.lines =
        summaryLines(summaryRows(model, catalogue), catalogue, std::max(plots.width - 2 * kSide, 1),
                     [&](const std::string& text) { return measuring.textWidth(text); });
    const int lineHeight = measuring.textHeight() + kLeading;
    const int lines = static_cast<int>(picture.lines.size());
    picture.whole = {plots.width, plots.height + kAbove + lines * lineHeight - kLeading + kBelow};
    return picture;
}

void drawCaptioned(const CharacteristicsModel& model, diagram::PlotCanvas& canvas,
                   const CaptionedPicture& picture)
{
    model.draw(canvas, picture.plots);
    canvas.setPenColor(diagram::colour::white);
    canvas.setBrushColor(diagram::colour::white);
    canvas.rectangle(0, picture.plots.height, picture.whole.width, picture.whole.height);
    canvas.setFontColor(diagram::colour::black);
    const int lineHeight = canvas.textHeight() + kLeading;
    int y = picture.plots.height + kAbove;
    for (const std::string& line : picture.lines) {
        canvas.textOut(kSide, y, line);
        y += lineHeight;
    }
}

}  // namespace characteristics
