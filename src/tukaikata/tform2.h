#pragma once
// TForm2, the help window: how to use the program, in an editable memo. Closing
// it only hides it, so what the user typed is there when it is shown again.

#include "platform/tform.h"

class QPlainTextEdit;

class TForm2 : public TAuxiliaryForm {
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QPlainTextEdit* Memo1 = nullptr;  // null until built (ensureBuilt)

protected:
    void buildControls() override;
};

extern TForm2* Form2;
