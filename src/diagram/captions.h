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

// The slot of a role.
inline std::string& slotText(CaptionSlots& slots, CaptionSlot slot)
{
    // In the order of CaptionSlot.
    static constexpr std::string CaptionSlots::*kSlots[] = {
        &CaptionSlots::pnMinus,      &CaptionSlots::pnPlus,
        &CaptionSlots::schottkyLeft, &CaptionSlots::schottkyRight,
        &CaptionSlots::ec,           &CaptionSlots::ev,
        &CaptionSlots::ef,           &CaptionSlots::legendRed,
        &CaptionSlots::legendBlack,  &CaptionSlots::legendBlue};
    return slots.*kSlots[static_cast<std::size_t>(slot)];
}

// Copies the caption of the identifier into its slot and draws it from the slot,
// so the slots always hold what the panel last showed in each role.
inline void drawCaption(Canvas& canvas, int x, int y, CaptionSlots& slots, CaptionSlot slot, texts::TextId id)
{
    std::string& text = slotText(slots, slot);
    text = slots.texts->text(id);
    canvas.captionOut(x, y, text, slot, id);
}

}  // namespace diagram
