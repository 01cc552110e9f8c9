#pragma once
// Both windows on one printed page: the main window's client area (the panel
// with its diagram, the boxes with their texts, the radio buttons with their
// marks; no menu, no push buttons) beside the characteristics window's plots,
// and under them the set-up as a table. The page is any paged device: a
// printer from the print dialog, or a PDF.
//
// When the characteristics window is not shown, its plots are printed as the
// window would open: for the main window's state at its voltage and bias, with
// the window's material and range if it was open before (else the defaults).

class QPagedPaintDevice;
class CharacteristicsWindow;
class FixedWindow;
namespace main_window {
class MainWindowModel;
}

// What the page takes of the windows; the main window gives it.
class PrintedWindows {
public:
    // The main window's model: the plots follow it when the characteristics
    // window is not shown.
    virtual const main_window::MainWindowModel& model() const = 0;
    // The main window, whose client area is painted as the screen shows it.
    virtual FixedWindow& mainWindowView() = 0;
    // The characteristics window if it was made, shown or not; else null.
    virtual CharacteristicsWindow* characteristicsWindow() const = 0;

protected:
    ~PrintedWindows() = default;
};

// A4 landscape with margins of 10 mm, as the page is laid out for.
void useA4Landscape(QPagedPaintDevice& device);

// Paints the one page onto the device; false if the device could not be painted on.
bool printWindows(PrintedWindows& windows, QPagedPaintDevice& device);
