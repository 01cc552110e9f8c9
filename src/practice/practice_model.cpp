#include "practice/practice_model.h"

#include <limits>

#include "numbers/number_text.h"

namespace practice {

std::optional<std::uint32_t> problemNumberOf(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

PracticeModel::PracticeModel(std::uint32_t number)
{
    goTo(number);
}

void PracticeModel::goTo(std::uint32_t number)
{
    problem_ = generate(number);
    numberText_ = numbers::integerText(number);
    numberReadable_ = true;
    answers_.assign(problem_.asked.size(), std::string());
    marks_.assign(problem_.asked.size(), Mark::None);
    solutionShown_ = false;
}

void PracticeModel::setNumberText(std::string text)
{
    const std::optional<std::uint32_t> number = problemNumberOf(text);
    if (number && *number != problem_.number) goTo(*number);
    numberText_ = std::move(text);  // as typed, "007" stays "007"
    numberReadable_ = number.has_value();
}

void PracticeModel::next()
{
    goTo(problem_.number + 1);  // unsigned: the last number wraps to 0
}

void PracticeModel::setAnswerText(std::size_t index, std::string text)
{
    answers_.at(index) = std::move(text);
    marks_.at(index) = Mark::None;
}

void PracticeModel::checkAnswers()
{
    for (std::size_t i = 0; i < answers_.size(); ++i)
        marks_[i] = check(problem_.asked[i], answers_[i], decimalSeparator_);
}

}  // namespace practice
