// The drawing of one diagram into the panel picture alone: no computation, no
// boxes, no repaint of the window. The picture follows the screen's device pixel
// ratio, which Qt fixes when the application starts, so the ratio is chosen per
// run:  drawing_bench            ratio 1
//       drawing_bench --dpr=2    ratio 2

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/panel_canvas.h"
#include "desktop/toolkit/panel_picture.h"
#include "diagram/drawings.h"
#include "physics/computations.h"
#include "physics/prelude.h"
#include "physics/presets.h"

namespace {

using diagram::Bias;
using physics::Relation;

// Results and domain errors go nowhere: only the numbers of the state matter here.
class SilentIo : public physics::JunctionIo {
public:
    void setResultText(physics::ResultBox, const std::string&) override {}
    std::string decimalSeparator() const override { return "."; }
    void reportDomainError(std::string_view) override {}
};

// The panel as the main window has it, hidden: drawing lands in the picture only.
struct Panel {
    QWidget client;
    PanelPicture* picture =
        new PanelPicture(&client, QRect(diagram::kPanelLeft, diagram::kPanelTop, 441, 441));
    PanelCanvas canvas{*picture, gothicFont(12)};
    diagram::CaptionSlots slots;
};

// The state of an applied-voltage command at 0.3 V forward on the presets.
physics::JunctionState appliedState(const physics::ParameterTexts& presets)
{
    physics::JunctionState s;
    physics::ParameterTexts texts = presets;
    texts[5] = "0.3";
    physics::runPrelude(s, texts, false, ".");
    return s;
}

template <class Draw>
void drawDiagram(benchmark::State& state, const Draw& draw)
{
    Panel panel;
    draw(panel);  // lays out the captions once, as the first command of a session does
    for (auto _ : state) {
        draw(panel);
        benchmark::ClobberMemory();
    }
    state.counters["dpr"] = panel.picture->imageDevicePixelRatio();
}

void BM_pnSchematic(benchmark::State& state)
{
    drawDiagram(state, [](Panel& p) {
        diagram::drawPnSchematic(p.canvas, p.slots, Bias::Forward);
        diagram::drawLegend(p.canvas, p.slots);
    });
}

void BM_pnApplied(benchmark::State& state)
{
    SilentIo io;
    physics::JunctionState s = appliedState(physics::pnPresets("."));
    physics::pnApplied(s, io);
    drawDiagram(state, [&](Panel& p) {
        diagram::drawPnApplied(p.canvas, p.slots, Bias::Forward, s);
        diagram::drawLegend(p.canvas, p.slots);
    });
}

void BM_schottkyPApplied(benchmark::State& state)
{
    SilentIo io;
    physics::JunctionState s = appliedState(physics::schottkyPPresets("."));
    physics::schottkyApplied(s, io, physics::Device::SchottkyP, Relation::MetalBelow);
    drawDiagram(state, [&](Panel& p) {
        diagram::drawSchottkyApplied(
            p.canvas, p.slots, physics::Device::SchottkyP, Bias::Forward, Relation::MetalBelow, s,
            [&] { physics::schottkyAppliedPixels(s, physics::Device::SchottkyP, Relation::MetalBelow); });
        diagram::drawLegend(p.canvas, p.slots);
    });
}

void BM_schottkyNApplied(benchmark::State& state)
{
    SilentIo io;
    physics::JunctionState s = appliedState(physics::schottkyNPresets("."));
    physics::schottkyApplied(s, io, physics::Device::SchottkyN, Relation::MetalAbove);
    drawDiagram(state, [&](Panel& p) {
        diagram::drawSchottkyApplied(
            p.canvas, p.slots, physics::Device::SchottkyN, Bias::Forward, Relation::MetalAbove, s,
            [&] { physics::schottkyAppliedPixels(s, physics::Device::SchottkyN, Relation::MetalAbove); });
        diagram::drawLegend(p.canvas, p.slots);
    });
}

}  // namespace

BENCHMARK(BM_pnSchematic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pnApplied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_schottkyPApplied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_schottkyNApplied)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // --dpr=<ratio> becomes Qt's scale factor; it must be set before the application.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0) qputenv("QT_SCALE_FACTOR", argv[i] + 6);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);  // leaves --dpr= to us: unrecognised arguments are reported below
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) != 0) {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
