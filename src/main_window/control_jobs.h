#pragma once
// What each control of the layout (layout.h) does in the model: the box an
// edit box shows, the radio button a radio button is, the handler a push
// button's click runs; the labels that name each box; the order Tab takes.
// Both views read these: the desktop routes its widgets' events by them and
// names its boxes for screen readers, the page's markup is written from them.

#include <optional>
#include <vector>

#include "main_window/layout.h"
#include "main_window/main_window_model.h"

namespace main_window {

using Handler = void (MainWindowModel::*)();

// None for a control of another kind.
std::optional<Box> boxOf(Control control);
std::optional<RadioButton> radioButtonOf(Control control);
std::optional<Handler> handlerOf(Control control);

Control controlOf(Box box);
Control controlOf(RadioButton button);

// The labels around a box: the caption beside it (what names it, and what
// Alt with its letter focuses it by), the first line of a caption that takes
// two ("ｎ型半導体の" over "空乏層幅ｄｎ＝"), and the unit after it.
struct BoxCaptions {
    Control box;
    std::optional<Control> upperLine;
    Control caption;
    std::optional<Control> unit;
};
const BoxCaptions& captionsOf(Box box);

// The label whose text names the panel, which has no caption of its own.
inline constexpr Control kPanelNamedBy = Control::PanelCaption;

// Whether a control of this kind takes the keyboard's focus.
bool takesFocus(ControlKind kind);

// The controls that take focus, in the order Tab goes through them: the
// layout's, which reads top to bottom (bias, work function, the six parameter
// boxes, the three buttons, the four result boxes).
std::vector<Control> tabOrder();

}  // namespace main_window
