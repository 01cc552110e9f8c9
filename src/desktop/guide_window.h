#pragma once
// GuideWindow: the guide to the characteristics window (its plots, formulas,
// assumptions, the measured-data exercise and the sources of the material
// values), read-only and scrollable. Opened from "ヘルプ" and by F1 in the
// characteristics window; closing it only hides it.

#include <QWidget>

#include "texts/catalogue.h"

class QTextBrowser;

class GuideWindow : public QWidget {
public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QTextBrowser* Text = nullptr;

    // The language of the window's texts.
    void setCatalogue(const texts::Catalogue& catalogue);
    // Shown, in front and active.
    void showInFront();
};
