#pragma once
// TForm3, the version window: the maker, the date of the last update and the
// version number. Closing it only hides it.

#include "platform/tform.h"
#include "texts/catalogue.h"

class QLabel;

class TForm3 : public TAuxiliaryForm {
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Null until built (ensureBuilt).
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    // The language of the window's texts.
    void setCatalogue(const texts::Catalogue& catalogue);

protected:
    void buildControls() override;

private:
    const texts::Catalogue* catalogue_;
};

extern TForm3* Form3;
