// Number text and text to number, per value, beside the C library's
// snprintf("%.15g") and strtod as the floor. The values are those the boxes
// hold: parameters as typed, results in nm and pF, and the far ends of the range.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers/number_text.h"
#include "numbers/text_to_number.h"

namespace {

constexpr std::array kValues = {
    36.0263776510347,      // a depletion width in nm
    1157.56392049431,      // a larger width
    0.0253412118812634,    // a capacitance in pF
    -0.35,                 // an applied voltage under reverse bias
    1e15,                  // a density
    1.60219e-19,           // the elementary charge
    8.855e-12,             // the permittivity of vacuum
    123456789012345678.0,  // beyond fifteen digits: exponent form
    2.2250738585072014e-308,
    1.7976931348623157e308,
};

constexpr std::array kTexts = {
    "0.1",
    "11.8",
    "0.6",
    "1E15",
    "1E18",
    "-0.35",
    "36.0263776510347",
    "1.60219e-19",
    "  +2.5e3 ",
    "1157.56392049431",
};

template <class Convert>
void perValue(benchmark::State& state, const Convert& convert)
{
    std::size_t i = 0;
    for (auto _ : state) {
        convert(i);
        i = (i + 1) % kValues.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_numberText(benchmark::State& state)
{
    perValue(state, [](std::size_t i) { benchmark::DoNotOptimize(numbers::numberText(kValues[i])); });
}

void BM_snprintf15g(benchmark::State& state)
{
    perValue(state, [](std::size_t i) {
        char text[32];
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15g", kValues[i]));
        benchmark::DoNotOptimize(text);
    });
}

void BM_textToNumber(benchmark::State& state)
{
    const std::array<std::string, kTexts.size()> texts = [] {
        std::array<std::string, kTexts.size()> copies;
        for (std::size_t i = 0; i < kTexts.size(); ++i) copies[i] = kTexts[i];
        return copies;
    }();
    perValue(state, [&](std::size_t i) { benchmark::DoNotOptimize(numbers::textToNumber(texts[i])); });
}

void BM_strtod(benchmark::State& state)
{
    perValue(state, [](std::size_t i) { benchmark::DoNotOptimize(std::strtod(kTexts[i], nullptr)); });
}

}  // namespace

static_assert(kValues.size() == kTexts.size(), "perValue cycles through one table length");

BENCHMARK(BM_numberText);
BENCHMARK(BM_snprintf15g);
BENCHMARK(BM_textToNumber);
BENCHMARK(BM_strtod);

BENCHMARK_MAIN();
