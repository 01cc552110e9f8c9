#pragma once
// The plots as an exported image shows them: the picture of the window, and
// under it the set-up (summary.h) in as many lines as its width needs, so a
// slide or a worksheet says what the plots were made from. The same drawing
// goes onto any plot canvas: a PNG's picture, an SVG document, the page's canvas.

#include <string>
#include <vector>

#include "characteristics/characteristics_model.h"
#include "characteristics/plots.h"
#include "diagram/plot_canvas.h"
#include "texts/catalogue.h"

namespace characteristics {

struct CaptionedPicture {
    PictureSize plots;  // the plots' part, at the top
    PictureSize whole;  // with the caption's lines under it
    std::vector<std::string> lines;
};

// Where everything goes, the caption's lines measured on `measuring`.
CaptionedPicture captionedPicture(const CharacteristicsModel& model, const texts::Catalogue& catalogue,
                                  diagram::PlotCanvas& measuring, PictureSize plots);

// The plots, then the caption's lines on white under them, onto a canvas of
// the whole picture's size.
void drawCaptioned(const CharacteristicsModel& model, diagram::PlotCanvas& canvas,
                   const CaptionedPicture& picture);

}  // namespace characteristics
