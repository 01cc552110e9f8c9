// The set-up of the page's two windows: written from the session, and read and
// replayed through the session's handlers (setup/capture_apply.h).

#include <string>
#include <variant>

#include "setup/capture_apply.h"
#include "setup/setup.h"
#include "web/web_session.h"

namespace web {
namespace {

// The other windows as a set-up reaches them: the characteristics window
// opened when the main window's handler asked for it, closed as the user
// closes it; the practice window, which the page keeps, asked for.
class SessionWindows : public setup::WindowAccess {
public:
    SessionWindows(RequestQueue& requests, CharacteristicsSession& window,
                   const main_window::MainWindowModel& mainWindow)
        : requests_(requests), window_(window), mainWindow_(mainWindow)
    {
    }
    characteristics::CharacteristicsModel* openCharacteristics() override
    {
        if (requests_.takeCharacteristicsAsked()) window_.open(mainWindow_);
        return window_.shown() ? &window_.modelToChange() : nullptr;
    }
    void closeCharacteristics() override { window_.close(); }
    void showProblem(std::uint32_t number) override { requests_.showPracticeWindow(number); }

private:
    RequestQueue& requests_;
    CharacteristicsSession& window_;
    const main_window::MainWindowModel& mainWindow_;
};

}  // namespace

void RequestQueue::showMessage(std::string text)
{
    requests_.push_back({Request::Kind::FailureReport, std::string(kApplicationTitle), std::move(text)});
}

void RequestQueue::showPracticeWindow(std::uint32_t number)
{
    requests_.push_back({Request::Kind::PracticeWindow, {}, std::to_string(number)});
}

std::string Session::setUpText(std::optional<std::uint32_t> problem) const
{
    return setup::write(
        setup::capture(model_, characteristics_.shown() ? &characteristics_.model() : nullptr, problem));
}

std::string Session::setUpFragment(std::optional<std::uint32_t> problem) const
{
    return setup::toFragment(
        setup::capture(model_, characteristics_.shown() ? &characteristics_.model() : nullptr, problem));
}

bool Session::applySetUp(std::string_view text, bool fragment, std::string_view fileName)
{
    const setup::ReadResult read = fragment ? setup::fromFragment(text) : setup::read(text);
    if (const auto* error = std::get_if<setup::ReadError>(&read)) {
        const std::string message = error->message(model_.catalogue());
        requests_.showMessage(
            fileName.empty() ? message
                             : texts::substitute(model_.catalogue().text(texts::TextId::SetUpFileMessage),
                                                 {fileName, message}));
        return false;
    }
    SessionWindows access(requests_, characteristics_, model_);
    setup::apply(std::get<setup::SetUp>(read), model_, access);
    characteristics_.follow(model_);
    return true;
}

}  // namespace web
