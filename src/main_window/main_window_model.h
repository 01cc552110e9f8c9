#pragma once
// The main window without a toolkit: the state of every control that the
// handlers read or write, and every handler as an operation on it. A view (the
// Qt window MainWindow, the browser page) forwards the user's events here and then
// mirrors the state; it holds no state and no logic of its own.
//
// The state is the chosen device kind, work-function relation and bias (from
// which every menu check mark and radio button follows), the ten box texts, the
// junction state of the last command and the caption slots of the diagram.
// A handler's effects are box texts, drawing on the canvas, and requests to the
// view: show a failure report, a domain-error box, the help or version window.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "diagram/canvas.h"
#include "diagram/captions.h"
#include "diagram/retained_canvas.h"
#include "numbers/failure.h"
#include "physics/device.h"
#include "physics/junction_state.h"
#include "physics/prelude.h"
#include "texts/catalogue.h"

namespace main_window {

using physics::Bias;
using physics::Device;
using physics::Relation;

// The ten boxes, in the order of the window: the six parameters, then the four
// results (the widths of the depletion layer's n side, its p side and the whole,
// and the capacitance).
enum class Box {
    Area,
    RelativePermittivity,
    DiffusionPotential,
    DonorDensity,
    AcceptorDensity,
    Voltage,
    NSideWidth,
    PSideWidth,
    Width,
    Capacitance
};
inline constexpr int kBoxCount = 10;
inline constexpr int kParameterBoxCount = 6;

// The menu items with a check mark: "ショットキー障壁ダイオード" (the submenu of
// both Schottky diodes), the pn junction, Schottky on p-type, on n-type.
enum class MenuItem { SchottkyMenu, Pn, SchottkyP, SchottkyN };

// Forward / reverse bias; the work-function relations φm>φs / φm<φs.
enum class RadioButton { ForwardBias, ReverseBias, MetalAbove, MetalBelow };

// Which command ran last: "熱平衡状態", "電圧印加" or "消去"; none after a
// new device kind or before any ran. A set-up records it to replay the panel.
enum class Command { None, Equilibrium, Voltage, Erase };

struct RadioButtonState {
    bool checked = false;
    bool enabled = true;
    friend bool operator==(const RadioButtonState&, const RadioButtonState&) = default;
};

// What a handler asks of the view beyond box texts and drawing.
class MainWindowRequests {
public:
    virtual ~MainWindowRequests() = default;
    // A square root of a negative number ("pow" or "sqrt"); the computation goes
    // on with not-a-number once this returns. The desktop shows the box at once
    // and returns when it is closed; a browser, which cannot block inside a
    // handler, queues it and shows the queue in order after the handler returns.
    virtual void showDomainError(std::string_view functionName) = 0;
    // A failure ended the handler; what it wrote and drew before stays.
    virtual void showFailureReport(const numbers::Failure& failure) = 0;
    virtual void showHelpWindow() = 0;
    virtual void showVersionWindow() = 0;
    // Opens the characteristics window, or brings it to the front if it is open.
    virtual void showCharacteristicsWindow() = 0;
};

class MainWindowModel {
public:
    // The canvas draws on the view's panel; the decimal separator is the user's
    // (numbers are read and written with it).
    MainWindowModel(MainWindowRequests& view, diagram::Canvas& canvas, std::string decimalSeparator = ".");

    // --- State ----------------------------------------------------------------
    const std::string& boxText(Box box) const { return boxes_[index(box)]; }
    // The user's edit of a box.
    void setBoxText(Box box, std::string text) { boxes_[index(box)] = std::move(text); }
    // The texts of the six parameter boxes, as the prelude reads them.
    physics::ParameterTexts parameterTexts() const;

    std::optional<Device> device() const { return device_; }
    std::optional<Relation> relation() const { return relation_; }  // none until a Schottky diode is chosen
    std::optional<Bias> bias() const { return bias_; }              // none until start

    bool isChecked(MenuItem item) const;
    RadioButtonState radioButton(RadioButton button) const;

    const physics::JunctionState& junction() const { return junction_; }
    Command lastCommand() const { return lastCommand_; }
    const diagram::CaptionSlots& captions() const { return captions_; }

    const std::string& decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // The language of what the handlers draw (numbers are the same in every
    // language); the views make their texts and messages from it too. A new
    // language redraws the panel at once: the same picture, its captions in the
    // new language, nothing computed again.
    const texts::Catalogue& catalogue() const { return *captions_.texts; }
    void setCatalogue(const texts::Catalogue& catalogue);

    // --- Events of the user ---------------------------------------------------
    // A radio button the user checks: nothing if it is disabled or already
    // checked; else it becomes checked (the other of its group unchecked) and
    // its handler runs.
    void checkRadioButton(RadioButton button);

    // --- Handlers ---------------------------------------------------------------
    // Each runs to its end or to a failure, which it reports to the view.
    void start();               // the window exists: forward bias checked
    void choosePn();            // "ｐｎ接合ダイオード"
    void chooseSchottkyP();     // "ｐ型半導体" (Schottky)
    void chooseSchottkyN();     // "ｎ型半導体" (Schottky)
    void forwardBiasChecked();  // forward bias became checked: its polarity labels
    void reverseBiasChecked();  // reverse bias became checked
    void metalAboveChecked();   // φm>φs became checked: the Schottky schematic
    void metalBelowChecked();   // φm<φs became checked
    void showEquilibrium();     // "熱平衡状態"
    void applyVoltage();        // "電圧印加"
    void erase();               // "消去"
    void showHelp();            // "使い方"
    void showVersion();         // "バージョン情報"
    // "特性グラフ"
    void showCharacteristics();

private:
    class Io;  // the result boxes and domain errors as the computations see them

    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }

    template <class Body>
    void run(Body&& body);

    // Checks a button as a handler does: its handler runs if it was unchecked,
    // also while it is disabled.
    void setRadioChecked(RadioButton button);
    void runRadioHandler(RadioButton button);
    void chooseSchottky(Device device);
    void writeParameterTexts(const physics::ParameterTexts& texts);
    void drawDeviceSchematic(Device device);

    void forwardBiasLabels();
    void reverseBiasLabels();
    void workFunctionSchematic(Relation relation);
    void command(bool applied);  // showEquilibrium (false) and applyVoltage (true)

    MainWindowRequests& view_;
    diagram::RetainedCanvas canvas_;  // over the view's canvas
    std::string decimalSeparator_;

    std::array<std::string, kBoxCount> boxes_;
    std::optional<Device> device_;
    std::optional<Relation> relation_;
    std::optional<Bias> bias_;
    physics::JunctionState junction_;
    Command lastCommand_ = Command::None;
    diagram::CaptionSlots captions_;
};

}  // namespace main_window
