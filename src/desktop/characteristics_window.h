#pragma once
// The characteristics window "特性グラフ": a view of characteristics::CharacteristicsModel.
// Its controls forward the user's events to the model and then mirror it; the
// plots are the model's drawing on a PlotPicture. Modeless: the main window
// opens it from its menu and has it follow every change of its own state.
//
// Its layout fits a screen of 1366×768 with the main window (773×600) beside
// it: the plots with the voltage and range rows above them and the read-back
// below, the material and the operating point in a column on the right.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "characteristics/characteristics_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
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

    // What "Ｖｄに反映" writes into the main window, as a user would: the owner
    // installs it (the window knows nothing of the main window's controls).
    using VdWriter = std::function<void(const characteristics::CharacteristicsModel::VdWrite&)>;
    void setVdWriter(VdWriter writer) { vdWriter_ = std::move(writer); }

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
    // The material: the semiconductor, T and ni; the metal and φm on a
    // Schottky contact only (hidden otherwise).
    QGroupBox* MaterialGroup = nullptr;
    QLabel* SemiconductorCaption = nullptr;
    QComboBox* SemiconductorCombo = nullptr;
    QLabel* TemperatureCaption = nullptr;
    QLineEdit* TemperatureBox = nullptr;
    QLabel* IntrinsicCaption = nullptr;
    QLineEdit* IntrinsicBox = nullptr;
    QLabel* MetalCaption = nullptr;
    QComboBox* MetalCombo = nullptr;  // junction::kMetals, then "typed by hand"
    QLabel* WorkFunctionCaption = nullptr;
    QLineEdit* WorkFunctionBox = nullptr;
    QLabel* WorkFunctionUnit = nullptr;
    // What the material gives (Vbi, the barrier, how far the typed Vd is), and
    // the button that writes Vbi (and the metal's relation) into the main window.
    std::array<QLabel*, 3> MaterialLines{};
    QPushButton* UseForVdButton = nullptr;
    // The page of plots: the voltage characteristics, or the bands and carriers.
    QTabBar* PageTabs = nullptr;
    PlotPicture* Picture = nullptr;
    // The operating point: V, dn, da, d, C, Emax, VB, each a caption, a value and a unit.
    std::array<QLabel*, 7> OperatingValues{};
    // The lines under the Mott–Schottky plot.
    std::array<QLabel*, 5> FitLines{};

private:
    void createControls();
    QGroupBox* createMaterialGroup();
    void connectEvents();
    void connectMaterial();
    void useForVd();
    void saveCsv();
    void saveImage();
    void reportSaveFailure(const QString& path);

    std::unique_ptr<characteristics::CharacteristicsModel> model_;
    VdWriter vdWriter_;
};
