#pragma once
// The failures that end a command. Each carries the message that the failure
// report shows; the dispatcher of the platform layer catches them at the edge
// of every event handler and shows the whole message.

#include <string>
#include <string_view>
#include <utility>

#include "platform/reported_failure.h"

namespace junction {

enum class FailureKind {
    Conversion,        // a parameter box whose text is not a number
    InvalidOperation,  // 0/0, trunc of not-a-number or of a value beyond ±2^63
    DivideByZero,      // a non-zero number divided by zero
    Overflow,          // a result beyond the double range
};

class Failure : public ReportedFailure {
public:
    Failure(FailureKind kind, std::string message) : ReportedFailure(std::move(message)), kind_(kind) {}
    FailureKind kind() const noexcept { return kind_; }

private:
    FailureKind kind_;
};

// The message of each failure, in UTF-8.
std::string failureMessage(FailureKind kind, std::string_view convertedText = {});

[[noreturn]] void raise(FailureKind kind);
[[noreturn]] void raiseConversionError(std::string_view boxText);

}  // namespace junction
