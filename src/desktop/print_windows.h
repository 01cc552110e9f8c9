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
class MainWindow;

// A4 landscape with margins of 10 mm, as the page is laid out for.
void useA4Landscape(QPagedPaintDevice& device);

// Paints the one page onto the device; false if the device could not be painted on.
bool printWindows(MainWindow& mainWindow, QPagedPaintDevice& device);
