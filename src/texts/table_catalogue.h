#pragma once
// A catalogue made from a table of texts by identifier name: how a view without
// Qt's translators (the browser edition) shows a translation. The tables are
// made from the same Qt Linguist files as the desktop's translations, by
// scripts/translation-table.py, as a JSON object of strings:
//
//   {"MenuKinds": "Device", "MenuSchottky": "Schottky barrier diode", ...}
//
// An identifier that the table does not give shows its Japanese text, as Qt's
// translators give the source text of a message they lack.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace texts {

class TableCatalogue : public Catalogue {
public:
    // The text of the identifier of that name; false, and nothing changes, for
    // a name that is no identifier's.
    bool set(std::string_view name, std::string text);
    bool has(TextId id) const { return texts_[index(id)].has_value(); }
    std::string_view text(TextId id) const override;

private:
    static std::size_t index(TextId id) { return static_cast<std::size_t>(id); }
    std::array<std::optional<std::string>, kTextCount> texts_;
};

// The catalogue of a table in JSON: one object whose members are strings (UTF-8,
// any JSON escape). None on a syntax error or a name that is no identifier's,
// with what went wrong in `error` if given.
std::optional<TableCatalogue> readTextTable(std::string_view json, std::string* error = nullptr);

}  // namespace texts
