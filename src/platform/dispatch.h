#pragma once
// Every event handler runs inside dispatch(): a failure that leaves the handler
// (any exception) is shown as the failure report and the program goes on, so no
// exception ever crosses Qt's event loop.

#include <QString>
#include <exception>
#include <utility>

#include "platform/message_box.h"
#include "platform/reported_failure.h"

template <class Handler>
void dispatch(QWidget* window, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const ReportedFailure& failure) {
        showFailureReport(window, QString::fromStdString(failure.message()));
    } catch (const std::exception& failure) {
        showFailureReport(window, QString::fromUtf8(failure.what()));
    } catch (...) {
        showFailureReport(window, QStringLiteral("Unknown failure"));
    }
}
