#pragma once
// The caption slots of the main window: each caption of the diagrams is copied
// into its slot right before it is drawn, and drawn from there, in the language
// of the slots' catalogue.

#include <string>

#include "diagram/canvas.h"
#include "texts/catalogue.h"

namespace diagram {

struct CaptionSlots {
    const texts::Catalogue* texts = &texts::japaneseCatalogue();  // the language of the captions
    std::string pnMinus;                                          // "（－）" of the pn junction
    std::string pnPlus;                                           // "（＋）" of the pn junction
    std::string schottkyLeft;                                     // left polarity label of a Schottky diode
    std::string schottkyRight;                                    // right polarity label of a Schottky diode
    std::string ec;                                               // "Ｅｃ"
    std::string ev;                                               // "Ｅｖ"
    std::string ef;                                               // "Ｅｆ"
    std::string legendRed;                                        // the three legend lines
    std::string legendBlack;
    std::string legendBlue;
};

// Copies the caption of the identifier into its slot and draws it from the slot,
// so the slots always hold what the panel last showed in each role.
inline void drawCaption(Canvas& canvas, int x, int y, CaptionSlots& slots, std::string CaptionSlots::*slot,
                        texts::TextId id)
{
    slots.*slot = slots.texts->text(id);
    canvas.textOut(x, y, slots.*slot);
}

}  // namespace diagram
