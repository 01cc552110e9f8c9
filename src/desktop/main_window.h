#pragma once
// MainWindow, the main window: the parameter and result boxes, the command buttons,
// the bias and work-function buttons, the menu and the diagram panel. It is a
// view of main_window::MainWindowModel: each event is forwarded to the model's
// handler, and then every control mirrors the model's state. Its controls are
// built from the layout's table (main_window/layout.h). It owns the program's
// other windows: help, version and characteristics.

#include <QRect>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/toolkit/fixed_window.h"
#include "main_window/layout.h"
#include "main_window/main_window_model.h"
#include "texts/catalogue.h"
#include "texts/language.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class PanelCanvas;
class PanelPicture;
class CharacteristicsWindow;
class GuideWindow;
class PracticeWindow;
namespace practice {
struct Setup;
}
namespace characteristics {
class CharacteristicsModel;
}
namespace setup {
struct SetUp;
}
class HelpWindow;
class VersionWindow;

class MainWindow : public FixedWindow, private main_window::MainWindowRequests {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The components, public so that tests reach them, by the names of the
    // original layout (the table in main_window.cpp says which job each does).
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label8 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QPushButton* Button3 = nullptr;
    QFrame* Bevel6 = nullptr;
    QFrame* Bevel7 = nullptr;
    QAction* N1 = nullptr;  // "種類選択", opens its submenu
    // "特性グラフ", opens the characteristics window
    QAction* Characteristics1 = nullptr;
    // "共有", opens its submenu: "リンクをコピー", "設定を保存…", "設定を開く…"
    // (desktop/setup_files.h), then "印刷…": both windows on one page (print_windows.h).
    QAction* Share1 = nullptr;
    QAction* CopyLink1 = nullptr;
    QAction* SaveSetUp1 = nullptr;
    QAction* OpenSetUp1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Practice1 = nullptr;  // "演習", opens the practice window
    QAction* View1 = nullptr;      // "表示", opens its submenu
    // "画面に合わせる": the main window and the characteristics window beside
    // it scaled to fill the screen (a projector's); remembered for the next start.
    QAction* FitToScreen1 = nullptr;
    QAction* N2 = nullptr;  // "ショットキー障壁ダイオード", checked while a Schottky diode is chosen
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* Help1 = nullptr;  // "ヘルプ", opens its submenu
    QAction* Tutorial1 = nullptr;
    QAction* Guide1 = nullptr;     // "特性グラフと演習の説明", opens the guide window
    QAction* Language1 = nullptr;  // "Language / 言語", opens its submenu
    QAction* Japanese1 = nullptr;  // "日本語", checked while the windows speak it
    QAction* English1 = nullptr;   // "English"
    QAction* About1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;

    // The diagram panel over Bevel2 and the canvas that draws into it in client
    // coordinates, with the window's font.
    PanelPicture* Panel = nullptr;
    std::unique_ptr<PanelCanvas> Canvas;

    // The window's state and handlers; the controls mirror it.
    main_window::MainWindowModel& model() { return *model_; }
    const main_window::MainWindowModel& model() const { return *model_; }

    // Sets every control from the model's state. Each event ends with it.
    void mirrorModel();

    // The control that does a job of the layout, and its name in the original layout.
    QWidget* control(main_window::Control control) const
    {
        return controls_[static_cast<std::size_t>(control)];
    }
    static std::string_view originalName(main_window::Control control);

    // The help and version windows, made with this one and shown from its menu.
    HelpWindow& helpWindow() const { return *help_; }
    VersionWindow& versionWindow() const { return *version_; }
    // The characteristics window, made when first opened (null until then).
    CharacteristicsWindow* characteristicsWindow() const { return characteristics_.get(); }
    GuideWindow* guideWindow() const { return guide_.get(); }
    // The practice window, made when first opened (null until then).
    PracticeWindow* practiceWindow() const { return practice_.get(); }
    void showPracticeWindow();
    // A practice problem's device set up in this window and the characteristics window.
    void explore(const practice::Setup& setup);
    // Has the characteristics window, if shown, follow the model. Each event
    // ends with it, and so does every edit of a parameter box.
    void followCharacteristics();

    // What the user set in this window and the characteristics window, and
    // that set-up replayed through the handlers as the user would (setup/).
    setup::SetUp captureSetUp() const;
    void applySetUp(const setup::SetUp& setUp);

    // The user's decimal separator, which each event hands to the model.
    std::string decimalSeparator() const;

    // Every text of the three windows in the language, at once: the controls,
    // the menu, the help and version windows and the captions of the diagram
    // (redrawn, not computed again); the boxes keep what they hold.
    void setLanguage(texts::Language language);
    // The user's choice in the menu: setLanguage, remembered for the next start.
    void chooseLanguage(texts::Language language);
    // "画面に合わせる": scales the windows on the main window's screen so that
    // it and the characteristics window (when shown) fill the screen, side by
    // side, or undoes it. chooseFitToScreen also remembers it for the next start.
    void fitToScreen(bool on);
    void chooseFitToScreen(bool on);
    // "印刷…": the print dialog, then both windows on one A4 landscape page.
    void print();

private:
    // A control or menu item whose text is the catalogue's, with the place the
    // layout gives a label or radio button (which grow to fit their text).
    struct ControlText {
        QWidget* widget;
        QAction* action;
        texts::TextId id;
        QRect place;
    };

    void createControls();
    void createMenu();
    void connectEvents();
    // Sets every text from the model's catalogue, then showLanguage().
    void applyTexts();
    // The names for screen readers from the captions, and the language's check mark.
    void showLanguage();
    const texts::Catalogue& catalogue() const { return model_->catalogue(); }

    // What the model's handlers ask of the window.
    void showDomainError(std::string_view functionName) override;
    void showFailureReport(const numbers::Failure& failure) override;
    void showHelpWindow() override;
    void showVersionWindow() override;
    void showCharacteristicsWindow() override;
    // The characteristics window, for a model the user has set already, or a new one (null).
    // The guide to the characteristics window, in front (made when first asked for).
    void showGuideWindow();
    void makeCharacteristicsWindow(std::unique_ptr<characteristics::CharacteristicsModel> model);

    std::unique_ptr<main_window::MainWindowModel> model_;
    std::array<QWidget*, main_window::kControlCount> controls_{};
    // Destroyed in the reverse order: version, help, then characteristics.
    std::unique_ptr<CharacteristicsWindow> characteristics_;
    std::unique_ptr<GuideWindow> guide_;        // made when first shown
    std::unique_ptr<PracticeWindow> practice_;  // made when first shown
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<VersionWindow> version_;
    bool mirroring_ = false;  // the mirror writes the boxes: their edits are not the user's
    std::vector<ControlText> texts_;
};
