#include "web/characteristics_session.h"

#include <algorithm>

#include "main_window/main_window_model.h"
#include "web/web_session.h"

namespace web {

void CharacteristicsSession::open(const main_window::MainWindowModel& mainWindow)
{
    if (shown_) return;
    model_.open(characteristics::inputsOf(mainWindow));
    shown_ = true;
    ++revision_;
}

bool CharacteristicsSession::follow(const main_window::MainWindowModel& mainWindow)
{
    if (!shown_) return false;
    const characteristics::Inputs inputs = characteristics::inputsOf(mainWindow);
    // Most events of the main window leave what the window shows as it is.
    if (inputs == model_.inputs()) return false;
    model_.follow(inputs);
    ++revision_;
    return true;
}

namespace {

// A slider position as the page's range input gives it: decimal digits only.
bool parsePosition(std::string_view text, int& position)
{
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position = value;
    return true;
}

}  // namespace

bool CharacteristicsSession::handle(std::string_view control, std::string value)
{
    if (control == "VoltageBox") {
        model_.setVoltageText(std::move(value));
    } else if (control == "LowerBox") {
        model_.setRangeText(characteristics::RangeEnd::Lower, std::move(value));
    } else if (control == "UpperBox") {
        model_.setRangeText(characteristics::RangeEnd::Upper, std::move(value));
    } else if (control == "VoltageSlider") {
        int position = 0;
        if (!parsePosition(value, position)) return false;
        model_.setSliderPosition(position);
    } else if (control == "LogCheck") {
        if (value != "true" && value != "false") return false;
        model_.setLogCapacitance(value == "true");
    } else {
        return false;
    }
    ++revision_;
    return true;
}

std::string CharacteristicsSession::stateJson() const
{
    const characteristics::CharacteristicsModel& m = model_;
    std::string json = "{\"revision\":" + std::to_string(revision_);
    json += std::string(",\"shown\":") + jsonBool(shown_);
    json += ",\"status\":" + jsonString(m.statusText());
    json += std::string(",\"greyed\":") + jsonBool(m.greyed());
    json += std::string(",\"hasSweep\":") + jsonBool(m.hasSweep());
    json += ",\"voltage\":" + jsonString(m.voltageText());
    json += ",\"lower\":" + jsonString(m.rangeText(characteristics::RangeEnd::Lower));
    json += ",\"upper\":" + jsonString(m.rangeText(characteristics::RangeEnd::Upper));
    json += std::string(",\"log\":") + jsonBool(m.logCapacitance());
    json += std::string(",\"slider\":{\"enabled\":") + jsonBool(m.sliderEnabled()) +
            ",\"maximum\":" + std::to_string(m.sliderMaximum()) +
            ",\"position\":" + std::to_string(m.sliderPosition()) + "}";
    const characteristics::OperatingTexts op = m.operatingTexts();
    json += ",\"operating\":{\"V\":" + jsonString(op.V) + ",\"dn\":" + jsonString(op.dn) +
            ",\"da\":" + jsonString(op.da) + ",\"d\":" + jsonString(op.d) + ",\"C\":" + jsonString(op.C) +
            "}";
    json += ",\"fit\":[";
    bool first = true;
    for (const std::string& line : m.mottSchottkyTexts()) {
        if (!first) json += ',';
        first = false;
        json += jsonString(line);
    }
    json += "]}";
    return json;
}

characteristics::PictureSize CharacteristicsSession::pictureSize(int width, int height)
{
    constexpr int kLargest = 8192;
    return {std::clamp(width, 1, kLargest), std::clamp(height, 1, kLargest)};
}

}  // namespace web
