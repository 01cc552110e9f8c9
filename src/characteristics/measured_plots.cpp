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
    // A strip on the voltage axis of the plot above it: one line for its title
    // and the y axis's, the frame, and no x labels of its own.
    const Box& cell = box(Plot::Residuals);
    const int h = c_.textHeight();
    Box frame{cell.left + std::min(labelRoom, (cell.right - cell.left) / 3) + plot::kTickLength + 4,
              cell.top + h + 4, cell.right - plot::kFrameRightRoom, cell.bottom - plot::kTickLength - 1};
    frame.bottom = std::max(frame.bottom, frame.top + 10);
    const plot::Axis y =
        plot::roundedAxis(-1.1 * largest, 1.1 * largest, std::max(2, (frame.bottom - frame.top) / (2 * h)));
    const plot::Frame p = plot::Frame::spanning(
        frame, plot::exactAxis(vLo_, fitHi_, plot::countFor(frame.right - frame.left, 56)), y);
    const std::string yText =
        t(TextId::PlotResiduals) + "  " + titled(TextId::AxisResidual, plot::powerOfTen(p.y.exponent));
    plot::drawAxes(c_, frame, p.x, p.y, yText, nullptr, cell.left, sep());
    curve(p, {p.at(p.x.lo, 0), p.at(p.x.hi, 0)}, colour(kMarkLine), diagram::PenStyle::Solid, 1);
    for (const measurement::CvPoint& m : *d_.measured)
        if (m.C > 0 && m.V >= fit.lower && m.V <= fit.upper) measuredMarker(p, m.V, residual(m));
    drawMeasuredMarkers();
}

}  // namespace characteristics
