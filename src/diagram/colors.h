#pragma once
// Colours and pen styles of the canvas. Plain C++ (no toolkit), so that the
// drawing sequences can name them; the Qt canvas maps them to QColor.
//
// A colour is stored as the old platform stored it: 0x00BBGGRR for an RGB colour,
// and a system colour (taken from the palette at drawing time) with the top bit
// set and the system colour's index below.

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x80000008;  // system colour: window text
inline constexpr TColor clBtnFace = 0x8000000F;     // system colour: button face

inline constexpr bool isSystemColor(TColor c)
{
    return (c & 0x80000000u) != 0;
}
inline constexpr int redOf(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
inline constexpr int greenOf(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int blueOf(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// The panel's drawings use psSolid only; a plot canvas (plot_canvas.h) also draws
// its lines dashed or dotted.
enum TPenStyle { psSolid, psDash, psDot };
