#pragma once
// TForm: a window with a client area in fixed pixel coordinates, as the old
// platform's forms had. Controls are children of clientArea() placed with
// setGeometry(left, top, width, height); the client origin is below the menu bar.

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/colors.h"

class QFont;
class QLabel;

class TForm : public QMainWindow {
public:
    // outerPos, outerSize: the frame's place and size on the screen (title bar,
    // menu bar and borders included), as the layout gives them.
    TForm(const QString& caption, QPoint outerPos, QSize outerSize, QWidget* parent = nullptr);

    QWidget* clientArea() const { return client_; }

private:
    QWidget* client_;
};

// A label of a layout: opaque (the window's background behind its text), its text
// at the top left, placed at `place` but never smaller than its text.
QLabel* addLabel(QWidget* parent, const QRect& place, const QString& text, const QFont& font,
                 TColor color = clWindowText);
