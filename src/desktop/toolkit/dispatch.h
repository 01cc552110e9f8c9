#pragma once
// Every event of a window runs inside dispatch(): the window model reports the
// failures of its handlers itself, so what reaches here is unexpected (out of
// memory, say); it is shown as a failure report and the program goes on, so no
// exception ever crosses Qt's event loop.

#include <QString>
#include <exception>
#include <utility>

#include "desktop/toolkit/message_box.h"

template <class Handler>
void dispatch(QWidget* window, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        showFailureReport(window, QString::fromUtf8(failure.what()));
    } catch (...) {
        showFailureReport(window, QStringLiteral("Unknown failure"));
    }
}
