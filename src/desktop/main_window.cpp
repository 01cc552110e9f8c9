#include "desktop/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>
#include <variant>

#include "desktop/characteristics_window.h"
#include "desktop/guide_window.h"
#include "desktop/help_window.h"
#include "desktop/practice_window.h"
#include "desktop/print_windows.h"
#include "desktop/setup_files.h"
#include "desktop/toolkit/dispatch.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/group_box.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/panel_canvas.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/toolkit/screen_scale.h"
#include "desktop/toolkit/texts.h"
#include "desktop/version_window.h"
#include "practice/explore.h"
#include "setup/capture_apply.h"

namespace {

using main_window::Box;
using main_window::Control;
using main_window::ControlKind;
using main_window::RadioButton;
using Model = main_window::MainWindowModel;

// The original layout's names. Each control: its name, which is also its member's,
// its job (which gives its place, kind and caption in the layout's table) and
// what its event runs in the model: a button's handler, the radio button the
// user checks, the box the user types into.
using Member = std::variant<QFrame * MainWindow::*, QLabel * MainWindow::*, QLineEdit * MainWindow::*,
                            QPushButton * MainWindow::*, QGroupBox * MainWindow::*,
                            QRadioButton * MainWindow::*, PanelPicture * MainWindow::*>;
using Handler = std::variant<std::monostate, void (Model::*)(), RadioButton, Box>;

struct OriginalControl {
    std::string_view name;
    Control control;
    Member member;
    Handler handler = std::monostate{};
};

// In the order of the layout's table, which is the order the controls are made in.
constexpr OriginalControl kOriginalControls[] = {
    {"Bevel3", Control::MenuRule, &MainWindow::Bevel3},
    {"Bevel1", Control::TitleFrame, &MainWindow::Bevel1},
    {"Label1", Control::Title1, &MainWindow::Label1},
    {"Label2", Control::Title2, &MainWindow::Label2},
    {"Label9", Control::PanelCaption, &MainWindow::Label9},
    {"GroupBox2", Control::BiasGroup, &MainWindow::GroupBox2},
    {"RadioButton3", Control::ForwardBias, &MainWindow::RadioButton3, RadioButton::ForwardBias},
    {"RadioButton4", Control::ReverseBias, &MainWindow::RadioButton4, RadioButton::ReverseBias},
    {"GroupBox3", Control::RelationGroup, &MainWindow::GroupBox3},
    {"RadioButton5", Control::MetalAbove, &MainWindow::RadioButton5, RadioButton::MetalAbove},
    {"RadioButton6", Control::MetalBelow, &MainWindow::RadioButton6, RadioButton::MetalBelow},
    {"Bevel2", Control::PanelFrame, &MainWindow::Bevel2},
    {"Panel", Control::Panel, &MainWindow::Panel},
    {"Bevel7", Control::ParameterFrame, &MainWindow::Bevel7},
    {"Label3", Control::AreaLabel, &MainWindow::Label3},
    {"Edit1", Control::Area, &MainWindow::Edit1, Box::Area},
    {"Label11", Control::AreaUnit, &MainWindow::Label11},
    {"Label4", Control::PermittivityLabel, &MainWindow::Label4},
    {"Edit2", Control::Permittivity, &MainWindow::Edit2, Box::RelativePermittivity},
    {"Label5", Control::DiffusionPotentialLabel, &MainWindow::Label5},
    {"Edit3", Control::DiffusionPotential, &MainWindow::Edit3, Box::DiffusionPotential},
    {"Label12", Control::DiffusionPotentialUnit, &MainWindow::Label12},
    {"Label6", Control::DonorDensityLabel, &MainWindow::Label6},
    {"Edit4", Control::DonorDensity, &MainWindow::Edit4, Box::DonorDensity},
    {"Label13", Control::DonorDensityUnit, &MainWindow::Label13},
    {"Label7", Control::AcceptorDensityLabel, &MainWindow::Label7},
    {"Edit5", Control::AcceptorDensity, &MainWindow::Edit5, Box::AcceptorDensity},
    {"Label14", Control::AcceptorDensityUnit, &MainWindow::Label14},
    {"Label10", Control::VoltageLabel, &MainWindow::Label10},
    {"Edit6", Control::Voltage, &MainWindow::Edit6, Box::Voltage},
    {"Label15", Control::VoltageUnit, &MainWindow::Label15},
    {"Button3", Control::Equilibrium, &MainWindow::Button3, &Model::showEquilibrium},
    {"Button1", Control::ApplyVoltage, &MainWindow::Button1, &Model::applyVoltage},
    {"Button2", Control::Erase, &MainWindow::Button2, &Model::erase},
    {"Bevel6", Control::ResultFrame, &MainWindow::Bevel6},
    {"Label19", Control::NSideOf, &MainWindow::Label19},
    {"Label20", Control::NWidthLabel, &MainWindow::Label20},
    {"Edit7", Control::NWidth, &MainWindow::Edit7, Box::NSideWidth},
    {"Label23", Control::NWidthUnit, &MainWindow::Label23},
    {"Label21", Control::PSideOf, &MainWindow::Label21},
    {"Label22", Control::PWidthLabel, &MainWindow::Label22},
    {"Edit8", Control::PWidth, &MainWindow::Edit8, Box::PSideWidth},
    {"Label24", Control::PWidthUnit, &MainWindow::Label24},
    {"Label8", Control::WidthLabel, &MainWindow::Label8},
    {"Edit9", Control::Width, &MainWindow::Edit9, Box::Width},
    {"Label17", Control::WidthUnit, &MainWindow::Label17},
    {"Label16", Control::CapacitanceLabel, &MainWindow::Label16},
    {"Edit10", Control::Capacitance, &MainWindow::Edit10, Box::Capacitance},
    {"Label18", Control::CapacitanceUnit, &MainWindow::Label18},
};
constexpr bool inControlOrder()
{
    for (int i = 0; i < main_window::kControlCount; ++i)
        if (static_cast<int>(kOriginalControls[i].control) != i) return false;
    return true;
}
static_assert(std::size(kOriginalControls) == main_window::kControlCount && inControlOrder(),
              "every control of the layout, once, in the order of the layout's table");

// Sets a member from the control made for it; its type follows from the kind.
template <class Widget>
void setMember(MainWindow& form, Widget* MainWindow::*member, QWidget* made)
{
    form.*member = static_cast<Widget*>(made);
}

QRect toQRect(const main_window::Rect& place)
{
    return {place.x, place.y, place.width, place.height};
}

QFont fontOf(main_window::LabelFont font)
{
    return gothicFont(main_window::pixelSizeOf(font), main_window::isBold(font));
}

int frameStyleOf(main_window::BevelStyle style)
{
    switch (style) {
        case main_window::BevelStyle::Lowered:
            return QFrame::Panel | QFrame::Sunken;
        case main_window::BevelStyle::Raised:
            return QFrame::Panel | QFrame::Raised;
        case main_window::BevelStyle::Etched:
            break;
    }
    return QFrame::Box | QFrame::Sunken;  // an etched outline
}

QFrame* addBevel(QWidget* parent, const QRect& place, int style)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(style);
    bevel->setLineWidth(1);
    bevel->setGeometry(place);
    return bevel;
}

QLineEdit* addEditBox(QWidget* parent, const QRect& place)
{
    // The text comes after construction: a text given to the constructor is laid
    // out before the box takes the window's font, in the application's default
    // font, which would be loaded for nothing.
    auto* edit = new QLineEdit(parent);
    edit->setText(QStringLiteral("0"));
    edit->setGeometry(place);
    return edit;
}

QPushButton* addButton(QWidget* parent, const QRect& place, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    return button;
}

QGroupBox* addGroupBox(QWidget* parent, const QRect& place, const QString& title)
{
    auto* box = new EtchedGroupBox(title, parent);
    box->setGeometry(place);
    return box;
}

// A radio button's text, at its place but as wide as its text needs, in case
// the text or this font is wider than the layout's.
void setRadioButtonText(QRadioButton* button, const QRect& place, const QString& text)
{
    button->setText(text);
    button->setGeometry(
        QRect(place.topLeft(), QSize(std::max(place.width(), button->sizeHint().width()), place.height())));
}

// Inside a group box, so checking it unchecks the other button of that box.
QRadioButton* addRadioButton(QGroupBox* box, const QRect& place, const QString& text)
{
    auto* button = new QRadioButton(box);
    setRadioButtonText(button, place, text);
    return button;
}

// A menu item of its own: it shows a check mark only while a handler has set
// one. Qt toggles a checkable action when it is chosen; that is undone before
// the handler runs, which runs every time, also on an item already checked.
QAction* addMenuItem(QMenu* menu, const QString& text, bool checkable)
{
    QAction* item = menu->addAction(text);
    item->setCheckable(checkable);
    return item;
}

// Every event runs the model's handler inside dispatch() and ends with the
// controls mirroring the model and the characteristics window following it.
template <class Event>
void forward(MainWindow* form, Event&& event)
{
    form->model().setDecimalSeparator(form->decimalSeparator());
    dispatch(form, [&] { event(form->model()); });
    form->mirrorModel();
    form->followCharacteristics();
}

// Qt checks or unchecks a checkable item when it is chosen; the model decides
// the check marks, which the mirror puts back after the handler.
void routeMenuItem(MainWindow* form, QAction* item, void (main_window::MainWindowModel::*handler)())
{
    QObject::connect(item, &QAction::triggered, form, [form, handler] {
        forward(form, [&](main_window::MainWindowModel& m) { (m.*handler)(); });
    });
}

// A radio button that the user checks (by click or key): Qt has checked it and
// unchecked the other of its group; the model runs its handler.
void routeRadioButton(MainWindow* form, QRadioButton* button, main_window::RadioButton id)
{
    QObject::connect(button, &QRadioButton::toggled, form, [form, id](bool checked) {
        if (checked) forward(form, [&](main_window::MainWindowModel& m) { m.checkRadioButton(id); });
    });
}

void routeButton(MainWindow* form, QPushButton* button, void (main_window::MainWindowModel::*handler)())
{
    QObject::connect(button, &QPushButton::clicked, form, [form, handler] {
        forward(form, [&](main_window::MainWindowModel& m) { (m.*handler)(); });
    });
}

// What the user types goes into the model as it is typed, and the
// characteristics window follows a parameter box as it changes.
void routeBox(MainWindow* form, QLineEdit* edit, main_window::Box box, bool followed)
{
    QObject::connect(edit, &QLineEdit::textChanged, form, [form, box, followed](const QString& text) {
        form->model().setBoxText(box, text.toStdString());
        if (followed) form->followCharacteristics();
    });
}

Control controlOf(physics::Parameter parameter)
{
    switch (parameter) {
        case physics::Parameter::Area:
            return Control::Area;
        case physics::Parameter::Permittivity:
            return Control::Permittivity;
        case physics::Parameter::DiffusionPotential:
            return Control::DiffusionPotential;
        case physics::Parameter::DonorDensity:
            return Control::DonorDensity;
        case physics::Parameter::AcceptorDensity:
            break;
    }
    return Control::AcceptorDensity;
}

// "Ｖｄに反映" and "モデルに反映" of the characteristics window, as the user would
// do it here: each parameter box typed over (so the model and the
// characteristics window follow it as they follow typing), then the relation's
// radio button clicked (its reaction runs; a disabled or checked button does
// nothing).
void writeFromCharacteristics(MainWindow& form, const CharacteristicsWindow::MainWindowWrite& write)
{
    for (const auto& [parameter, text] : write.boxes) {
        auto* box = static_cast<QLineEdit*>(form.control(controlOf(parameter)));
        box->selectAll();
        box->insert(QString::fromStdString(text));
    }
    if (write.relation) {
        const Control button =
            *write.relation == physics::Relation::MetalAbove ? Control::MetalAbove : Control::MetalBelow;
        static_cast<QRadioButton*>(form.control(button))->click();
    }
}

// Shows a window without waiting, or brings it to the front if already shown.
void showModeless(QWidget* window)
{
    if (window == nullptr) return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// The labels around each box: what names it to a screen reader, and the caption
// that Alt with its letter would focus it by.
struct BoxCaptions {
    QLineEdit* edit;
    QLabel* upperLine;  // the first line of a two-line caption, or none
    QLabel* caption;    // the line beside the box, its buddy
    QLabel* unit;       // or none
};

std::array<BoxCaptions, main_window::kBoxCount> boxCaptions(const MainWindow& form)
{
    return {{
        {form.Edit1, nullptr, form.Label3, form.Label11},
        {form.Edit2, nullptr, form.Label4, nullptr},
        {form.Edit3, nullptr, form.Label5, form.Label12},
        {form.Edit4, nullptr, form.Label6, form.Label13},
        {form.Edit5, nullptr, form.Label7, form.Label14},
        {form.Edit6, nullptr, form.Label10, form.Label15},
        {form.Edit7, form.Label19, form.Label20, form.Label23},
        {form.Edit8, form.Label21, form.Label22, form.Label24},
        {form.Edit9, nullptr, form.Label8, form.Label17},
        {form.Edit10, nullptr, form.Label16, form.Label18},
    }};
}

// The names a screen reader says, from the captions in the window's language.
// A box is named by its caption label, trimmed of the trailing ideographic
// space that one caption has; a result box whose caption takes two lines
// ("ｎ型半導体の" over "空乏層幅ｄｎ＝") joins them. The unit label beside a box,
// where there is one, is its description, so a screen reader says "接合面積Ｓ＝"
// and then "(mm^2)". Buttons and radio buttons are named by their own texts, and
// a radio button is labelled by its group box. The panel, which takes no focus,
// still carries the caption above it for a screen reader's review.
void nameForScreenReaders(MainWindow& form)
{
    for (const BoxCaptions& box : boxCaptions(form)) {
        const QString upper = box.upperLine != nullptr ? box.upperLine->text().trimmed() : QString();
        box.edit->setAccessibleName(upper + box.caption->text().trimmed());
        if (box.unit != nullptr) box.edit->setAccessibleDescription(box.unit->text());
    }
    form.Panel->setAccessibleName(form.Label9->text());
}

// What a keyboard user needs of the window.
//
// Tab goes through the controls as the layout reads: bias, work function, the six
// parameter boxes, the three buttons, the four result boxes. It does not rely on
// the order the controls were created in. Each group box is a single stop, at its
// checked button; the arrow keys move between its buttons (Qt's rule for
// exclusive buttons, and the old platform's).
//
// The menu bar opens with F10 on every style, not only those that also open it
// with Alt.
void setUpKeyboardAccess(MainWindow& form)
{
    for (const BoxCaptions& box : boxCaptions(form)) box.caption->setBuddy(box.edit);

    QWidget* const tabOrder[] = {form.RadioButton3, form.RadioButton4, form.RadioButton5, form.RadioButton6,
                                 form.Edit1,        form.Edit2,        form.Edit3,        form.Edit4,
                                 form.Edit5,        form.Edit6,        form.Button3,      form.Button1,
                                 form.Button2,      form.Edit7,        form.Edit8,        form.Edit9,
                                 form.Edit10};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), &form);
    QObject::connect(openMenu, &QShortcut::activated, form.MainMenu1,
                     [&form] { form.MainMenu1->setActiveAction(form.N1); });
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : FixedWindow(textOf(currentCatalogue(), texts::TextId::Form1Caption), QPoint(225, 125), QSize(773, 600),
                  parent)
{
    createControls();
    main_window::MainWindowRequests& requests = *this;
    model_ = std::make_unique<main_window::MainWindowModel>(requests, *Canvas,
                                                            QLocale().decimalPoint().toStdString());
    model_->setCatalogue(currentCatalogue());
    createMenu();
    connectEvents();
    setUpKeyboardAccess(*this);
    showLanguage();
    forward(this, [](main_window::MainWindowModel& m) { m.start(); });
    help_ = std::make_unique<HelpWindow>();
    version_ = std::make_unique<VersionWindow>();
}

MainWindow::~MainWindow() = default;

std::string_view MainWindow::originalName(Control control)
{
    return kOriginalControls[static_cast<std::size_t>(control)].name;
}

void MainWindow::createControls()
{
    QWidget* client = clientArea();
    // Each control keeps its text's identifier and its place, so that
    // applyTexts() can set the text anew in another language.
    const auto t = [](texts::TextId id) { return textOf(currentCatalogue(), id); };
    for (const OriginalControl& original : kOriginalControls) {
        const main_window::ControlLayout& layout = main_window::layoutOf(original.control);
        const QRect place = toQRect(layout.place);
        QWidget* made = nullptr;
        switch (layout.kind) {
            case ControlKind::Bevel:
                made = addBevel(client, place, frameStyleOf(layout.bevel));
                break;
            case ControlKind::Label:
                made = addLabel(client, place, t(*layout.caption), fontOf(layout.font), layout.colour);
                break;
            case ControlKind::EditBox:
                made = addEditBox(client, place);
                break;
            case ControlKind::Button:
                made = addButton(client, place, t(*layout.caption));
                break;
            case ControlKind::GroupBox:
                made = addGroupBox(client, place, t(*layout.caption));
                break;
            case ControlKind::RadioButton:
                made = addRadioButton(static_cast<QGroupBox*>(control(*layout.inside)), place,
                                      t(*layout.caption));
                break;
            case ControlKind::Panel:
                Panel = new PanelPicture(client, place);
                Canvas = std::make_unique<PanelCanvas>(*Panel, font());
                made = Panel;
                break;
        }
        controls_[static_cast<std::size_t>(original.control)] = made;
        std::visit([&](auto member) { setMember(*this, member, made); }, original.member);
        if (layout.caption) texts_.push_back({made, nullptr, *layout.caption, place});
    }
    RadioButton5->setEnabled(false);
    RadioButton6->setEnabled(false);

    // Bevels lie beneath every other control, as the old platform painted them
    // on the window itself; the panel stays above its frame.
    for (QFrame* bevel : {Bevel2, Bevel6, Bevel7, Bevel1, Bevel3}) bevel->lower();
}

void MainWindow::createMenu()
{
    using texts::TextId;
    MainMenu1 = menuBar();
    const auto item = [this](QMenu* menu, TextId id, bool checkable) {
        QAction* made = addMenuItem(menu, textOf(catalogue(), id), checkable);
        texts_.push_back({nullptr, made, id, {}});
        return made;
    };
    const auto submenu = [this](const auto& addTo, TextId id) {
        QMenu* made = addTo();
        made->setFont(font());  // a submenu is a window of its own and does not take the window's font
        texts_.push_back({nullptr, made->menuAction(), id, {}});
        return made;
    };

    const auto t = [this](TextId id) { return textOf(catalogue(), id); };
    QMenu* kinds = submenu([&] { return MainMenu1->addMenu(t(TextId::MenuKinds)); }, TextId::MenuKinds);
    N1 = kinds->menuAction();
    QMenu* schottky = submenu([&] { return kinds->addMenu(t(TextId::MenuSchottky)); }, TextId::MenuSchottky);
    N2 = schottky->menuAction();
    N2->setCheckable(true);
    N4 = item(schottky, TextId::MenuSchottkyP, true);
    N5 = item(schottky, TextId::MenuSchottkyN, true);
    N3 = item(kinds, TextId::MenuPn, true);

    Characteristics1 = MainMenu1->addAction(t(TextId::MenuCharacteristics));
    texts_.push_back({nullptr, Characteristics1, TextId::MenuCharacteristics, {}});
    QMenu* share = submenu([&] { return MainMenu1->addMenu(t(TextId::MenuShare)); }, TextId::MenuShare);
    Share1 = share->menuAction();
    CopyLink1 = item(share, TextId::CopyLink, false);
    SaveSetUp1 = item(share, TextId::SaveSetUp, false);
    OpenSetUp1 = item(share, TextId::OpenSetUp, false);
    share->addSeparator();
    Print1 = item(share, TextId::MenuPrint, false);

    // "演習": the practice window.
    Practice1 = MainMenu1->addAction(t(TextId::MenuPractice));
    texts_.push_back({nullptr, Practice1, TextId::MenuPractice, {}});

    QMenu* view = submenu([&] { return MainMenu1->addMenu(t(TextId::MenuView)); }, TextId::MenuView);
    View1 = view->menuAction();
    FitToScreen1 = item(view, TextId::FitToScreen, true);

    QMenu* help = submenu([&] { return MainMenu1->addMenu(t(TextId::MenuHelp)); }, TextId::MenuHelp);
    Help1 = help->menuAction();
    Tutorial1 = item(help, TextId::MenuTutorial, false);
    Guide1 = item(help, TextId::MenuGuide, false);
    // Its text and its items' are the same in every language.
    QMenu* languages = submenu([&] { return help->addMenu(t(TextId::MenuLanguage)); }, TextId::MenuLanguage);
    Language1 = languages->menuAction();
    Japanese1 = item(languages, TextId::LanguageJapanese, true);
    English1 = item(languages, TextId::LanguageEnglish, true);
    auto* oneLanguage = new QActionGroup(this);
    oneLanguage->addAction(Japanese1);
    oneLanguage->addAction(English1);

    About1 = MainMenu1->addAction(t(TextId::MenuAbout));
    texts_.push_back({nullptr, About1, TextId::MenuAbout, {}});
}

void MainWindow::connectEvents()
{
    using M = main_window::MainWindowModel;
    for (const OriginalControl& original : kOriginalControls) {
        QWidget* widget = control(original.control);
        if (const auto* handler = std::get_if<void (M::*)()>(&original.handler))
            routeButton(this, static_cast<QPushButton*>(widget), *handler);
        else if (const auto* radio = std::get_if<RadioButton>(&original.handler))
            routeRadioButton(this, static_cast<QRadioButton*>(widget), *radio);
        else if (const auto* box = std::get_if<Box>(&original.handler))
            routeBox(this, static_cast<QLineEdit*>(widget), *box,
                     static_cast<int>(*box) < main_window::kParameterBoxCount);
    }
    routeMenuItem(this, N3, &M::choosePn);
    routeMenuItem(this, N4, &M::chooseSchottkyP);
    routeMenuItem(this, N5, &M::chooseSchottkyN);
    routeMenuItem(this, Tutorial1, &M::showHelp);
    routeMenuItem(this, About1, &M::showVersion);
    routeMenuItem(this, Characteristics1, &M::showCharacteristics);
    connect(Guide1, &QAction::triggered, this, [this] { showGuideWindow(); });
    connect(CopyLink1, &QAction::triggered, this, [this] { copySetUpLink(*this); });
    connect(SaveSetUp1, &QAction::triggered, this, [this] { chooseSetUpFileToSave(*this); });
    connect(OpenSetUp1, &QAction::triggered, this, [this] { chooseSetUpFileToOpen(*this); });
    connect(Practice1, &QAction::triggered, this, [this] { showPracticeWindow(); });
    connect(FitToScreen1, &QAction::triggered, this, [this](bool on) { chooseFitToScreen(on); });
    connect(Print1, &QAction::triggered, this, [this] { dispatch(this, [this] { print(); }); });
    connect(Japanese1, &QAction::triggered, this, [this] { chooseLanguage(texts::Language::Japanese); });
    connect(English1, &QAction::triggered, this, [this] { chooseLanguage(texts::Language::English); });
}

// --- Language ---------------------------------------------------------------------

void MainWindow::applyTexts()
{
    const texts::Catalogue& texts = catalogue();
    setWindowTitle(textOf(texts, texts::TextId::Form1Caption));
    for (const ControlText& bound : texts_) {
        const QString text = textOf(texts, bound.id);
        if (bound.action != nullptr)
            bound.action->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(bound.widget))
            setLabelText(label, bound.place, text);
        else if (auto* radio = qobject_cast<QRadioButton*>(bound.widget))
            setRadioButtonText(radio, bound.place, text);
        else if (auto* button = qobject_cast<QPushButton*>(bound.widget))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(bound.widget))
            box->setTitle(text);
    }
    showLanguage();
}

void MainWindow::showLanguage()
{
    nameForScreenReaders(*this);
    Japanese1->setChecked(currentLanguage() == texts::Language::Japanese);
    English1->setChecked(currentLanguage() == texts::Language::English);
}

void MainWindow::setLanguage(texts::Language language)
{
    const texts::Catalogue& texts = useLanguage(language);
    model_->setCatalogue(texts);  // redraws the panel's captions
    applyTexts();
    if (help_) help_->setCatalogue(texts);
    if (version_) version_->setCatalogue(texts);
    if (guide_) guide_->setCatalogue(texts);
    if (practice_) practice_->setCatalogue(texts);
    // The characteristics window makes its texts when it is made: it is made
    // anew in the new language around the same model, so that the material,
    // the measured file, the range and the voltage stay as the user left them,
    // and shown again where it was if it was shown.
    if (characteristics_) {
        const bool shown = characteristics_->isVisible();
        const QRect place = characteristics_->geometry();
        const int tab = characteristics_->sideTab();
        std::unique_ptr<characteristics::CharacteristicsModel> model = characteristics_->releaseModel();
        model->setCatalogue(texts);
        characteristics_.reset();
        makeCharacteristicsWindow(std::move(model));
        characteristics_->showSideTab(tab);
        characteristics_->setGeometry(place);
        if (shown) characteristics_->show();
    }
}

void MainWindow::chooseLanguage(texts::Language language)
{
    rememberLanguage(language);
    setLanguage(language);
}

// --- The mirror of the model ----------------------------------------------------

void MainWindow::mirrorModel()
{
    const main_window::MainWindowModel& m = *model_;
    mirroring_ = true;
    for (const OriginalControl& original : kOriginalControls) {
        const auto* box = std::get_if<Box>(&original.handler);
        if (box == nullptr) continue;
        auto* edit = static_cast<QLineEdit*>(control(original.control));
        const QString text = QString::fromStdString(m.boxText(*box));
        if (edit->text() != text) edit->setText(text);
    }
    mirroring_ = false;

    using main_window::MenuItem;
    N2->setChecked(m.isChecked(MenuItem::SchottkyMenu));
    N3->setChecked(m.isChecked(MenuItem::Pn));
    N4->setChecked(m.isChecked(MenuItem::SchottkyP));
    N5->setChecked(m.isChecked(MenuItem::SchottkyN));

    // The model has run the handlers: checking a button here must not run them
    // again. An exclusive button cannot be unchecked, only its partner checked.
    for (const OriginalControl& original : kOriginalControls) {
        const auto* radio = std::get_if<RadioButton>(&original.handler);
        if (radio == nullptr) continue;
        auto* widget = static_cast<QRadioButton*>(control(original.control));
        const main_window::RadioButtonState state = m.radioButton(*radio);
        const QSignalBlocker blocker(widget);
        if (state.checked && !widget->isChecked()) widget->setChecked(true);
        widget->setEnabled(state.enabled);
    }
}

void MainWindow::followCharacteristics()
{
    if (mirroring_ || !characteristics_) return;
    model_->setDecimalSeparator(decimalSeparator());
    characteristics_->follow(*model_);
}

std::string MainWindow::decimalSeparator() const
{
    // The user's locale at the moment of the event, as numbers are read and written in it.
    return QLocale().decimalPoint().toStdString();
}

// --- What the model's handlers ask of the window -----------------------------------

// Titled with the executable's file name in Japanese, as the program always was;
// in English with the failure report's title, so that the boxes agree.
void MainWindow::showDomainError(std::string_view functionName)
{
    mirrorModel();  // the boxes written so far show behind the box
    const QString title =
        currentLanguage() == texts::Language::Japanese ? executableFileName() : applicationTitle();
    messageBoxService().show(this, title,
                             QString::fromStdString(texts::domainErrorMessage(catalogue(), functionName)),
                             MessageIcon::Error);
}

void MainWindow::showFailureReport(const numbers::Failure& failure)
{
    mirrorModel();
    ::showFailureReport(this, QString::fromStdString(texts::failureMessage(catalogue(), failure)));
}

void MainWindow::showHelpWindow()
{
    showModeless(help_.get());
}

void MainWindow::showVersionWindow()
{
    showModeless(version_.get());
}

void MainWindow::makeCharacteristicsWindow(std::unique_ptr<characteristics::CharacteristicsModel> model)
{
    characteristics_ = model ? std::make_unique<CharacteristicsWindow>(std::move(model))
                             : std::make_unique<CharacteristicsWindow>();
    characteristics_->setMainWindowWriter([this](const CharacteristicsWindow::MainWindowWrite& write) {
        writeFromCharacteristics(*this, write);
    });
    characteristics_->setGuideOpener([this] { showGuideWindow(); });
    characteristics_->setSetUpSource([this] { return setup::write(captureSetUp()); });
}

void MainWindow::showPracticeWindow()
{
    if (!practice_) {
        practice_ = std::make_unique<PracticeWindow>(catalogue());
        practice_->setGuideOpener([this] { showGuideWindow(); });
        practice_->setExplorer([this](const practice::Setup& setup) { explore(setup); });
    }
    showModeless(practice_.get());
}

void MainWindow::explore(const practice::Setup& setup)
{
    // The device, radio buttons and boxes as a user sets them, then the
    // characteristics window opened on them, at the problem's material and temperature.
    forward(this, [&](main_window::MainWindowModel& m) {
        practice::setUpMainWindow(setup, m);
        m.showCharacteristics();
    });
    if (!characteristics_) return;
    dispatch(characteristics_.get(),
             [&] { practice::setUpCharacteristics(setup, characteristics_->model()); });
    characteristics_->mirrorModel();
}

void MainWindow::showGuideWindow()
{
    if (!guide_) guide_ = std::make_unique<GuideWindow>();
    guide_->showInFront();
}

void MainWindow::showCharacteristicsWindow()
{
    if (!characteristics_) makeCharacteristicsWindow(nullptr);
    characteristics_->openFrom(*model_);
    if (FitToScreen1->isChecked()) fitToScreen(true);
}

// --- Set-ups ------------------------------------------------------------------------

namespace {

// The other windows as applying a set-up reaches them: the characteristics
// window's model while it is shown, and the practice window.
class OtherWindows : public setup::WindowAccess {
public:
    explicit OtherWindows(MainWindow& form) : form_(form) {}
    characteristics::CharacteristicsModel* openCharacteristics() override
    {
        CharacteristicsWindow* window = form_.characteristicsWindow();
        return window != nullptr && window->isVisible() ? &window->model() : nullptr;
    }
    void closeCharacteristics() override
    {
        if (CharacteristicsWindow* window = form_.characteristicsWindow()) window->close();
    }
    void showProblem(std::uint32_t number) override
    {
        form_.showPracticeWindow();
        PracticeWindow& window = *form_.practiceWindow();
        window.model().goTo(number);
        window.mirrorModel();
    }

private:
    MainWindow& form_;
};

}  // namespace

setup::SetUp MainWindow::captureSetUp() const
{
    const bool open = characteristics_ && characteristics_->isVisible();
    const bool practising = practice_ && practice_->isVisible();
    return setup::capture(*model_, open ? &characteristics_->model() : nullptr,
                          practising ? std::optional(practice_->model().number()) : std::nullopt);
}

void MainWindow::applySetUp(const setup::SetUp& setUp)
{
    OtherWindows access(*this);
    forward(this, [&](main_window::MainWindowModel& m) { setup::apply(setUp, m, access); });
    if (characteristics_ && characteristics_->isVisible()) characteristics_->mirrorModel();
}

// --- Print ------------------------------------------------------------------------

void MainWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    useA4Landscape(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printWindows(*this, printer))
        messageBoxService().show(this, windowTitle(), textOf(catalogue(), texts::TextId::PrintFailed),
                                 MessageIcon::Error);
}

// --- Fit to screen ----------------------------------------------------------------

void MainWindow::chooseFitToScreen(bool on)
{
    rememberFitToScreen(on);
    fitToScreen(on);
}

void MainWindow::fitToScreen(bool on)
{
    FitToScreen1->setChecked(on);
    QScreen* shown = screen();
    if (shown == nullptr) return;
    if (!on) {
        setProgramScale(*shown, 1);
        return;
    }
    // The main window and, when it is shown, the characteristics window beside
    // it, in logical pixels with their frames; the screen's free area in
    // device pixels, which no scale changes.
    constexpr int kGap = 8;
    const bool both = characteristics_ && characteristics_->isVisible();
    QSize content = frameGeometry().size();
    if (both) {
        const QSize chart = characteristics_->frameGeometry().size();
        content = QSize(content.width() + kGap + chart.width(), std::max(content.height(), chart.height()));
    }
    const qreal ratio = shown->devicePixelRatio();
    const QSize native = shown->availableGeometry().size() * ratio;
    // The screen's own ratio (a high-density screen's) stays under the program's scale.
    const double screenRatio = ratio / programScale(*shown);
    setProgramScale(*shown, fillingScale(content, native) / screenRatio);
    const QRect free = shown->availableGeometry();
    move(free.topLeft());
    if (both) characteristics_->move(free.left() + frameGeometry().width() + kGap, free.top());
}
