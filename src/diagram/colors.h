#pragma once
// Colours and pen styles of the canvas. Plain C++ (no toolkit), so that the
// drawing sequences can name them; the Qt canvas maps them to QColor.
//
// A colour is stored as the old platform stored it: 0x00BBGGRR for an RGB colour,
// and a system colour (taken from the palette at drawing time) with the top bit
// set and the system colour's index below.

#include <cstdint>

namespace diagram {

using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour black = 0x000000;
inline constexpr Colour navy = 0x800000;
inline constexpr Colour olive = 0x008080;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour blue = 0xFF0000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour windowText = 0x80000008;  // system colour: window text
inline constexpr Colour buttonFace = 0x8000000F;  // system colour: button face
}  // namespace colour

inline constexpr bool isSystemColour(Colour c)
{
    return (c & 0x80000000u) != 0;
}
inline constexpr int redOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
inline constexpr int greenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int blueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// The panel's drawings use Solid only; a plot canvas (plot_canvas.h) also draws
// its lines dashed or dotted.
enum class PenStyle { Solid, Dash, Dot };

}  // namespace diagram
