#pragma once
// A canvas that passes every call on to another and keeps the calls that make
// what the panel shows: those since the panel was last blanked (a rectangle
// over the whole panel hides everything drawn before it), or since the start.
// Captions are kept by their identifier and slot, so that redraw() draws the
// same picture again in another language without computing anything again.
//
// The redrawn picture is exactly what the same calls draw in the new language.
// What is kept stays bounded all the same: when the calls since the panel was
// blanked run into thousands (the bias buttons draw their labels anew on each
// click), every text that a later text with the same box covers is dropped,
// with the colour settings that only it used. The only pixels this changes are
// the faint edges of glyphs that reach beyond their box, which each drawing
// darkens: those of the dropped texts are not drawn again.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "diagram/canvas.h"
#include "diagram/captions.h"

namespace diagram {

class RetainedCanvas : public Canvas {
public:
    explicit RetainedCanvas(Canvas& target) : target_(target) {}

    void setBrushColor(diagram::Colour color) override;
    void setPenColor(diagram::Colour color) override;
    void setPenStyle(diagram::PenStyle style) override;
    void setFontColor(diagram::Colour color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    void captionOut(int x, int y, const std::string& text, CaptionSlot slot, texts::TextId id) override;
    // Clears the target and forgets everything kept.
    void clear() override;

    // Clears the target and draws what is kept on it again, each caption from
    // the catalogue of `slots` into its slot, as drawCaption does. Nothing
    // while nothing has been drawn.
    void redraw(CaptionSlots& slots);

    // The number of calls kept.
    std::size_t keptCalls() const { return calls_.size(); }

private:
    enum class Op { Brush, Pen, Style, Font, Rectangle, Move, Line, Text, Caption };
    struct Call {
        Op op = Op::Move;
        diagram::Colour color = 0;
        diagram::PenStyle style = diagram::PenStyle::Solid;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        std::string text;  // of a text that is no caption
        CaptionSlot slot = CaptionSlot::LegendRed;
        texts::TextId id = texts::TextId::Count;
    };

    static Call colour(Op op, diagram::Colour color);
    static Call penStyle(diagram::PenStyle style);
    static Call at(Op op, int x, int y);
    static bool sameBox(const Call& a, const Call& b);
    void keep(Call call);
    void compact();
    void dropUnusedSettings();

    static constexpr std::size_t kCompactAt = 4096;  // calls

    Canvas& target_;
    std::vector<Call> calls_;
    std::size_t compactAt_ = kCompactAt;
    // The settings made since the start: they carry over to a new record when
    // the panel is blanked. One never made is what clear() restores.
    std::optional<diagram::Colour> brush_;
    std::optional<diagram::Colour> pen_;
    std::optional<diagram::PenStyle> style_;
    std::optional<diagram::Colour> font_;
    // The last call that moved the pen: a move (a line's end is kept as one) or
    // a text, whose end depends on its font and language.
    std::optional<Call> penMove_;
};

}  // namespace diagram
