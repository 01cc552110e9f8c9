#pragma once
// Steps that the diagrams of both Schottky diodes share.

#include "diagram/drawings.h"
#include "junction/real.h"
#include "junction/trunc.h"

namespace diagram {

// The start of an equilibrium or applied-voltage diagram: a blank panel with the
// polarity labels, then the pixel fields (valid only from here on), then a solid
// black pen for the equilibrium lines.
inline void beginComputedDiagram(Canvas& canvas, CaptionSlots& slots, DeviceKind kind, Bias bias,
                                 const PixelStep& computePixels)
{
    blankPanel(canvas);
    drawPolarityLabels(canvas, slots, kind, bias);
    computePixels();
    canvas.setPenStyle(psSolid);
    canvas.setPenColor(clBlack);
}

// One band edge: from its point at the interface a line to the end of the bend,
// then on to the right end at x = 700. The computed coordinates come as sums
// formed in Real and are truncated only as their point is drawn, so a
// not-a-number stops the edge at the first point computed from it, after the
// move to its start.
inline void drawBentEdge(Canvas& canvas, int x, int y, junction::Real bendX, junction::Real bendY,
                         junction::Real endY)
{
    canvas.moveTo(x, y);
    canvas.lineTo(junction::truncPixel(bendX), junction::truncPixel(bendY));
    canvas.lineTo(700, junction::truncPixel(endY));
}

}  // namespace diagram
