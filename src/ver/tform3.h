#pragma once
// TForm3, the version window: the maker, the date of the last update and the
// version number. Closing it only hides it.

#include "platform/tform.h"

class QLabel;

class TForm3 : public TForm {
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Creates the three labels if they do not exist yet. Showing the window does
    // it; code that reads the labels of a window never shown calls it first.
    void ensureBuilt();

    void setVisible(bool visible) override;

    // Null until built.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
};

extern TForm3* Form3;
