#include "numbers/failure.h"

namespace numbers {

const char* Failure::what() const noexcept
{
    switch (kind_) {
        case FailureKind::Conversion:
            return "conversion error";
        case FailureKind::InvalidOperation:
            return "invalid floating-point operation";
        case FailureKind::DivideByZero:
            return "floating-point division by zero";
        case FailureKind::Overflow:
            return "floating-point overflow";
    }
    return "failure";
}

void raise(FailureKind kind)
{
    throw Failure(kind);
}

void raiseConversionError(std::string_view boxText)
{
    throw Failure(FailureKind::Conversion, std::string(boxText));
}

}  // namespace numbers
