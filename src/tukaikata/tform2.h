#pragma once
// TForm2, the help window: how to use the program, in an editable memo. Closing
// it only hides it, so what the user typed is there when it is shown again.

#include "platform/tform.h"

class QPlainTextEdit;

class TForm2 : public TForm {
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Creates the memo if it does not exist yet. Showing the window does it; code
    // that reads the memo of a window never shown calls it first.
    void ensureBuilt();

    void setVisible(bool visible) override;

    QPlainTextEdit* Memo1 = nullptr;  // null until built
};

extern TForm2* Form2;
