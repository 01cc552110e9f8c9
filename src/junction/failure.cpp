#include "junction/failure.h"

namespace junction {

std::string failureMessage(FailureKind kind, std::string_view convertedText)
{
    switch (kind) {
        case FailureKind::Conversion: {
            std::string message;
            message.reserve(convertedText.size() + 48);
            message += '\'';
            message += convertedText;
            message += "' は浮動小数点数ではありません";
            return message;
        }
        case FailureKind::InvalidOperation:
            return "不正な浮動小数点数演算命令";
        case FailureKind::DivideByZero:
            return "0 による浮動小数点数除算";
        case FailureKind::Overflow:
            return "浮動小数点数のオーバーフロー";
    }
    return {};
}

void raise(FailureKind kind)
{
    throw Failure(kind, failureMessage(kind));
}

void raiseConversionError(std::string_view boxText)
{
    throw Failure(FailureKind::Conversion, failureMessage(FailureKind::Conversion, boxText));
}

}  // namespace junction
