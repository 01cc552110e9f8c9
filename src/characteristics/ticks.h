#pragma once
// The 1-2-5 rounding the window's model uses beyond its axes: the lower end of
// the sweep's default range and the step of the operating voltage's slider are
// the same round numbers as the axes' ticks. They are the plot library's
// (plot/ticks.h), named here for the characteristics window.

#include "plot/ticks.h"

namespace characteristics {

using plot::niceStep;
using plot::roundTo125;

}  // namespace characteristics
