// The gallery: every drawing of the main window's panel as a PNG, for comparing
// the pictures of two builds pixel by pixel. For each device kind and relation,
// each bias: the schematic, then the equilibrium and the applied-voltage
// diagram of the presets with 0.3 V applied (30 pictures), with the captions in
// Japanese or in English.
//
//   QT_QPA_PLATFORM=offscreen LC_ALL=C build/bench/gallery <folder> [ja|en]
//   cmp -s <folder>/x.png <other>/x.png   (or compare with any image tool)

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <memory>

#include "desktop/main_window.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/panel_picture.h"

using main_window::Control;

namespace {

class SilentBoxes : public MessageBoxService {
public:
    void show(QWidget*, const QString&, const QString&, MessageIcon) override {}
};

// The panel as it is, pixel for pixel (transparent where nothing was drawn).
QImage panelImage(const PanelPicture& picture)
{
    const QRect panel = picture.clientRect();
    QImage image(panel.size(), QImage::Format_ARGB32);
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            image.setPixel(x, y, picture.pixelAt(panel.x() + x, panel.y() + y).rgba());
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::optional<texts::Language> language = texts::languageOfCode(argc > 2 ? argv[2] : "ja");
    if (argc < 2 || argc > 3 || !language) {
        std::fprintf(stderr, "usage: gallery <folder> [ja|en]\n");
        return 2;
    }
    useLanguage(*language);
    QApplication::setFont(gothicFont(12));
    SilentBoxes silent;
    replaceMessageBoxService(&silent);
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    const auto mainWindow = std::make_unique<MainWindow>();

    struct Kind {
        const char* name;
        QAction* item;
        bool schottky;
    };
    const Kind kinds[] = {{"pn", mainWindow->menuItem(MainMenuItem::Pn), false},
                          {"p", mainWindow->menuItem(MainMenuItem::SchottkyP), true},
                          {"n", mainWindow->menuItem(MainMenuItem::SchottkyN), true}};
    int written = 0;
    for (const Kind& kind : kinds) {
        for (QRadioButton* bias :
             {mainWindow->radioButton(Control::ForwardBias), mainWindow->radioButton(Control::ReverseBias)}) {
            for (QRadioButton* relation : {mainWindow->radioButton(Control::MetalAbove),
                                           mainWindow->radioButton(Control::MetalBelow)}) {
                if (!kind.schottky && relation == mainWindow->radioButton(Control::MetalBelow)) continue;
                const QString stem = QStringLiteral("%1_%2%3_")
                                         .arg(QString::fromLatin1(kind.name),
                                              bias == mainWindow->radioButton(Control::ForwardBias)
                                                  ? QStringLiteral("forward")
                                                  : QStringLiteral("reverse"),
                                              !kind.schottky ? QString()
                                              : relation == mainWindow->radioButton(Control::MetalAbove)
                                                  ? QStringLiteral("_above")
                                                  : QStringLiteral("_below"));
                bias->click();
                kind.item->trigger();
                if (kind.schottky) relation->click();
                const auto save = [&](const char* what) {
                    const QString path = QString::fromLocal8Bit(argv[1]) + u'/' + stem +
                                         QString::fromLatin1(what) + QStringLiteral(".png");
                    panelImage(*mainWindow->panel()).save(path);
                    ++written;
                };
                save("schematic");
                mainWindow->editBox(Control::Voltage)->setText(QStringLiteral("0.3"));
                mainWindow->button(Control::Equilibrium)->click();
                save("equilibrium");
                mainWindow->button(Control::ApplyVoltage)->click();
                save("applied");
            }
        }
    }
    std::printf("%d pictures in %s\n", written, argv[1]);
    return 0;
}
