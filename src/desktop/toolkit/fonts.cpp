#include "desktop/toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <utility>

namespace {

// "ＭＳ Ｐゴシック" under both of its names, then fonts with the same metrics,
// then the common Japanese sans-serif fonts of each desktop.
QStringList gothicFamilies()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic"),     QStringLiteral("Hiragino Kaku Gothic ProN"),
            QStringLiteral("Yu Gothic"),        QStringLiteral("Meiryo")};
}

// The gothic families that are installed, in order of preference; all of them
// when none is. A family that is not installed adds nothing to the font but work:
// Qt asks the font configuration for the fallbacks of a first family it cannot
// find, once per script of the texts, before it moves on to the next (about
// 1.3 M instructions each at start-up). Characters that the chosen family lacks
// still come from the fonts the font configuration names for it.
QStringList installedGothicFamilies()
{
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : gothicFamilies())
        if (installed.contains(family, Qt::CaseInsensitive)) found.append(family);
    return found.isEmpty() ? gothicFamilies() : found;
}

QFont buildGothicFont(const QStringList& families, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct FontCache {
    QStringList families;  // resolved with the first font
    std::map<std::pair<int, bool>, QFont> fonts;
};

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
    fontCache().fonts.clear();
    fontCache().families.clear();  // the next application may see other fonts
}

}  // namespace

QFont gothicFont(int pixelHeight, bool bold)
{
    FontCache& cache = fontCache();
    const auto key = std::make_pair(pixelHeight, bold);
    if (const auto found = cache.fonts.find(key); found != cache.fonts.end()) return found->second;
    if (cache.fonts.empty()) qAddPostRoutine(releaseCachedFonts);
    if (cache.families.isEmpty()) cache.families = installedGothicFamilies();
    return cache.fonts.emplace(key, buildGothicFont(cache.families, pixelHeight, bold)).first->second;
}
