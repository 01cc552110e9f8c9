#include "main_window/main_window_model.h"

#include <algorithm>
#include <utility>

#include "diagram/drawings.h"
#include "numbers/number_text.h"
#include "physics/computations.h"
#include "physics/junction_io.h"
#include "physics/prelude.h"
#include "physics/presets.h"

namespace main_window {

// The result boxes and the domain-error box as the computations see them.
class MainWindowModel::Io : public physics::JunctionIo {
public:
    explicit Io(MainWindowModel& model) : model_(model) {}

    void setResultText(physics::ResultBox box, const std::string& text) override
    {
        model_.boxes_[index(Box::NSideWidth) + static_cast<std::size_t>(box)] = text;
    }
    std::string decimalSeparator() const override { return model_.decimalSeparator_; }
    void reportDomainError(std::string_view functionName) override
    {
        model_.view_.showDomainError(functionName);
    }

private:
    MainWindowModel& model_;
};

namespace {

bool isSchottky(std::optional<Device> device)
{
    return device && *device != Device::Pn;
}

}  // namespace

MainWindowModel::MainWindowModel(MainWindowRequests& view, diagram::Canvas& canvas,
                                 std::string decimalSeparator)
    : view_(view), canvas_(canvas), decimalSeparator_(std::move(decimalSeparator))
{
    boxes_.fill(numbers::integerText(0));
}

void MainWindowModel::setCatalogue(const texts::Catalogue& catalogue)
{
    if (captions_.texts == &catalogue) return;
    captions_.texts = &catalogue;
    canvas_.redraw(captions_);
}

physics::ParameterTexts MainWindowModel::parameterTexts() const
{
    physics::ParameterTexts texts;
    std::copy_n(boxes_.begin(), texts.size(), texts.begin());
    return texts;
}

bool MainWindowModel::isChecked(MenuItem item) const
{
    switch (item) {
        case MenuItem::SchottkyMenu:
            return isSchottky(device_);
        case MenuItem::Pn:
            return device_ == Device::Pn;
        case MenuItem::SchottkyP:
            return device_ == Device::SchottkyP;
        case MenuItem::SchottkyN:
            return device_ == Device::SchottkyN;
    }
    return false;
}

RadioButtonState MainWindowModel::radioButton(RadioButton button) const
{
    // The work-function buttons are enabled only while a Schottky diode is chosen;
    // the one that was checked stays checked while they are disabled.
    switch (button) {
        case RadioButton::ForwardBias:
            return {bias_ == Bias::Forward, true};
        case RadioButton::ReverseBias:
            return {bias_ == Bias::Reverse, true};
        case RadioButton::MetalAbove:
            return {relation_ == Relation::MetalAbove, isSchottky(device_)};
        case RadioButton::MetalBelow:
            return {relation_ == Relation::MetalBelow, isSchottky(device_)};
    }
    return {};
}

// A failure ends the handler where it happens; what it wrote and drew stays.
template <class Body>
void MainWindowModel::run(Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const numbers::Failure& failure) {
        view_.showFailureReport(failure);
    }
}

void MainWindowModel::checkRadioButton(RadioButton button)
{
    const RadioButtonState state = radioButton(button);
    if (!state.enabled || state.checked) return;
    run([&] { setRadioChecked(button); });
}

void MainWindowModel::setRadioChecked(RadioButton button)
{
    if (radioButton(button).checked) return;
    switch (button) {
        case RadioButton::ForwardBias:
            bias_ = Bias::Forward;
            break;
        case RadioButton::ReverseBias:
            bias_ = Bias::Reverse;
            break;
        case RadioButton::MetalAbove:
            relation_ = Relation::MetalAbove;
            break;
        case RadioButton::MetalBelow:
            relation_ = Relation::MetalBelow;
            break;
    }
    runRadioHandler(button);
}

void MainWindowModel::runRadioHandler(RadioButton button)
{
    switch (button) {
        case RadioButton::ForwardBias:
            forwardBiasLabels();
            break;
        case RadioButton::ReverseBias:
            reverseBiasLabels();
            break;
        case RadioButton::MetalAbove:
            workFunctionSchematic(Relation::MetalAbove);
            break;
        case RadioButton::MetalBelow:
            workFunctionSchematic(Relation::MetalBelow);
            break;
    }
}

// --- Handlers -----------------------------------------------------------------

void MainWindowModel::start()
{
    run([&] { setRadioChecked(RadioButton::ForwardBias); });  // draws nothing yet: no device kind
}

void MainWindowModel::choosePn()
{
    lastCommand_ = Command::None;
    run([&] {
        writeParameterTexts(physics::pnPresets(decimalSeparator_));
        // The relation that was checked stays checked, out of reach until a Schottky diode.
        device_ = Device::Pn;
        drawDeviceSchematic(Device::Pn);
    });
}

void MainWindowModel::chooseSchottkyP()
{
    lastCommand_ = Command::None;
    run([&] {
        writeParameterTexts(physics::schottkyPPresets(decimalSeparator_));
        chooseSchottky(Device::SchottkyP);
        drawDeviceSchematic(Device::SchottkyP);
    });
}

void MainWindowModel::chooseSchottkyN()
{
    lastCommand_ = Command::None;
    run([&] {
        writeParameterTexts(physics::schottkyNPresets(decimalSeparator_));
        chooseSchottky(Device::SchottkyN);
        drawDeviceSchematic(Device::SchottkyN);
    });
}

void MainWindowModel::forwardBiasChecked()
{
    run([&] { forwardBiasLabels(); });
}

void MainWindowModel::reverseBiasChecked()
{
    run([&] { reverseBiasLabels(); });
}

void MainWindowModel::metalAboveChecked()
{
    run([&] { workFunctionSchematic(Relation::MetalAbove); });
}

void MainWindowModel::metalBelowChecked()
{
    run([&] { workFunctionSchematic(Relation::MetalBelow); });
}

void MainWindowModel::showEquilibrium()
{
    lastCommand_ = Command::Equilibrium;
    run([&] { command(false); });
}

void MainWindowModel::applyVoltage()
{
    lastCommand_ = Command::Voltage;
    run([&] { command(true); });
}

void MainWindowModel::erase()
{
    lastCommand_ = Command::Erase;
    run([&] {
        diagram::blankPanel(canvas_);
        diagram::drawLegend(canvas_, captions_);
        boxes_.fill(numbers::integerText(0));
    });
}

void MainWindowModel::showHelp()
{
    view_.showHelpWindow();
}

void MainWindowModel::showVersion()
{
    view_.showVersionWindow();
}

void MainWindowModel::showCharacteristics()
{
    view_.showCharacteristicsWindow();
}

// --- Steps ----------------------------------------------------------------------

// The menu and work-function steps of choosing a Schottky diode: its check marks
// (the submenu's included), then φm>φs checked, which runs metalAboveChecked if it
// was not checked (the schematic drawn next covers what it draws), and both
// relations enabled.
void MainWindowModel::chooseSchottky(Device device)
{
    device_ = device;
    setRadioChecked(RadioButton::MetalAbove);
}

void MainWindowModel::writeParameterTexts(const physics::ParameterTexts& texts)
{
    std::copy(texts.begin(), texts.end(), boxes_.begin());
}

// Step 4 of choosing a device kind: its schematic (φm>φs for a Schottky diode),
// then the legend.
void MainWindowModel::drawDeviceSchematic(Device device)
{
    const Bias bias = bias_.value_or(Bias::Forward);
    switch (device) {
        case Device::Pn:
            diagram::drawPnSchematic(canvas_, captions_, bias);
            break;
        case Device::SchottkyP:
        case Device::SchottkyN:
            diagram::drawSchottkySchematic(canvas_, captions_, device, bias, Relation::MetalAbove);
            break;
    }
    diagram::drawLegend(canvas_, captions_);
}

// The labels of the new bias in black over what the panel shows; nothing
// without a device kind.
void MainWindowModel::forwardBiasLabels()
{
    if (!device_) return;
    canvas_.setFontColor(diagram::colour::black);
    diagram::drawPolarityLabels(canvas_, captions_, device_, Bias::Forward);
}

void MainWindowModel::reverseBiasLabels()
{
    if (!device_) return;
    canvas_.setFontColor(diagram::colour::black);
    diagram::drawPolarityLabels(canvas_, captions_, device_, Bias::Reverse);
}

// The Schottky schematic of the relation for the checked device kind, then the
// legend (drawn whatever the device kind).
void MainWindowModel::workFunctionSchematic(Relation relation)
{
    const Bias bias = bias_.value_or(Bias::Forward);
    if (isSchottky(device_)) diagram::drawSchottkySchematic(canvas_, captions_, *device_, bias, relation);
    diagram::drawLegend(canvas_, captions_);
}

// The skeleton of both commands: the prelude, then the computation and diagram of
// the checked device kind and relation, then the legend. Without a device kind
// the prelude still runs (and reports a box that is not a number).
void MainWindowModel::command(bool applied)
{
    physics::runPrelude(junction_, parameterTexts(), bias_ == Bias::Reverse, decimalSeparator_);

    Io io(*this);
    auto& s = junction_;
    const Bias bias = bias_.value_or(Bias::Forward);
    if (device_ == Device::Pn) {
        if (applied) {
            physics::pnApplied(s, io);
            diagram::drawPnApplied(canvas_, captions_, bias, s);
        } else {
            physics::pnEquilibrium(s, io);
            diagram::drawPnEquilibrium(canvas_, captions_, bias, s);
        }
    } else if (isSchottky(device_) && relation_) {
        // The diagram computes the pixel fields once it has blanked the panel.
        const Device device = *device_;
        const Relation relation = *relation_;
        if (applied) {
            physics::schottkyApplied(s, io, device, relation);
            diagram::drawSchottkyApplied(canvas_, captions_, device, bias, relation, s,
                                         [&] { physics::schottkyAppliedPixels(s, device, relation); });
        } else {
            physics::schottkyEquilibrium(s, io, device);
            diagram::drawSchottkyEquilibrium(canvas_, captions_, device, bias, relation, s,
                                             [&] { physics::schottkyEquilibriumPixels(s, device); });
        }
    }
    diagram::drawLegend(canvas_, captions_);
}

}  // namespace main_window
