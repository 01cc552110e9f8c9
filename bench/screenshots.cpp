// Pictures of the three windows in one language, as QWidget::grab renders them
// offscreen: the main window after "電圧印加" on a pn junction at 5 V reverse
// bias (the picture of the README), its open menus, the help, version and
// characteristics windows. For looking at a language's layout without a screen.
//
//   QT_QPA_PLATFORM=offscreen build/bench/screenshots <folder> [ja|en]

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <string>

#include "desktop/characteristics_window.h"
#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/version_window.h"

namespace {

class SilentBoxes : public MessageBoxService {
public:
    void show(QWidget*, const QString&, const QString&, MessageIcon) override {}
};

bool save(QWidget* widget, const QString& folder, const char* name)
{
    widget->show();
    QApplication::processEvents();
    const QString path = folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png");
    return widget->grab().save(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::optional<texts::Language> language =
        texts::languageOfCode(argc > 2 ? std::string(argv[2]) : std::string("ja"));
    if (argc < 2 || argc > 3 || !language) {
        std::fprintf(stderr, "usage: screenshots <folder> [ja|en]\n");
        return 2;
    }
    QApplication::setFont(gothicFont(12));
    SilentBoxes silent;
    replaceMessageBoxService(&silent);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    useLanguage(*language);
    Form1 = new MainWindow();
    Form2 = new HelpWindow();
    Form3 = new VersionWindow();

    Form1->RadioButton4->click();
    Form1->N3->trigger();
    Form1->Edit6->setText(QStringLiteral("5"));
    Form1->Button1->click();
    bool saved = save(Form1, folder, "main-window");
    for (const auto& [menu, name] :
         {std::pair{Form1->N1->menu(), "menu-kinds"}, std::pair{Form1->N2->menu(), "menu-schottky"},
          std::pair{Form1->Help1->menu(), "menu-help"},
          std::pair{Form1->Language1->menu(), "menu-language"}}) {
        menu->adjustSize();
        saved = save(menu, folder, name) && saved;
        menu->hide();
    }
    saved = save(Form2, folder, "help-window") && saved;
    saved = save(Form3, folder, "version-window") && saved;
    Form1->Characteristics1->trigger();
    saved = save(Form1->characteristicsWindow(), folder, "characteristics-window") && saved;
    std::printf("%s: the windows in %s\n", saved ? "saved" : "NOT ALL SAVED", argv[1]);
    delete Form3;
    delete Form2;
    delete Form1;
    return saved ? 0 : 1;
}
