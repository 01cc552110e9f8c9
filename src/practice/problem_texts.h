#pragma once
// The texts of a problem in the catalogue's language: the problem as it is set,
// the label of each asked quantity, and the worked solution, step by step.
// Every number is written with four significant digits (significant_text.h).

#include <string>
#include <string_view>
#include <vector>

#include "practice/problem.h"
#include "texts/catalogue.h"

namespace practice {

std::string problemText(const Problem& problem, const texts::Catalogue& catalogue,
                        std::string_view decimalSeparator = ".");

texts::TextId askedLabel(Quantity quantity);

// "Vbi ＝ 0.7130 V": the label, the answer and its unit.
std::string answerText(const Asked& asked, const texts::Catalogue& catalogue,
                       std::string_view decimalSeparator = ".");

// The worked solution: one text per step, each three lines — the formula, the
// numbers put in, the result. The result of a step that gives an asked
// quantity is that quantity's answer, written as answerText writes it.
std::vector<std::string> solutionSteps(const Problem& problem, const texts::Catalogue& catalogue,
                                       std::string_view decimalSeparator = ".");

}  // namespace practice
