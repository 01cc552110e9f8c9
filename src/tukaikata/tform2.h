#pragma once
// TForm2, the help window: how to use the program, in an editable memo. Closing
// it only hides it, so what the user typed is there when it is shown again.

#include "platform/tform.h"

class QPlainTextEdit;

class TForm2 : public TForm {
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QPlainTextEdit* Memo1 = nullptr;
};

extern TForm2* Form2;
