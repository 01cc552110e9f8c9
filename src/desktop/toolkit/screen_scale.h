#pragma once
// Scaling the windows on one screen while the program runs, for a projector:
// Qt's scale factor for the screen, so that every window on it is laid out in
// the same logical pixels and drawn at the new density (lines and text stay
// sharp; nothing is magnified as a picture). Qt reads its scale factors from
// the environment at start; changing one later has no public interface, so
// this file is the one place that uses Qt's private one.

#include <QSize>

class QScreen;
class QWidget;

// The scale this program has set on the screen (1 when none).
double programScale(const QScreen& screen);
void setProgramScale(QScreen& screen, double scale);

// The scale at which `content` logical pixels, at a device pixel ratio of 1,
// fill `native` device pixels, whole: the smaller of the two ratios; 1 for
// an empty size.
double fillingScale(QSize content, QSize native);

// "画面に合わせる": the window, and the one beside it (null when there is
// none), scaled on the window's screen so that they fill its free area side by
// side, then moved to its top left; when not `on`, the screen's scale undone.
void fitWindowsToScreen(QWidget& window, QWidget* beside, bool on);

// Whether the user had the windows fitted to the screen, for the next start.
bool rememberedFitToScreen();
void rememberFitToScreen(bool on);
