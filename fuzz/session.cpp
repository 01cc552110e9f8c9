// Fuzz target: a session of user actions on the real main window (offscreen),
// with the message-box service recording instead of showing. The input is a
// sequence of steps (see session_driver.h); after every step: nothing crashed,
// the step finished within a second, every result box shows a number the
// program computed, nothing was drawn outside the panel, and every message box
// carries one of the program's own messages. Each input runs on new windows.

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "fuzz_check.h"
#include "session_driver.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    // Lives for the whole process, as libFuzzer never returns to main.
    new QApplication(*argc, *argv);
    // The first window loads the fonts; keep that out of the one-second limit.
    session::Session warmUp;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    session::Session session;
    session::StepReader reader({data, size});
    session::Step step;
    session::Limits limits;
    // Under valgrind every action runs tens of times slower: scripts/memcheck.sh
    // widens the limit, which is no part of what memcheck checks.
    static const int limitMs = qEnvironmentVariableIntValue("DEPLETION_SESSION_ACTION_LIMIT_MS");
    if (limitMs > 0) limits.perAction = std::chrono::milliseconds(limitMs);
    // DEPLETION_SESSION_TRACE=1 prints every step with the boxes and messages it left.
    static const bool printSteps = !qEnvironmentVariableIsEmpty("DEPLETION_SESSION_TRACE");
    std::string trace;
    while (reader.next(step)) {
        trace += "  " + session::describe(step) + "\n";
        const std::size_t boxesBefore = session.boxes().size();
        const std::string broken = session.perform(step, limits);
        if (printSteps) std::fprintf(stderr, "%s", session.summary(step, boxesBefore).c_str());
        FUZZ_CHECK(broken.empty(), "%s\nsteps:\n%s", broken.c_str(), trace.c_str());
    }
    const std::string outside = session.checkOutsidePanel();
    FUZZ_CHECK(outside.empty(), "%s\nsteps:\n%s", outside.c_str(), trace.c_str());
    return 0;
}
