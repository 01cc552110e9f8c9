#include "diagram/retained_canvas.h"

#include <algorithm>
#include <array>

#include "diagram/drawings.h"

namespace diagram {

RetainedCanvas::Call RetainedCanvas::colour(Op op, diagram::Colour color)
{
    Call call;
    call.op = op;
    call.color = color;
    return call;
}

RetainedCanvas::Call RetainedCanvas::penStyle(diagram::PenStyle style)
{
    Call call;
    call.op = Op::Style;
    call.style = style;
    return call;
}

RetainedCanvas::Call RetainedCanvas::at(Op op, int x, int y)
{
    Call call;
    call.op = op;
    call.x1 = x;
    call.y1 = y;
    return call;
}

void RetainedCanvas::setBrushColor(diagram::Colour color)
{
    target_.setBrushColor(color);
    brush_ = color;
    keep(colour(Op::Brush, color));
}

void RetainedCanvas::setPenColor(diagram::Colour color)
{
    target_.setPenColor(color);
    pen_ = color;
    keep(colour(Op::Pen, color));
}

void RetainedCanvas::setPenStyle(diagram::PenStyle style)
{
    target_.setPenStyle(style);
    style_ = style;
    keep(penStyle(style));
}

void RetainedCanvas::setFontColor(diagram::Colour color)
{
    target_.setFontColor(color);
    font_ = color;
    keep(colour(Op::Font, color));
}

void RetainedCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    target_.rectangle(x1, y1, x2, y2);
    // Brush and pen are opaque: a rectangle over the whole panel hides all that
    // was drawn before it. The record starts again from the settings in force.
    const bool coversPanel = std::min(x1, x2) <= kPanelLeft && std::max(x1, x2) >= kPanelRight &&
                             std::min(y1, y2) <= kPanelTop && std::max(y1, y2) >= kPanelBottom;
    if (coversPanel) {
        calls_.clear();
        compactAt_ = kCompactAt;
        if (brush_) calls_.push_back(colour(Op::Brush, *brush_));
        if (pen_) calls_.push_back(colour(Op::Pen, *pen_));
        if (style_) calls_.push_back(penStyle(*style_));
        if (font_) calls_.push_back(colour(Op::Font, *font_));
        // Where the pen stands; a text that put it there is drawn again under the
        // rectangle, which hides it, for the pen to end where the text in the
        // language of the redraw ends.
        if (penMove_) calls_.push_back(*penMove_);
    }
    Call call = at(Op::Rectangle, x1, y1);
    call.x2 = x2;
    call.y2 = y2;
    keep(call);
}

void RetainedCanvas::moveTo(int x, int y)
{
    target_.moveTo(x, y);
    penMove_ = at(Op::Move, x, y);
    keep(at(Op::Move, x, y));
}

void RetainedCanvas::lineTo(int x, int y)
{
    target_.lineTo(x, y);
    penMove_ = at(Op::Move, x, y);
    keep(at(Op::Line, x, y));
}

void RetainedCanvas::textOut(int x, int y, const std::string& text)
{
    target_.textOut(x, y, text);
    Call call = at(Op::Text, x, y);
    call.text = text;
    penMove_ = call;
    keep(std::move(call));
}

void RetainedCanvas::captionOut(int x, int y, const std::string& text, CaptionSlot slot, texts::TextId id)
{
    target_.captionOut(x, y, text, slot, id);
    Call call = at(Op::Caption, x, y);
    call.slot = slot;
    call.id = id;
    penMove_ = call;
    keep(std::move(call));
}

void RetainedCanvas::clear()
{
    target_.clear();
    calls_.clear();
    compactAt_ = kCompactAt;
    brush_.reset();
    pen_.reset();
    style_.reset();
    font_.reset();
    penMove_.reset();
}

void RetainedCanvas::redraw(CaptionSlots& slots)
{
    if (calls_.empty()) return;
    target_.clear();
    for (const Call& c : calls_) {
        switch (c.op) {
            case Op::Brush:
                target_.setBrushColor(c.color);
                break;
            case Op::Pen:
                target_.setPenColor(c.color);
                break;
            case Op::Style:
                target_.setPenStyle(c.style);
                break;
            case Op::Font:
                target_.setFontColor(c.color);
                break;
            case Op::Rectangle:
                target_.rectangle(c.x1, c.y1, c.x2, c.y2);
                break;
            case Op::Move:
                target_.moveTo(c.x1, c.y1);
                break;
            case Op::Line:
                target_.lineTo(c.x1, c.y1);
                break;
            case Op::Text:
                target_.textOut(c.x1, c.y1, c.text);
                break;
            case Op::Caption:
                drawCaption(target_, c.x1, c.y1, slots, c.slot, c.id);
                break;
        }
    }
}

// Two texts have the same box when they stand at the same place with the same
// text in every language: the same caption in the same slot, or equal literals.
bool RetainedCanvas::sameBox(const Call& a, const Call& b)
{
    if (a.op != b.op || a.x1 != b.x1 || a.y1 != b.y1) return false;
    return a.op == Op::Caption ? a.slot == b.slot && a.id == b.id : a.text == b.text;
}

void RetainedCanvas::keep(Call call)
{
    calls_.push_back(std::move(call));
    if (calls_.size() >= compactAt_) compact();
}

// Drops every text that a later text with the same box covers, unless a line
// starts where it left the pen, then the settings nothing uses any more.
void RetainedCanvas::compact()
{
    std::vector<const Call*> coveringTexts;
    bool lineFollows = false;  // the next call after this point that uses the pen position is a line
    std::vector<Call> kept;
    kept.reserve(calls_.size());
    for (auto c = calls_.rbegin(); c != calls_.rend(); ++c) {
        if (c->op == Op::Text || c->op == Op::Caption) {
            const bool covered = std::any_of(coveringTexts.begin(), coveringTexts.end(),
                                             [&](const Call* later) { return sameBox(*later, *c); });
            if (covered && !lineFollows) continue;
            if (!covered) coveringTexts.push_back(&*c);
            lineFollows = false;
        } else if (c->op == Op::Move) {
            lineFollows = false;
        } else if (c->op == Op::Line) {
            lineFollows = true;
        }
        kept.push_back(*c);
    }
    calls_.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
    dropUnusedSettings();
    // What no compaction can make smaller is the picture itself: let it grow
    // before the next try.
    compactAt_ = std::max(kCompactAt, 2 * calls_.size());
}

// Drops each setting that a later one of its kind replaces before anything uses
// it. The last of each kind stays: it is in force after the record.
void RetainedCanvas::dropUnusedSettings()
{
    enum Kind { Brush, Pen, Style, Font, PenPosition, KindCount };
    std::array<bool, KindCount> replacedBeforeUse{};  // by a later call, looking from the end back
    std::vector<Call> kept;
    kept.reserve(calls_.size());
    for (auto c = calls_.rbegin(); c != calls_.rend(); ++c) {
        const auto setting = [&](Kind kind) {
            if (replacedBeforeUse[kind]) return false;
            replacedBeforeUse[kind] = true;
            return true;
        };
        bool keep = true;
        switch (c->op) {
            case Op::Brush:
                keep = setting(Brush);
                break;
            case Op::Pen:
                keep = setting(Pen);
                break;
            case Op::Style:
                keep = setting(Style);
                break;
            case Op::Font:
                keep = setting(Font);
                break;
            case Op::Move:
                keep = setting(PenPosition);
                break;
            case Op::Rectangle:
                replacedBeforeUse[Brush] = replacedBeforeUse[Pen] = replacedBeforeUse[Style] = false;
                break;
            case Op::Line:  // starts at the pen position and moves it
                replacedBeforeUse[Pen] = replacedBeforeUse[Style] = replacedBeforeUse[PenPosition] = false;
                break;
            case Op::Text:
            case Op::Caption:  // moves the pen to the text's end without using it
                replacedBeforeUse[Brush] = replacedBeforeUse[Font] = false;
                replacedBeforeUse[PenPosition] = true;
                break;
        }
        if (keep) kept.push_back(std::move(*c));
    }
    calls_.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

}  // namespace diagram
