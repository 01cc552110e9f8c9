// The residuals of the line fitted through the measured points, under the plot
// of 1/C² on its voltage axis (plots.h): a line that fits leaves them scattered
// about zero, one that bends leaves a bow.

#include <algorithm>
#include <cmath>

#include "characteristics/plotter.h"
#include "plot/frame_axes.h"
#include "plot/layout.h"
#include "plot/ticks.h"

namespace characteristics {

using texts::TextId;

void Plotter::residuals(int labelRoom)
{
    const MeasuredFit& fit = *d_.measuredFit;
    const measurement::LineFit& line = fit.line;
    const auto residual = [&](const measurement::CvPoint& m) {
        return inPicofarads(1 / (m.C * m.C) - (line.slope * m.V + line.offset));
    };
    double largest = 0;
    for (const measurement::CvPoint& m : *d_.measured)
        if (m.C > 0 && m.V >= fit.lower && m.V <= fit.upper)
            largest = std::max(largest, std::fabs(residual(m)));
    if (!(largest > 0) || !std::isfinite(largest)) largest = 1;
    const Box& cell = box(Plot::Residuals);
    Box frame = plot::stackedFrames(c_, cell, 1, 0).front();
    const plot::Axis y = plot::roundedAxis(-1.1 * largest, 1.1 * largest,
                                           std::max(2, (frame.bottom - frame.top) / (2 * c_.textHeight())));
    frame.left = cell.left + std::min(labelRoom, (cell.right - cell.left) / 3) + plot::kTickLength + 4;
    const plot::Frame p = plot::Frame::spanning(
        frame, plot::exactAxis(vLo_, fitHi_, plot::countFor(frame.right - frame.left, 56)), y);
    plot::text(c_, cell.left, cell.top, t(TextId::PlotResiduals));
    const std::string yText = titled(TextId::AxisResidual, plot::powerOfTen(p.y.exponent));
    plot::drawAxes(c_, frame, p.x, p.y, yText, nullptr, cell.left, sep());
    curve(p, {p.at(p.x.lo, 0), p.at(p.x.hi, 0)}, colour(kMarkLine), diagram::PenStyle::Solid, 1);
    for (const measurement::CvPoint& m : *d_.measured)
        if (m.C > 0 && m.V >= fit.lower && m.V <= fit.upper) measuredMarker(p, m.V, residual(m));
}

}  // namespace characteristics
