#pragma once
// A group box drawn as the old platform drew it: an etched frame that begins half
// a line below the top, under a title that sits on its top edge at the left. The
// layout places the buttons 16 px below the top of the box, which the toolkit's
// own group boxes fill with their title above the frame.

#include <QGroupBox>

class EtchedGroupBox : public QGroupBox {
public:
    EtchedGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
