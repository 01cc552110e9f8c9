#pragma once
// The start-up benchmark's marker, off unless DEPLETION_BENCH_STARTUP is set:
// once the given window has been painted for the first time, print
// "FIRST_FRAME <wall clock in µs> <resident KiB>" on standard output and quit.
// bench/startup.sh reads the line; the program and the minimal Qt program of the
// benchmark share this header so that both are measured the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace startup_marker {

// The resident set from Linux's /proc; -1 where there is none.
inline long residentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

// Watches every paint event; the first one that lands in the window arms a
// zero timer, which runs once the whole window has been painted and flushed.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : QObject(QCoreApplication::instance()), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrame::report);
        }
        return false;
    }

private:
    void report()
    {
        // Wall-clock time since the epoch, which the script's start time also is.
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        std::printf("FIRST_FRAME %lld %ld\n", micros, residentKiB());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget* window_;
};

// Call after creating the window, before the event loop; does nothing unless
// the environment asks for it.
inline void watchFirstFrame(QWidget* window)
{
    if (qEnvironmentVariableIsSet("DEPLETION_BENCH_STARTUP")) new FirstFrame(window);
}

}  // namespace startup_marker
