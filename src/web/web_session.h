#pragma once
// The browser edition's view of the main window, free of any toolkit and of
// JavaScript: the model with its requests queued, the user's events by name, and
// the state as JSON for the page to mirror. The page's script drives it through
// the exports of web_exports.cpp; the native tool that gives the browser tests
// their expected texts drives the same code.
//
// A page cannot wait inside a handler for a box to be closed, so the requests
// wait in a queue in the order the handler made them (domain-error boxes, then
// the failure report that ended it, or the help or version window) and the page
// shows them once the handler has returned.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagram/canvas.h"
#include "main_window/main_window_model.h"
#include "texts/table_catalogue.h"
#include "web/characteristics_session.h"

namespace web {

// The program's names in the titles of its boxes: in Japanese the domain-error
// box is titled with the program's file name, the failure report with the
// application title made from it (the first letter upper case); in another
// language both with the application title; as on the desktop.
inline constexpr std::string_view kProgramFileName = "depletion";
inline constexpr std::string_view kApplicationTitle = "Depletion";

// The event that runs a handler of the model ("applyVoltage"), and the event
// of a radio button the user checks ("checkForwardBias"), as Session::handle
// knows them; empty for a handler that is no event.
std::string_view eventOf(void (main_window::MainWindowModel::*handler)());
std::string_view checkEventOf(main_window::RadioButton button);

struct Request {
    enum class Kind {
        DomainError,
        FailureReport,
        HelpWindow,
        VersionWindow,
        CharacteristicsWindow,
        PracticeWindow
    };
    Kind kind;
    std::string title;  // of a box
    std::string text;   // of a box; the problem's number for the practice window
};

class RequestQueue : public main_window::MainWindowRequests {
public:
    void showDomainError(std::string_view functionName) override;
    void showFailureReport(const numbers::Failure& failure) override;
    void showHelpWindow() override;
    void showVersionWindow() override;
    void showCharacteristicsWindow() override;

    // The requests made since the last call, oldest first; the queue is empty after.
    std::vector<Request> take();
    // A message of the page's own (a set-up that cannot be read), titled as a failure report.
    void showMessage(std::string text);
    // The practice window at problem `number` (kept by the page), asked by a set-up.
    void showPracticeWindow(std::uint32_t number);
    // Whether the characteristics window was asked for since the last call.
    bool takeCharacteristicsAsked() { return std::exchange(characteristicsAsked_, false); }

    // The messages are made in the language of the model's catalogue.
    void setModel(const main_window::MainWindowModel& model) { model_ = &model; }

private:
    const texts::Catalogue& catalogue() const
    {
        return model_ != nullptr ? model_->catalogue() : texts::japaneseCatalogue();
    }

    const main_window::MainWindowModel* model_ = nullptr;
    std::vector<Request> requests_;
    bool characteristicsAsked_ = false;
};

class Session {
public:
    Session(diagram::Canvas& canvas, std::string decimalSeparator);

    // Runs the event of that name: a handler of the model ("start",
    // "applyVoltage", "choosePn", "reverseBiasChecked", "showHelp", ...) or
    // the user's checking of a radio button ("checkForwardBias", "checkReverseBias",
    // "checkMetalAbove", "checkMetalBelow").
    // False for a name that is none of them. "showCharacteristics" opens the
    // characteristics window; after every event it follows the main window.
    bool handle(std::string_view event);

    // The user's edit of box 0..9 (the six parameter boxes, then the four
    // result boxes, as main_window::Box counts them), which the characteristics
    // window follows; false outside that range.
    bool setBoxText(int box, std::string text);
    void setDecimalSeparator(std::string separator);
    // The language of every text from now on, in both windows: the panel is
    // drawn again in it, and the messages, help, version and characteristics
    // texts are made in it. The catalogue must outlive the session or the next call.
    void setCatalogue(const texts::Catalogue& catalogue);
    // The same by the language's code: "ja", or another language's code with its
    // table of texts (JSON, as scripts/translation-table.py makes it), read once
    // and kept. False, and the language stays, for a table that cannot be read.
    bool setLanguage(const std::string& code, std::string_view tableJson);

    // A catalogue text by its identifier's name ("VersionDate"), in the language
    // in use; empty for a name that is no identifier's.
    std::string text(std::string_view name) const;
    // The help window's memo in the language in use.
    std::string helpText() const;
    // The guide to the characteristics window (texts::guideText).
    std::string guideText() const;
    // Practice problem N in the language in use (web::practiceProblemJson), and
    // the marks of answers typed for it, one a line (web::practiceCheckJson).
    std::string practiceProblem(std::uint32_t number) const;
    std::string practiceCheck(std::uint32_t number, std::string_view answers) const;

    // {"boxes":[10 texts],"checked":{"schottkyMenu":..,"pn":..,"schottkyP":..,"schottkyN":..},
    //  "radioButtons":{"forwardBias":{"checked":..,"enabled":..},"reverseBias":..,
    //  "metalAbove":..,"metalBelow":..}}
    std::string stateJson() const;
    // [{"kind":"domainError"|"failureReport","title":..,"text":..} or
    //  {"kind":"helpWindow"|"versionWindow"|"characteristicsWindow"} or
    //  {"kind":"practiceWindow","number":N}, ...]; empties the queue.
    std::string takeRequestsJson();

    // The set-up of the windows (setup/): as a file's text and as a link's
    // fragment. The practice window lives in the page, which names its problem.
    std::string setUpText(std::optional<std::uint32_t> problem = std::nullopt) const;
    std::string setUpFragment(std::optional<std::uint32_t> problem = std::nullopt) const;
    // Reads the whole set-up (a file's text, or a link's fragment when
    // `fragment`), then replays it through the handlers as the user would.
    // False, with one message queued (after "<file name>: " when a file's name
    // is given) and nothing changed, when it cannot be read. A practice
    // problem in the set-up is a request for the practice window.
    bool applySetUp(std::string_view text, bool fragment, std::string_view fileName = {});

    const main_window::MainWindowModel& model() const { return model_; }
    // The characteristics window: its events, state, plots and CSV.
    CharacteristicsSession& characteristics() { return characteristics_; }
    const CharacteristicsSession& characteristics() const { return characteristics_; }

private:
    // Before the model, which points into it until the end.
    std::map<std::string, texts::TableCatalogue, std::less<>> translations_;
    RequestQueue requests_;
    main_window::MainWindowModel model_;
    CharacteristicsSession characteristics_;
};

// A JSON string literal of UTF-8 text: quoted, with quotes, backslashes and
// control characters escaped.
std::string jsonString(std::string_view text);
inline const char* jsonBool(bool value)
{
    return value ? "true" : "false";
}

}  // namespace web
