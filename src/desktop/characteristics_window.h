#pragma once
// The characteristics window "特性グラフ": a view of characteristics::CharacteristicsModel.
// Its controls forward the user's events to the model and then mirror it; the
// plots are the model's drawing on a PlotPicture. Modeless: the main window
// opens it from its menu and has it follow every change of its own state.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "characteristics/characteristics_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class PlotPicture;

namespace main_window {
class MainWindowModel;
}

class CharacteristicsWindow : public QWidget {
public:
    explicit CharacteristicsWindow(QWidget* parent = nullptr);
    ~CharacteristicsWindow() override;

    // Shows the window for the main window's state, at its voltage and bias; if
    // it is shown already, only brings it to the front.
    void openFrom(const main_window::MainWindowModel& mainWindow);
    // Recomputes for the main window's state, if the window is shown.
    void follow(const main_window::MainWindowModel& mainWindow);

    // Without a dialog: the sweep as CSV, the plots as PNG; false if the file
    // could not be written (the window then says so in a message box).
    bool exportCsv(const QString& path);
    bool exportImage(const QString& path);
    // The plots onto the clipboard, as an image (Ctrl+C).
    void copyImage();
    // The plots as they are shown, drawn anew at a device pixel ratio of `ratio`.
    QImage plotsImage(qreal ratio = 1);

    characteristics::CharacteristicsModel& model() { return *model_; }
    const characteristics::CharacteristicsModel& model() const { return *model_; }
    void mirrorModel();

    // The controls, public so that tests reach them.
    QLabel* StatusLabel = nullptr;
    QLabel* VoltageCaption = nullptr;
    QLineEdit* VoltageBox = nullptr;
    QSlider* VoltageSlider = nullptr;
    QLabel* LowerCaption = nullptr;
    QLineEdit* LowerBox = nullptr;
    QLabel* UpperCaption = nullptr;
    QLineEdit* UpperBox = nullptr;
    QCheckBox* LogCheck = nullptr;
    QPushButton* SaveCsvButton = nullptr;
    QPushButton* SaveImageButton = nullptr;
    PlotPicture* Picture = nullptr;
    // The operating point: V, dn, da, d, C, each a caption, a value and a unit.
    std::array<QLabel*, 5> OperatingValues{};
    // The lines under the Mott–Schottky plot.
    std::array<QLabel*, 5> FitLines{};

private:
    void createControls();
    void connectEvents();
    void saveCsv();
    void saveImage();
    void reportSaveFailure(const QString& path);

    std::unique_ptr<characteristics::CharacteristicsModel> model_;
};
