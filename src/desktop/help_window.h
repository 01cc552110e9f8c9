#pragma once
// HelpWindow, the help window: how to use the program, in an editable memo. Closing
// it only hides it, so what the user typed is there when it is shown again
// (until the language changes, which writes the help anew).

#include "desktop/toolkit/fixed_window.h"
#include "texts/catalogue.h"

class QPlainTextEdit;

class HelpWindow : public AuxiliaryWindow {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;  // null until built (ensureBuilt)

    // The language of the window's texts.
    void setCatalogue(const texts::Catalogue& catalogue);

protected:
    void buildControls() override;

private:
    const texts::Catalogue* catalogue_;
};
