// The page of the bands for the cases a course draws: a pn junction in
// equilibrium, forward and reverse, Schottky contacts on n and on p, a metal that
// makes an ohmic contact, a hot lightly doped junction. One PNG each, for
// putting beside a textbook's figure of the same case.
//
//   QT_QPA_PLATFORM=offscreen build/bench/band_gallery <folder> [ja|en]

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "characteristics/characteristics_model.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/plot_picture.h"
#include "physics/presets.h"

namespace {

using physics::Device;
using physics::Relation;

struct Case {
    const char* name;
    Device device;
    Relation relation;
    const char* Nd;
    const char* Na;
    const char* V;
    const char* kelvin;
    const char* metal;  // Schottky contacts
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: band_gallery <folder> [ja|en]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    useLanguage(argc > 2 && std::string(argv[2]) == "en" ? texts::Language::English
                                                         : texts::Language::Japanese);
    const Case cases[] = {
        {"pn-equilibrium", Device::Pn, Relation::MetalAbove, "1E16", "1E17", "0", "300", nullptr},
        {"pn-forward", Device::Pn, Relation::MetalAbove, "1E16", "1E17", "0.4", "300", nullptr},
        {"pn-reverse", Device::Pn, Relation::MetalAbove, "1E16", "1E17", "-3", "300", nullptr},
        {"schottky-n", Device::SchottkyN, Relation::MetalAbove, "1E16", "0", "0", "300", "Au"},
        {"schottky-p", Device::SchottkyP, Relation::MetalBelow, "0", "1E16", "0", "300", "Al"},
        {"ohmic", Device::SchottkyP, Relation::MetalAbove, "0", "1E16", "0", "300", "Au"},
        {"hot-light", Device::Pn, Relation::MetalAbove, "1E14", "1E16", "0", "500", nullptr},
    };
    bool saved = true;
    for (const Case& c : cases) {
        characteristics::Inputs in;
        in.device = c.device;
        in.relation = c.relation;
        in.bias = physics::Bias::Forward;
        in.parameterTexts = c.device == Device::Pn          ? physics::pnPresets(".")
                            : c.device == Device::SchottkyP ? physics::schottkyPPresets(".")
                                                            : physics::schottkyNPresets(".");
        in.parameterTexts[3] = c.Nd;
        in.parameterTexts[4] = c.Na;
        characteristics::CharacteristicsModel model(currentCatalogue());
        model.open(in);
        model.setTemperatureText(c.kelvin);
        if (c.metal)
            for (std::size_t i = 0; i < physics::kMetals.size(); ++i)
                if (physics::kMetals[i].symbol == c.metal) model.setMetal(static_cast<int>(i));
        // The doping's Vbi in place of the example's Vd, as "Use for Vd" would.
        if (const auto write = model.builtInForVd(); write && !write->vdText.empty()) {
            in.parameterTexts[2] = write->vdText;
            model.follow(in);
        }
        model.setVoltageText(c.V);
        model.setPage(characteristics::PlotPage::Bands);
        PlotPicture picture(
            nullptr,
            [&model](diagram::PlotCanvas& canvas, QSize size) {
                model.draw(canvas, {size.width(), size.height()});
            },
            gothicFont(12));
        const QImage image = picture.render(QSize(964, 590), 1);
        const QString path = folder + "/" + c.name + ".png";
        saved = image.save(path) && saved;
        std::string lines;
        for (const std::string& line : model.materialTexts()) lines += "  " + line + "\n";
        std::printf("%s: %s\n%s  status: %s\n", c.name, path.toLocal8Bit().constData(), lines.c_str(),
                    model.statusText().c_str());
    }
    return saved ? 0 : 1;
}
