#pragma once
// TForm2, the help window: how to use the program, in an editable memo. Closing
// it only hides it, so what the user typed is there when it is shown again
// (until the language changes, which writes the help anew).

#include "platform/tform.h"
#include "texts/catalogue.h"

class QPlainTextEdit;

class TForm2 : public TAuxiliaryForm {
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QPlainTextEdit* Memo1 = nullptr;  // null until built (ensureBuilt)

    // The language of the window's texts.
    void setCatalogue(const texts::Catalogue& catalogue);

protected:
    void buildControls() override;

private:
    const texts::Catalogue* catalogue_;
};

extern TForm2* Form2;
