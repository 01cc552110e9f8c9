#pragma once
// The caption slots of the main window: each caption of the diagrams is copied
// into its slot right before it is drawn, and drawn from there.

#include <string>

namespace diagram {

struct CaptionSlots {
    std::string pnMinus;        // "（－）" of the pn junction
    std::string pnPlus;         // "（＋）" of the pn junction
    std::string schottkyLeft;   // left polarity label of a Schottky diode
    std::string schottkyRight;  // right polarity label of a Schottky diode
    std::string ec;             // "Ｅｃ"
    std::string ev;             // "Ｅｖ"
    std::string ef;             // "Ｅｆ"
    std::string legendRed;      // the three legend lines
    std::string legendBlack;
    std::string legendBlue;
};

}  // namespace diagram
