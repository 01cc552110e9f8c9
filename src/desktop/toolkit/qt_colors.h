#pragma once
// TColor -> QColor. An RGB colour maps to itself; a system colour is looked up in
// the palette at the moment it is used, so the diagram follows the desktop theme.

#include <QColor>
#include <QPalette>

#include "diagram/colors.h"

QColor toQColor(TColor color, const QPalette& palette);
