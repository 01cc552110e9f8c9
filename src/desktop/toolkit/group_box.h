#pragma once
// A group box drawn as the old platform drew it: an etched frame that begins half
// a line below the top, under a title that sits on its top edge at the left. The
// layout places the buttons 16 px below the top of the box, which the toolkit's
// own group boxes fill with their title above the frame. Painting it here rather
// than through a style sheet keeps the style-sheet machinery (its parser and a
// second style wrapped around the first) out of the program.

#include <QGroupBox>

class EtchedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
