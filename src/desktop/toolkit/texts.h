#pragma once
// A catalogue text as a QString.

#include <QString>
#include <string_view>

#include "texts/catalogue.h"

inline QString textOf(const texts::Catalogue& catalogue, texts::TextId id)
{
    const std::string_view text = catalogue.text(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
