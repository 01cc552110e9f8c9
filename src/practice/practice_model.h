#pragma once
// The practice window's state: the problem shown, what the student has typed
// into its boxes, the marks of the last check and whether the worked solution
// is shown. The desktop and the page only mirror it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/answer_check.h"
#include "practice/problem.h"

namespace practice {

// The problem a number box's text names: whole decimal digits (spaces around
// allowed) from 0 to 4294967295; none for any other text.
std::optional<std::uint32_t> problemNumberOf(std::string_view text);

class PracticeModel {
public:
    explicit PracticeModel(std::uint32_t number = 1);

    const Problem& problem() const { return problem_; }
    std::uint32_t number() const { return problem_.number; }

    // The problem-number box: typing a number goes to that problem at once; a
    // text that names none stays in the box and the problem stays.
    const std::string& numberText() const { return numberText_; }
    bool numberReadable() const { return numberReadable_; }
    void setNumberText(std::string text);

    void goTo(std::uint32_t number);  // the box shows the number, the answers are cleared
    void next();                      // "次の問題": the following number (0 after the last)

    // One box per asked quantity, in the order of problem().asked.
    std::size_t answerCount() const { return answers_.size(); }
    const std::string& answerText(std::size_t index) const { return answers_.at(index); }
    void setAnswerText(std::size_t index, std::string text);  // clears that box's mark
    Mark mark(std::size_t index) const { return marks_.at(index); }
    void checkAnswers();  // "答え合わせ": marks every box

    bool solutionShown() const { return solutionShown_; }
    void showSolution() { solutionShown_ = true; }

    const std::string& decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

private:
    Problem problem_;
    std::string numberText_;
    bool numberReadable_ = true;
    std::vector<std::string> answers_;
    std::vector<Mark> marks_;
    bool solutionShown_ = false;
    std::string decimalSeparator_ = ".";
};

}  // namespace practice
