#include "platform/fonts.h"

#include <QCoreApplication>
#include <QStringList>
#include <map>
#include <utility>

namespace {

// "ＭＳ Ｐゴシック" under both of its names, then fonts with the same metrics,
// then the common Japanese sans-serif fonts of each desktop.
QStringList gothicFamilies()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic"), QStringLiteral("Hiragino Kaku Gothic ProN"),
            QStringLiteral("Yu Gothic"), QStringLiteral("Meiryo")};
}

QFont buildGothicFont(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

using FontCache = std::map<std::pair<int, bool>, QFont>;

FontCache& fontCache()
{
    static FontCache cache;
    return cache;
}

// A font that was used for measuring holds font engines; they must be released
// while the application's font database still exists, not by the static
// destructors after it. The post routine runs inside the application's destructor
// before the font database goes.
void releaseCachedFonts()
{
    fontCache().clear();
}

}  // namespace

QFont gothicFont(int pixelHeight, bool bold)
{
    FontCache& cache = fontCache();
    const auto key = std::make_pair(pixelHeight, bold);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    if (cache.empty()) qAddPostRoutine(releaseCachedFonts);
    return cache.emplace(key, buildGothicFont(pixelHeight, bold)).first->second;
}
