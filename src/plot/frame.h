#pragma once
// A frame with its two axes laid along it: where a value of the data lies in the
// picture. A plot describes its curves and markers in the data's own units
// (volts, farads, metres) and the frame turns them into pixels.

#include <utility>
#include <vector>

#include "diagram/plot_canvas.h"
#include "plot/axis.h"
#include "plot/box.h"

namespace plot {

struct Frame {
    Box box;
    Axis x;
    Axis y;

    // The axes laid along the box: x from its left pixel to its right one, y
    // from its bottom pixel up to its top one.
    static Frame spanning(const Box& box, Axis x, Axis y)
    {
        x.from = box.left;
        x.to = box.right - 1;
        y.from = box.bottom - 1;
        y.to = box.top;
        return {box, std::move(x), std::move(y)};
    }

    diagram::PointF at(double xValue, double yValue) const { return {x.pixel(xValue), y.pixel(yValue)}; }

    // The pixels of a curve through the items, at (xOf(item), yOf(item)).
    template <class Item, class X, class Y>
    std::vector<diagram::PointF> points(const std::vector<Item>& items, X xOf, Y yOf) const
    {
        std::vector<diagram::PointF> out;
        out.reserve(items.size());
        for (const Item& item : items) out.push_back(at(xOf(item), yOf(item)));
        return out;
    }
};

}  // namespace plot
