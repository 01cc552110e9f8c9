#pragma once
// The main window's client area: a widget for every control of the layout's
// table (main_window/layout.h), at its place, with its kind, font and caption,
// reached by its job. What the controls' events do is the main window's to
// connect; this makes them, gives them their texts in a language, names them
// for screen readers and orders them for the keyboard.

#include <QWidget>
#include <array>

#include "main_window/layout.h"
#include "texts/catalogue.h"

class PanelPicture;

class MainWindowControls {
public:
    // Makes the controls in the client area, in the order of the layout's
    // table, with the catalogue's texts. Bevels lie beneath every other
    // control; the panel stays above its frame.
    MainWindowControls(QWidget& client, const texts::Catalogue& texts);

    QWidget* control(main_window::Control control) const
    {
        return widgets_[static_cast<std::size_t>(control)];
    }
    PanelPicture* panel() const;

    // Every caption anew in the catalogue's language; a label or radio button
    // grows to fit its text.
    void setTexts(const texts::Catalogue& texts);
    // The names a screen reader says, from the captions as they are now.
    void nameForScreenReaders();
    // Each box's caption focuses it (Alt with its letter), and Tab goes through
    // the controls in the layout's order (main_window::tabOrder).
    void setUpKeyboardAccess();

private:
    std::array<QWidget*, main_window::kControlCount> widgets_{};
};
