#pragma once
// The program's fonts: "ＭＳ Ｐゴシック" first, then the metric-compatible
// IPAPGothic, then any Japanese sans-serif font. Sizes are pixel sizes.

#include <QFont>

// pixelHeight: the height of the characters in pixels (a font height of -12 is 12).
QFont gothicFont(int pixelHeight, bool bold = false);
