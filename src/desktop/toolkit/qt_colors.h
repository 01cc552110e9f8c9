#pragma once
// diagram::Colour -> QColor. An RGB colour maps to itself; a system colour is looked up in
// the palette at the moment it is used, so the diagram follows the desktop theme.

#include <QColor>
#include <QPalette>

#include "diagram/colors.h"

QColor toQColor(diagram::Colour color, const QPalette& palette);
