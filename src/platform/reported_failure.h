#pragma once
// A failure that the dispatcher reports with its whole message. Plain C++ (no
// toolkit), so that the junction model can raise it.
//
// std::exception::what() is a C string: a message quoting a box text that holds a
// NUL character would be cut there. The message is therefore kept whole beside it.

#include <stdexcept>
#include <string>
#include <utility>

class ReportedFailure : public std::runtime_error {
public:
    explicit ReportedFailure(std::string message) : std::runtime_error(message), message_(std::move(message))
    {
    }
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};
