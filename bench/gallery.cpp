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

#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/version_window.h"

namespace {

class SilentBoxes : public MessageBoxService {
public:
    void show(QWidget*, const QString&, const QString&, MessageIcon) override {}
};

// The panel as it is, pixel for pixel (transparent where nothing was drawn).
QImage panelImage()
{
    const QRect panel = Form1->Panel->clientRect();
    QImage image(panel.size(), QImage::Format_ARGB32);
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            image.setPixel(x, y, Form1->Panel->pixelAt(panel.x() + x, panel.y() + y).rgba());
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
    Form1 = new MainWindow();
    Form2 = new HelpWindow();
    Form3 = new VersionWindow();

    struct Kind {
        const char* name;
        QAction* item;
        bool schottky;
    };
    const Kind kinds[] = {{"pn", Form1->N3, false}, {"p", Form1->N4, true}, {"n", Form1->N5, true}};
    int written = 0;
    for (const Kind& kind : kinds) {
        for (QRadioButton* bias : {Form1->RadioButton3, Form1->RadioButton4}) {
            for (QRadioButton* relation : {Form1->RadioButton5, Form1->RadioButton6}) {
                if (!kind.schottky && relation == Form1->RadioButton6) continue;
                const QString stem = QStringLiteral("%1_%2%3_")
                                         .arg(QString::fromLatin1(kind.name),
                                              bias == Form1->RadioButton3 ? QStringLiteral("forward")
                                                                          : QStringLiteral("reverse"),
                                              !kind.schottky                    ? QString()
                                              : relation == Form1->RadioButton5 ? QStringLiteral("_above")
                                                                                : QStringLiteral("_below"));
                bias->click();
                kind.item->trigger();
                if (kind.schottky) relation->click();
                const auto save = [&](const char* what) {
                    const QString path = QString::fromLocal8Bit(argv[1]) + u'/' + stem +
                                         QString::fromLatin1(what) + QStringLiteral(".png");
                    panelImage().save(path);
                    ++written;
                };
                save("schematic");
                Form1->Edit6->setText(QStringLiteral("0.3"));
                Form1->Button3->click();
                save("equilibrium");
                Form1->Button1->click();
                save("applied");
            }
        }
    }
    std::printf("%d pictures in %s\n", written, argv[1]);
    delete Form3;
    delete Form2;
    delete Form1;
    return 0;
}
