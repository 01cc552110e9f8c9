#pragma once
// The main window's menu bar: every menu and item by its job, made in the
// window's font, with its text from the catalogue. What an item does is the
// main window's to connect; the check marks of the device kinds follow the
// model (main_window::MenuItem), which the main window mirrors.

#include <QFont>
#include <array>

#include "main_window/main_window_model.h"
#include "texts/catalogue.h"

class QAction;
class QMenuBar;

// Each menu and item, in the order of the bar.
enum class MainMenuItem {
    Kinds,     // "種類選択", a submenu
    Schottky,  // "ショットキー障壁ダイオード", a submenu, checked while a Schottky diode is chosen
    SchottkyP,        // "ｐ型半導体"
    SchottkyN,        // "ｎ型半導体"
    Pn,               // "ｐｎ接合ダイオード"
    Characteristics,  // "特性グラフ": the characteristics window
    // "共有", a submenu: "リンクをコピー", "設定を保存…", "設定を開く…"
    // (desktop/setup_files.h), then "印刷…": both windows on one page (print_windows.h).
    Share,
    CopyLink,
    SaveSetUp,
    OpenSetUp,
    Print,
    Practice,  // "演習": the practice window
    View,      // "表示", a submenu
    // "画面に合わせる": the main window and the characteristics window beside
    // it scaled to fill the screen (a projector's); remembered for the next start.
    FitToScreen,
    Help,      // "ヘルプ", a submenu
    Tutorial,  // "使い方": the help window
    Guide,     // "特性グラフと演習の説明": the guide window
    Language,  // "Language / 言語", a submenu; its texts are the same in every language
    Japanese,  // "日本語", checked while the windows speak it
    English,   // "English"
    About,     // "バージョン情報": the version window
};
inline constexpr int kMainMenuItemCount = static_cast<int>(MainMenuItem::About) + 1;

// The item that carries a check mark of the model's.
MainMenuItem itemOf(main_window::MenuItem item);

class MainMenu {
public:
    // Fills the bar. A submenu is a window of its own, which does not take the
    // window's font: each is given `font`.
    MainMenu(QMenuBar& bar, const texts::Catalogue& texts, const QFont& font);

    QAction* item(MainMenuItem item) const { return items_[static_cast<std::size_t>(item)]; }

    // Every text anew, in the catalogue's language.
    void setTexts(const texts::Catalogue& texts);

private:
    std::array<QAction*, kMainMenuItemCount> items_{};
};
