#include "session_driver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "desktop/help_window.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/version_window.h"
#include "numbers/number_text.h"
#include "program_texts.h"

using main_window::Control;

namespace session {

namespace {

const QRect kPanel(304, 96, 441, 441);

std::array<QLineEdit*, 6> parameterBoxes(const MainWindow& w)
{
    return {w.editBox(Control::Area),
            w.editBox(Control::Permittivity),
            w.editBox(Control::DiffusionPotential),
            w.editBox(Control::DonorDensity),
            w.editBox(Control::AcceptorDensity),
            w.editBox(Control::Voltage)};
}

std::array<QLineEdit*, 4> resultBoxes(const MainWindow& w)
{
    return {w.editBox(Control::NWidth), w.editBox(Control::PWidth), w.editBox(Control::Width),
            w.editBox(Control::Capacitance)};
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

}  // namespace

const std::vector<QString>& listedTexts()
{
    static const std::vector<QString> texts = {
        // extremes: zero, denormals, the ends of the double range, overflow and
        // underflow at conversion, beyond the extended range, the exponent limit
        "0", "-0", "1E-320", "-1E-320", "1E308", "-1E308", "1E309", "-1E309", "1E-400", "1E4933", "1e500",
        "1e5000", "1.7976931348623157E308", "4.9E-324", "2147483648", "9223372036854775808", "1E-30", "1E30",
        // presets and ordinary values
        "0.1", "11.8", "0.6", "1E15", "1E18", "2", "-2", "0.3", "5", "0.0001",
        // texts that fail, or read oddly
        "", " ", ".", "1e", "+.5e+1", " 1.5 ", "1,5", "1.5V", "abc", "NAN", "INF", "\t1", "１", "0x10",
        QStringLiteral("'は浮動小数点数ではありません"), "%s%n%d"};
    return texts;
}

std::uint8_t StepReader::byte()
{
    return pos_ < bytes_.size() ? bytes_[pos_++] : 0;
}

bool StepReader::next(Step& step)
{
    if (pos_ >= bytes_.size() || steps_ >= kMaxSteps) return false;
    ++steps_;
    step = Step{};
    step.action = static_cast<Action>(byte() % static_cast<std::uint8_t>(Action::Count));
    switch (step.action) {
        case Action::TypeBytes: {
            step.box = byte() % 6;
            const std::size_t length = byte() % 32;
            const std::size_t available = std::min(length, bytes_.size() - pos_);
            step.text = QString::fromUtf8(reinterpret_cast<const char*>(bytes_.data() + pos_),
                                          static_cast<qsizetype>(available));
            pos_ += available;
            break;
        }
        case Action::TypeListedText:
            step.box = byte() % 6;
            step.text = listedTexts()[byte() % listedTexts().size()];
            break;
        case Action::TypeNumberText: {
            step.box = byte() % 6;
            std::array<std::uint8_t, 8> bits{};
            for (auto& b : bits) b = byte();
            double value = 0;
            std::memcpy(&value, bits.data(), sizeof value);
            step.text = QString::fromStdString(numbers::numberText(value));
            break;
        }
        default:
            break;
    }
    return true;
}

std::string describe(const Step& step)
{
    static const char* const names[] = {
        "choose pn",        "choose Schottky p", "choose Schottky n", "choose φm>φs",   "choose φm<φs",
        "choose forward",   "choose reverse",    "press 熱平衡状態",  "press 電圧印加", "press 消去",
        "open help",        "open version",      "close help",        "close version",  "type bytes",
        "type listed text", "type number text"};
    std::string text = names[static_cast<int>(step.action)];
    if (step.action >= Action::TypeBytes)
        text += " [" + utf8(step.text) + "] into Edit" + std::to_string(step.box + 1);
    return text;
}

Session::Session() : window_(std::make_unique<MainWindow>())
{
    window_->show();
    QApplication::processEvents();
    pristine_ = window_->clientArea()->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    std::vector<QRect> changing = {kPanel, window_->groupBox(Control::BiasGroup)->geometry(),
                                   window_->groupBox(Control::RelationGroup)->geometry()};
    for (QLineEdit* box : parameterBoxes(*window_)) changing.push_back(box->geometry());
    for (QLineEdit* box : resultBoxes(*window_)) changing.push_back(box->geometry());
    const qreal ratio = pristine_.devicePixelRatio();
    const int width = pristine_.width();
    const int height = pristine_.height();
    mayChange_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (const QRect& r : changing) {
        // One logical pixel of margin for the frames' anti-aliased edges.
        const QRect logical = r.adjusted(-1, -1, 1, 1);
        const int top = std::max(0, static_cast<int>(std::floor(logical.top() * ratio)));
        const int bottom = std::min(height, static_cast<int>(std::ceil((logical.bottom() + 1) * ratio)));
        const int left = std::max(0, static_cast<int>(std::floor(logical.left() * ratio)));
        const int right = std::min(width, static_cast<int>(std::ceil((logical.right() + 1) * ratio)));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                mayChange_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] = 1;
    }
}

Session::~Session() = default;

std::string Session::perform(const Step& step, const Limits& limits)
{
    const std::size_t boxesBefore = boxes().size();
    // The conversion message names the text of the box that failed, as it was then.
    std::vector<QString> parameterTexts;
    for (QLineEdit* box : parameterBoxes(*window_)) parameterTexts.push_back(box->text());

    const auto start = std::chrono::steady_clock::now();
    switch (step.action) {
        case Action::ChoosePn:
            window_->menuItem(MainMenuItem::Pn)->trigger();
            break;
        case Action::ChooseSchottkyP:
            window_->menuItem(MainMenuItem::SchottkyP)->trigger();
            break;
        case Action::ChooseSchottkyN:
            window_->menuItem(MainMenuItem::SchottkyN)->trigger();
            break;
        case Action::ChooseMetalAbove:
            window_->radioButton(Control::MetalAbove)->click();
            break;  // does nothing while disabled
        case Action::ChooseMetalBelow:
            window_->radioButton(Control::MetalBelow)->click();
            break;
        case Action::ChooseForward:
            window_->radioButton(Control::ForwardBias)->click();
            break;
        case Action::ChooseReverse:
            window_->radioButton(Control::ReverseBias)->click();
            break;
        case Action::PressEquilibrium:
            window_->button(Control::Equilibrium)->click();
            break;
        case Action::PressApply:
            window_->button(Control::ApplyVoltage)->click();
            break;
        case Action::PressErase:
            window_->button(Control::Erase)->click();
            break;
        case Action::OpenHelp:
            window_->menuItem(MainMenuItem::Tutorial)->trigger();
            break;
        case Action::OpenVersion:
            window_->menuItem(MainMenuItem::About)->trigger();
            break;
        case Action::CloseHelp:
            window_->helpWindow().close();
            break;
        case Action::CloseVersion:
            window_->versionWindow().close();
            break;
        case Action::TypeBytes:
        case Action::TypeListedText:
        case Action::TypeNumberText:
            parameterBoxes(*window_)[static_cast<std::size_t>(step.box)]->setText(step.text);
            break;
        case Action::Count:
            break;
    }
    QApplication::processEvents();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    if (elapsed > limits.perAction)
        return describe(step) + " took " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + " ms";
    if (std::string broken = checkResultBoxes(); !broken.empty()) return describe(step) + ": " + broken;
    if (std::string broken = checkMessageBoxes(boxesBefore, parameterTexts); !broken.empty())
        return describe(step) + ": " + broken;
    if (std::string broken = checkPanel(); !broken.empty()) return describe(step) + ": " + broken;
    if (limits.grabAfterEveryAction) {
        if (std::string broken = checkOutsidePanel(); !broken.empty()) return describe(step) + ": " + broken;
    }
    return {};
}

std::string Session::summary(const Step& step, std::size_t firstBox)
{
    std::string text = describe(step) + "\n   boxes:";
    for (QLineEdit* box : parameterBoxes(*window_)) text += " [" + utf8(box->text()) + "]";
    text += " ->";
    for (QLineEdit* box : resultBoxes(*window_)) text += " [" + utf8(box->text()) + "]";
    text += "\n";
    for (std::size_t i = firstBox; i < boxes().size(); ++i)
        text += "   message: " + utf8(boxes()[i].text) + "\n";
    return text;
}

std::string Session::checkResultBoxes() const
{
    const auto boxes = resultBoxes(*window_);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!isComputedNumberText(utf8(boxes[i]->text())))
            return "Edit" + std::to_string(i + 7) + " shows [" + utf8(boxes[i]->text()) + "]";
    }
    return {};
}

std::string Session::checkMessageBoxes(std::size_t firstNew, const std::vector<QString>& parameterTexts)
{
    const auto& all = boxes();
    for (std::size_t i = firstNew; i < all.size(); ++i) {
        if (!isProgramMessage(all[i], parameterTexts))
            return "a message box [" + utf8(all[i].title) + "] says [" + utf8(all[i].text) + "]";
    }
    return {};
}

// The panel's picture is the only surface the diagrams draw on: while it covers
// exactly the panel, nothing drawn can land outside it.
std::string Session::checkPanel() const
{
    const PanelPicture& panel = *window_->panel();
    if (panel.geometry() != kPanel || panel.clientRect() != kPanel ||
        panel.parentWidget() != window_->clientArea())
        return "the panel moved";
    const QSize expected = (QSizeF(kPanel.size()) * panel.imageDevicePixelRatio()).toSize();
    if (panel.image().size() != expected) return "the panel's picture changed size";
    return {};
}

// Outside the panel the window looks as it did when first shown, apart from the
// boxes (their texts) and the bias and work-function groups (check marks and
// enabled state).
std::string Session::checkOutsidePanel() const
{
    const QImage now = window_->clientArea()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (now.size() != pristine_.size()) return "the window changed size";
    for (int y = 0; y < now.height(); ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(pristine_.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const std::uint8_t* mayChange =
            &mayChange_[static_cast<std::size_t>(y) * static_cast<std::size_t>(now.width())];
        for (int x = 0; x < now.width(); ++x) {
            if (!mayChange[x] && before[x] != after[x]) {
                const qreal ratio = now.devicePixelRatio();
                return "the window changed outside the panel at (" +
                       std::to_string(static_cast<int>(x / ratio)) + "," +
                       std::to_string(static_cast<int>(y / ratio)) + ")";
            }
        }
    }
    return {};
}

}  // namespace session
