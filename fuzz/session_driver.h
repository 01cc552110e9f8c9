#pragma once
// A session of user actions on the real windows, decoded from bytes: the
// session fuzzer feeds it libFuzzer's inputs, the soak program random bytes.
//
// Each action goes through the controls as a user's would (menu items are
// triggered, buttons clicked, texts set into the parameter boxes), so the events
// run their handlers through the window's own dispatch. After every action the
// driver checks the session's invariants and reports the first one broken.

#include <QImage>
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "recording_message_boxes.h"

namespace session {

enum class Action : std::uint8_t {
    ChoosePn,
    ChooseSchottkyP,
    ChooseSchottkyN,
    ChooseMetalAbove,  // φm>φs
    ChooseMetalBelow,  // φm<φs
    ChooseForward,
    ChooseReverse,
    PressEquilibrium,  // 熱平衡状態
    PressApply,        // 電圧印加
    PressErase,        // 消去
    OpenHelp,
    OpenVersion,
    CloseHelp,
    CloseVersion,
    TypeBytes,       // a box gets the next bytes as UTF-8
    TypeListedText,  // a box gets one of the listed texts (extremes, presets, bad texts)
    TypeNumberText,  // a box gets the number text of the next eight bytes as a double
    Count
};

// One decoded step: the action, and for the typing actions the box (0..5 for
// the area box .. the voltage box) and the text.
struct Step {
    Action action;
    int box = 0;
    QString text;
};

// Decodes bytes into steps; a session ends with the bytes or after kMaxSteps.
class StepReader {
public:
    static constexpr int kMaxSteps = 64;
    explicit StepReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool next(Step& step);

private:
    std::uint8_t byte();
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int steps_ = 0;
};

// The texts of TypeListedText, for the fuzzer's seeds and the soak.
const std::vector<QString>& listedTexts();

struct Limits {
    std::chrono::milliseconds perAction{1000};
    // Compare the window outside the panel with its first rendering after every
    // action (slow: a whole-window grab); else only at the end of a session.
    bool grabAfterEveryAction = false;
};

class Session {
public:
    // Creates the main window, which makes the help and version windows, and shows it.
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one step and checks the invariants; returns an empty string, or what
    // was broken.
    std::string perform(const Step& step, const Limits& limits);
    // The check of the window outside the panel, on its own.
    std::string checkOutsidePanel() const;

    std::vector<RecordedMessageBox>& boxes() { return recorder_.boxes(); }
    // The step, the ten boxes and the message boxes shown since firstBox, as text.
    std::string summary(const Step& step, std::size_t firstBox);

private:
    std::string checkResultBoxes() const;
    std::string checkMessageBoxes(std::size_t firstNew, const std::vector<QString>& parameterTexts);
    std::string checkPanel() const;

    ScopedMessageBoxRecorder recorder_;
    std::unique_ptr<MainWindow> window_;
    QImage pristine_;                      // the client area as first shown, the panel still empty
    std::vector<std::uint8_t> mayChange_;  // per pixel of pristine_: 1 inside the panel, a box or a group
};

// A readable name of a step, for failure messages and logs.
std::string describe(const Step& step);

}  // namespace session
