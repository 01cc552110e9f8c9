#pragma once
// The set-up both windows show, as a table and as one caption: what a printed
// page or an exported image needs beside the plots so that a reader can make
// them again. Every value is the text as typed (the boxes' texts, in the
// user's decimal separator), with its unit, in the language of the catalogue.

#include <functional>
#include <string>
#include <vector>

#include "characteristics/characteristics_model.h"
#include "texts/catalogue.h"

namespace characteristics {

struct SummaryRow {
    std::string label;    // the box's or choice's name, without "＝"
    std::string value;    // as typed, with its unit
    bool choice = false;  // a choice of the menu or a radio button: the caption gives its value alone
    friend bool operator==(const SummaryRow&, const SummaryRow&) = default;
};

// Device kind, relation (Schottky only), bias, the six parameter boxes, the
// material (semiconductor, T, ni; metal and φm on a Schottky contact), the
// characteristics window's operating voltage and its sweep range. A choice not
// made yet (no device chosen) is left out.
std::vector<SummaryRow> summaryRows(const CharacteristicsModel& model, const texts::Catalogue& catalogue);

// The rows in one line: "ｐｎ接合ダイオード, 接合面積Ｓ＝1 (mm^2), …" (a row
// with a value-only choice is its value alone).
std::string summaryCaption(const std::vector<SummaryRow>& rows, const texts::Catalogue& catalogue);

// The caption broken into lines no wider than `width` as `measure` gives a
// text's width, between rows (a row wider than the line stands alone).
std::vector<std::string> summaryLines(const std::vector<SummaryRow>& rows, const texts::Catalogue& catalogue,
                                      int width, const std::function<int(const std::string&)>& measure);

}  // namespace characteristics
