#pragma once
// VersionWindow, the version window: the maker, the date of the last update and the
// version number. Closing it only hides it.

#include "desktop/toolkit/fixed_window.h"
#include "texts/catalogue.h"

class QLabel;

class VersionWindow : public AuxiliaryWindow {
public:
    explicit VersionWindow(QWidget* parent = nullptr);

    // Null until built (ensureBuilt).
    QLabel* makerLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QLabel* versionLabel = nullptr;

    // The language of the window's texts.
    void setCatalogue(const texts::Catalogue& catalogue);

protected:
    void buildControls() override;

private:
    const texts::Catalogue* catalogue_;
};
