#pragma once
// TForm: a window with a client area in fixed pixel coordinates, as the old
// platform's forms had. Controls are children of clientArea() placed with
// setGeometry(left, top, width, height); the client origin is below the menu bar.

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

class TForm : public QMainWindow {
public:
    // outerPos, outerSize: the frame's place and size on the screen (title bar,
    // menu bar and borders included), as the layout gives them.
    TForm(const QString& caption, QPoint outerPos, QSize outerSize, QWidget* parent = nullptr);

    QWidget* clientArea() const { return client_; }

private:
    QWidget* client_;
};
