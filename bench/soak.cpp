// Soak run: 100,000 random user actions of the session fuzzer's kind on one set
// of windows in one process (offscreen, message boxes recorded and discarded),
// with the session's invariants checked after every action. Prints the resident
// memory at start, after a warm-up and at the end.
//
// The warm-up is the same 100,000 actions played once before: random text in
// every script typed into the boxes keeps showing characters never shown
// before, and the toolkit keeps each new glyph (and maps the part of the font
// file that holds it) for as long as the font is in use. Those caches are
// bounded by the fonts, not by the length of the run; once the run's own
// characters are all cached, what the measured pass still adds is memory that
// the program or the toolkit fails to give back, and it must stay under 2 MB.
//
//   build/bench/soak [actions] [seed] [only]
//
// only: a comma-separated list of action numbers (session::Action) to keep,
// the others skipped; for finding which kind of action a growth comes from.

#include <QApplication>
#include <QLocale>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <random>
#include <string>
#include <vector>

#include "session_driver.h"

namespace {

// VmRSS of /proc/self/status, in kilobytes, after the allocator has handed
// its free pages back: what stays resident is then memory in use, not the
// allocator's free lists.
long residentKilobytes()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long actions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20261215;
    std::vector<bool> allowed(static_cast<std::size_t>(session::Action::Count), argc <= 3);
    if (argc > 3) {
        for (const char* p = argv[3]; *p != '\0';) {
            char* end = nullptr;
            const long action = std::strtol(p, &end, 10);
            if (end == p || action < 0 || action >= static_cast<long>(allowed.size())) {
                std::fprintf(stderr, "bad action list: %s\n", argv[3]);
                return 1;
            }
            allowed[static_cast<std::size_t>(action)] = true;
            p = *end == ',' ? end + 1 : end;
        }
    }
    constexpr long kReportEvery = 10000;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);

    session::Session session;
    const long atStart = residentKilobytes();

    // Plays `count` actions of the seed's sequence; false when an invariant broke.
    long messageBoxes = 0;
    auto play = [&](long count, auto&& afterEach) {
        std::mt19937_64 random(seed);
        std::vector<std::uint8_t> bytes(1024);
        session::Limits limits;
        long done = 0;
        while (done < count) {
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
            session::StepReader reader(bytes);
            session::Step step;
            while (done < count && reader.next(step)) {
                if (!allowed[static_cast<std::size_t>(step.action)]) continue;
                const std::string broken = session.perform(step, limits);
                if (!broken.empty()) {
                    std::fprintf(stderr, "action %ld: %s\n", done, broken.c_str());
                    return false;
                }
                messageBoxes += static_cast<long>(session.boxes().size());
                session.boxes().clear();  // the recorder would otherwise grow with the run
                afterEach(++done);
            }
        }
        return true;
    };

    std::printf("warm-up: the same %ld actions once\n", actions);
    std::fflush(stdout);
    if (!play(actions, [](long) {})) return 1;
    const long afterWarmUp = residentKilobytes();

    const auto start = std::chrono::steady_clock::now();
    const bool held = play(actions, [&](long done) {
        if (done % kReportEvery == 0) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("  %7ld actions  %6.1f s  resident %ld kB\n", done, elapsed, residentKilobytes());
            std::fflush(stdout);
        }
    });
    if (!held) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Before the last check: rendering the whole window allocates its own buffers.
    const long atEnd = residentKilobytes();
    const std::string outside = session.checkOutsidePanel();
    if (!outside.empty()) {
        std::fprintf(stderr, "at the end: %s\n", outside.c_str());
        return 1;
    }

    std::printf("actions:                %ld (seed %lu) in %.1f s, %ld message boxes in both passes\n",
                actions, seed, seconds, messageBoxes);
    std::printf("resident at start:      %ld kB\n", atStart);
    std::printf("resident after warm-up: %ld kB (caches filled: %ld kB)\n", afterWarmUp,
                afterWarmUp - atStart);
    std::printf("resident at end:        %ld kB\n", atEnd);
    std::printf("growth after warm-up:   %ld kB (limit 2048 kB)\n", atEnd - afterWarmUp);
    return atEnd - afterWarmUp > 2048 ? 2 : 0;
}
