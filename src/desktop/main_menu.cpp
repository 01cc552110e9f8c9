#include "desktop/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "desktop/toolkit/texts.h"

namespace {

using texts::TextId;
using I = MainMenuItem;

// The text of each item, in the order of MainMenuItem.
constexpr std::array<TextId, kMainMenuItemCount> kTexts = {
    TextId::MenuKinds, TextId::MenuSchottky,        TextId::MenuSchottkyP,    TextId::MenuSchottkyN,
    TextId::MenuPn,    TextId::MenuCharacteristics, TextId::MenuShare,        TextId::CopyLink,
    TextId::SaveSetUp, TextId::OpenSetUp,           TextId::MenuPrint,        TextId::MenuPractice,
    TextId::MenuView,  TextId::FitToScreen,         TextId::MenuHelp,         TextId::MenuTutorial,
    TextId::MenuGuide, TextId::MenuLanguage,        TextId::LanguageJapanese, TextId::LanguageEnglish,
    TextId::MenuAbout,
};

TextId textOfItem(I item)
{
    return kTexts[static_cast<std::size_t>(item)];
}

}  // namespace

MainMenuItem itemOf(main_window::MenuItem item)
{
    switch (item) {
        case main_window::MenuItem::SchottkyMenu:
            return I::Schottky;
        case main_window::MenuItem::Pn:
            return I::Pn;
        case main_window::MenuItem::SchottkyP:
            return I::SchottkyP;
        case main_window::MenuItem::SchottkyN:
            break;
    }
    return I::SchottkyN;
}

MainMenu::MainMenu(QMenuBar& bar, const texts::Catalogue& texts, const QFont& font)
{
    const auto t = [&texts](I item) { return textOf(texts, textOfItem(item)); };
    // A menu item of its own: it shows a check mark only while a handler has set
    // one. Qt toggles a checkable action when it is chosen; that is undone before
    // the handler runs, which runs every time, also on an item already checked.
    const auto add = [&](QMenu* menu, I item, bool checkable) {
        QAction* made = menu->addAction(t(item));
        made->setCheckable(checkable);
        items_[static_cast<std::size_t>(item)] = made;
    };
    const auto addMenu = [&](QMenu* made, I item) {
        made->setFont(font);
        items_[static_cast<std::size_t>(item)] = made->menuAction();
        return made;
    };
    const auto addToBar = [&](I item) { items_[static_cast<std::size_t>(item)] = bar.addAction(t(item)); };

    QMenu* kinds = addMenu(bar.addMenu(t(I::Kinds)), I::Kinds);
    QMenu* schottky = addMenu(kinds->addMenu(t(I::Schottky)), I::Schottky);
    item(I::Schottky)->setCheckable(true);
    add(schottky, I::SchottkyP, true);
    add(schottky, I::SchottkyN, true);
    add(kinds, I::Pn, true);

    addToBar(I::Characteristics);
    QMenu* share = addMenu(bar.addMenu(t(I::Share)), I::Share);
    add(share, I::CopyLink, false);
    add(share, I::SaveSetUp, false);
    add(share, I::OpenSetUp, false);
    share->addSeparator();
    add(share, I::Print, false);

    addToBar(I::Practice);

    QMenu* view = addMenu(bar.addMenu(t(I::View)), I::View);
    add(view, I::FitToScreen, true);

    QMenu* help = addMenu(bar.addMenu(t(I::Help)), I::Help);
    add(help, I::Tutorial, false);
    add(help, I::Guide, false);
    QMenu* languages = addMenu(help->addMenu(t(I::Language)), I::Language);
    add(languages, I::Japanese, true);
    add(languages, I::English, true);
    auto* oneLanguage = new QActionGroup(&bar);
    oneLanguage->addAction(item(I::Japanese));
    oneLanguage->addAction(item(I::English));

    addToBar(I::About);
}

void MainMenu::setTexts(const texts::Catalogue& texts)
{
    for (int i = 0; i < kMainMenuItemCount; ++i) {
        const auto item = static_cast<I>(i);
        this->item(item)->setText(textOf(texts, textOfItem(item)));
    }
}
