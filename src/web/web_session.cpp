/*
 * Connects the page's named events to the main window's model and turns the results into JSON. An
 * event is looked up in two tables and run on the model, which may queue requests on the way; the
 * characteristics window is then opened if asked for and brought up to date. The page reads the
 * outcome afterwards through stateJson and takeRequestsJson, the second of which empties the
 * queue. The language in use is the model's catalogue, which the queue also consults when it words
 * a message.
 */
#include "web/web_session.h"

#include <array>
#include <optional>
#include <utility>

#include "texts/catalogue.h"
#include "web/practice_json.h"

namespace web {

// The domain-error box is titled with the program's file name in Japanese, as
// the program always did; in another language with the failure report's title,
// so that the boxes of one language agree.
void RequestQueue::showDomainError(std::string_view functionName)
{
    // Compares addresses, not contents: only the built-in catalogue object counts as Japanese,
    // which is the one setLanguage passes on for "ja".
    const bool japanese = &catalogue() == &texts::japaneseCatalogue();
    requests_.push_back({Request::Kind::DomainError,
                         std::string(japanese ? kProgramFileName : kApplicationTitle),
                         texts::domainErrorMessage(catalogue(), functionName)});
}

void RequestQueue::showFailureReport(const numbers::Failure& failure)
{
    requests_.push_back({Request::Kind::FailureReport, std::string(kApplicationTitle),
                         texts::failureReportText(texts::failureMessage(catalogue(), failure))});
}

void RequestQueue::showHelpWindow()
{
    requests_.push_back({Request::Kind::HelpWindow, {}, {}});
}

void RequestQueue::showVersionWindow()
{
    requests_.push_back({Request::Kind::VersionWindow, {}, {}});
}

void RequestQueue::showCharacteristicsWindow()
{
    requests_.push_back({Request::Kind::CharacteristicsWindow, {}, {}});
    // The queued request is for the page; the flag is for the session, which opens its own
    // characteristics window by it. take() leaves the flag alone, so the two are consumed
    // independently.
    characteristicsAsked_ = true;
}

std::vector<Request> RequestQueue::take()
{
    return std::exchange(requests_, {});
}

// The initialisers rely on the order of the members in the class: the model is given the queue,
// and the characteristics window the model's catalogue. The queue is built before the model, so it
// learns of it only in the body; until then its messages would be in Japanese.
Session::Session(diagram::Canvas& canvas, std::string decimalSeparator)
    : model_(requests_, canvas, std::move(decimalSeparator)), characteristics_(model_.catalogue())
{
    requests_.setModel(model_);
}

namespace {

using main_window::MainWindowModel;
using main_window::RadioButton;

// Read in both directions: handle finds the member function by name, eventOf the name by member
// function.
struct NamedHandler {
    std::string_view name;
    void (MainWindowModel::*handler)();
};

constexpr std::array kHandlers = {
    NamedHandler{"start", &MainWindowModel::start},
    NamedHandler{"choosePn", &MainWindowModel::choosePn},
    NamedHandler{"chooseSchottkyP", &MainWindowModel::chooseSchottkyP},
    NamedHandler{"chooseSchottkyN", &MainWindowModel::chooseSchottkyN},
    NamedHandler{"forwardBiasChecked", &MainWindowModel::forwardBiasChecked},
    NamedHandler{"reverseBiasChecked", &MainWindowModel::reverseBiasChecked},
    NamedHandler{"metalAboveChecked", &MainWindowModel::metalAboveChecked},
    NamedHandler{"metalBelowChecked", &MainWindowModel::metalBelowChecked},
    NamedHandler{"showEquilibrium", &MainWindowModel::showEquilibrium},
    NamedHandler{"applyVoltage", &MainWindowModel::applyVoltage},
    NamedHandler{"erase", &MainWindowModel::erase},
    NamedHandler{"showHelp", &MainWindowModel::showHelp},
    NamedHandler{"showVersion", &MainWindowModel::showVersion},
    NamedHandler{"showCharacteristics", &MainWindowModel::showCharacteristics},
};

// `name` is the key in the state's JSON, `checkEvent` the event that goes through
// checkRadioButton. "forwardBiasChecked" in the table above is a different event, which runs the
// model's handler directly.
struct NamedRadioButton {
    std::string_view name;
    std::string_view checkEvent;
    RadioButton button;
};

// By the names of the state's keys; the user's checking of one is the event
// "check" followed by the name, capitalised ("checkForwardBias").
constexpr std::array kRadioButtons = {
    NamedRadioButton{"forwardBias", "checkForwardBias", RadioButton::ForwardBias},
    NamedRadioButton{"reverseBias", "checkReverseBias", RadioButton::ReverseBias},
    NamedRadioButton{"metalAbove", "checkMetalAbove", RadioButton::MetalAbove},
    NamedRadioButton{"metalBelow", "checkMetalBelow", RadioButton::MetalBelow},
};

const char* kindName(Request::Kind kind)
{
    switch (kind) {
        case Request::Kind::DomainError:
            return "domainError";
        case Request::Kind::FailureReport:
            return "failureReport";
        case Request::Kind::HelpWindow:
            return "helpWindow";
        case Request::Kind::VersionWindow:
            return "versionWindow";
        case Request::Kind::CharacteristicsWindow:
            return "characteristicsWindow";
        case Request::Kind::PracticeWindow:
            return "practiceWindow";
    }
    return "";
}

}  // namespace

std::string_view eventOf(void (MainWindowModel::*handler)())
{
    for (const NamedHandler& h : kHandlers)
        if (h.handler == handler) return h.name;
    return {};
}

std::string_view checkEventOf(RadioButton button)
{
    for (const NamedRadioButton& r : kRadioButtons)
        if (r.button == button) return r.checkEvent;
    return {};
}

bool Session::handle(std::string_view event)
{
    bool known = false;
    for (const NamedHandler& h : kHandlers) {
        if (h.name == event) {
            (model_.*h.handler)();
            known = true;
            break;
        }
    }
    if (!known) {
        for (const NamedRadioButton& r : kRadioButtons) {
            if (r.checkEvent == event) {
                model_.checkRadioButton(r.button);
                known = true;
                break;
            }
        }
    }
    // An unknown name has touched nothing, so neither window needs an update.
    if (!known) return false;
    // As on the desktop: the window opens at the state the handler left, and
    // follows the main window after each of its events.
    if (requests_.takeCharacteristicsAsked()) characteristics_.open(model_);
    characteristics_.follow(model_);
    return true;
}

bool Session::setBoxText(int box, std::string text)
{
    // Checked before the cast, so the model is not handed a Box value outside its range.
    if (box < 0 || box >= main_window::kBoxCount) return false;
    model_.setBoxText(static_cast<main_window::Box>(box), std::move(text));
    characteristics_.follow(model_);
    return true;
}

void Session::setDecimalSeparator(std::string separator)
{
    model_.setDecimalSeparator(std::move(separator));
    characteristics_.follow(model_);
}

void Session::setCatalogue(const texts::Catalogue& catalogue)
{
    model_.setCatalogue(catalogue);
    characteristics_.setCatalogue(catalogue);
}

bool Session::setLanguage(const std::string& code, std::string_view tableJson)
{
    if (code == "ja") {
        setCatalogue(texts::japaneseCatalogue());
        return true;
    }
    // The code alone is the key: once a table is kept for a code, a later call with that code uses
    // it and does not look at tableJson.
    auto known = translations_.find(code);
    if (known == translations_.end()) {
        std::optional<texts::TableCatalogue> table = texts::readTextTable(tableJson);
        // Nothing is stored on failure, so the same code can be tried again with another table.
        if (!table) return false;
        // Adding to a std::map does not move its other elements, so a catalogue already in use
        // stays at its address when further languages are added.
        known = translations_.emplace(code, std::move(*table)).first;
    }
    setCatalogue(known->second);
    return true;
}

std::string Session::text(std::string_view name) const
{
    const std::optional<texts::TextId> id = texts::textIdNamed(name);
    return id ? std::string(model_.catalogue().text(*id)) : std::string();
}

std::string Session::helpText() const
{
    return texts::helpText(model_.catalogue());
}

std::string Session::guideText() const
{
    return texts::guideText(model_.catalogue());
}

std::string Session::practiceProblem(std::uint32_t number) const
{
    return practiceProblemJson(number, model_.catalogue(), model_.decimalSeparator());
}

std::string Session::practiceCheck(std::uint32_t number, std::string_view answers) const
{
    // No problem is remembered between calls: the number names it again, and the answers are read
    // with the decimal separator in use now, not the one at the time it was shown.
    return practiceCheckJson(number, answers, model_.decimalSeparator());
}

std::string Session::stateJson() const
{
    std::string json = "{\"boxes\":[";
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        if (i > 0) json += ',';
        json += jsonString(model_.boxText(static_cast<main_window::Box>(i)));
    }
    json += "],\"checked\":{";
    const std::pair<const char*, main_window::MenuItem> items[] = {
        {"schottkyMenu", main_window::MenuItem::SchottkyMenu},
        {"pn", main_window::MenuItem::Pn},
        {"schottkyP", main_window::MenuItem::SchottkyP},
        {"schottkyN", main_window::MenuItem::SchottkyN}};
    bool first = true;
    for (const auto& [name, item] : items) {
        // exchange returns the old value, so the first item gets no comma and each later one does.
        // The flag has to be set again before the next list.
        if (!std::exchange(first, false)) json += ',';
        json += std::string("\"") + name + "\":" + jsonBool(model_.isChecked(item));
    }
    json += "},\"radioButtons\":{";
    first = true;
    for (const NamedRadioButton& r : kRadioButtons) {
        if (!std::exchange(first, false)) json += ',';
        const main_window::RadioButtonState state = model_.radioButton(r.button);
        json += "\"" + std::string(r.name) + "\":{\"checked\":" + jsonBool(state.checked) +
                ",\"enabled\":" + jsonBool(state.enabled) + "}";
    }
    json += "}}";
    return json;
}

std::string Session::takeRequestsJson()
{
    std::string json = "[";
    bool first = true;
    // take() empties the queue before the loop starts, and the vector it returns lives until the
    // loop ends.
    for (const Request& request : requests_.take()) {
        if (!std::exchange(first, false)) json += ',';
        json += std::string("{\"kind\":\"") + kindName(request.kind) + "\"";
        if (request.kind == Request::Kind::DomainError || request.kind == Request::Kind::FailureReport)
            json += ",\"title\":" + jsonString(request.title) + ",\"text\":" + jsonString(request.text);
        // The text is the number's decimal digits from showPracticeWindow, so it goes in unquoted:
        // "12" becomes "number":12.
        if (request.kind == Request::Kind::PracticeWindow) json += ",\"number\":" + request.text;
        json += '}';
    }
    json += ']';
    return json;
}

std::string jsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xE3 would be negative,
        // pass the test below 0x20 and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace web
