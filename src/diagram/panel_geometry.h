#pragma once
// Where the diagrams stand in the panel, in client coordinates. Every band
// diagram runs from the left level to the right end; the device's junction (the
// metal-semiconductor interface, or the foot of the pn slope) stands between.

namespace diagram {

inline constexpr int kLeftLevelX = 350;         // where the left levels start
inline constexpr int kJunctionX = 450;          // the interface, or where the pn slope starts
inline constexpr int kSchematicBendEndX = 550;  // where a schematic's bend or slope ends
inline constexpr int kRightEndX = 700;          // where every band edge ends

// The legend: three lines one above the other.
inline constexpr int kLegendX = 320;
inline constexpr int kLegendRedY = 110;
inline constexpr int kLegendBlackY = 125;
inline constexpr int kLegendBlueY = 140;

// The polarity labels at either side of the diagram.
inline constexpr int kLeftLabelX = 320;
inline constexpr int kRightLabelX = 710;
inline constexpr int kLabelY = 300;

}  // namespace diagram
