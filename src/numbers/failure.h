#pragma once
// The failures that end a command: a kind and its data (the text of the box that
// is not a number). They carry no message; the view that reports one makes its
// text from the catalogue of the language in use.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace numbers {

enum class FailureKind {
    Conversion,        // a parameter box whose text is not a number
    InvalidOperation,  // 0/0, trunc of not-a-number or of a value beyond ±2^63
    DivideByZero,      // a non-zero number divided by zero
    Overflow,          // a result beyond the double range
};

class Failure : public std::exception {
public:
    explicit Failure(FailureKind kind, std::string boxText = {}) : kind_(kind), boxText_(std::move(boxText))
    {
    }

    FailureKind kind() const noexcept { return kind_; }
    // The whole text of the box, for a conversion error (NUL characters included).
    const std::string& boxText() const noexcept { return boxText_; }
    // The kind's name in English, for logs; users see the catalogue's message.
    const char* what() const noexcept override;

private:
    FailureKind kind_;
    std::string boxText_;
};

[[noreturn]] void raise(FailureKind kind);
[[noreturn]] void raiseConversionError(std::string_view boxText);

}  // namespace numbers
