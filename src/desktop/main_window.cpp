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
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <iterator>

#include "desktop/characteristics_window.h"
#include "desktop/help_window.h"
#include "desktop/toolkit/dispatch.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/group_box.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/panel_canvas.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/toolkit/texts.h"
#include "desktop/version_window.h"

MainWindow* Form1 = nullptr;

namespace {

// The three kinds of bevel of the layout.
constexpr int kLoweredBox = QFrame::Panel | QFrame::Sunken;
constexpr int kRaisedBox = QFrame::Panel | QFrame::Raised;
constexpr int kFrame = QFrame::Box | QFrame::Sunken;  // an etched outline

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
}

MainWindow::~MainWindow()
{
    if (Form1 == this) Form1 = nullptr;
}

void MainWindow::createControls()
{
    using texts::TextId;
    QWidget* client = clientArea();
    // Each control keeps its text's identifier and its place, so that
    // applyTexts() can set the text anew in another language.
    const auto t = [](TextId id) { return textOf(currentCatalogue(), id); };
    const auto label = [&](const QRect& place, TextId id, const QFont& font,
                           diagram::Colour color = diagram::colour::windowText) {
        QLabel* made = addLabel(client, place, t(id), font, color);
        texts_.push_back({made, nullptr, id, place});
        return made;
    };
    const auto groupBox = [&](const QRect& place, TextId id) {
        QGroupBox* made = addGroupBox(client, place, t(id));
        texts_.push_back({made, nullptr, id, place});
        return made;
    };
    const auto radioButton = [&](QGroupBox* box, const QRect& place, TextId id) {
        QRadioButton* made = addRadioButton(box, place, t(id));
        texts_.push_back({made, nullptr, id, place});
        return made;
    };
    const auto button = [&](const QRect& place, TextId id) {
        QPushButton* made = addButton(client, place, t(id));
        texts_.push_back({made, nullptr, id, place});
        return made;
    };
    const QFont regular12 = gothicFont(12);
    const QFont regular13 = gothicFont(13);
    const QFont bold13 = gothicFont(13, true);
    const QFont bold16 = gothicFont(16, true);

    // In the order of the layout, top to bottom, which is also the tab order.
    Bevel3 = addBevel(client, QRect(0, 0, 729, 1), kLoweredBox);
    Bevel1 = addBevel(client, QRect(32, 8, 681, 57), kRaisedBox);
    Label1 = label(QRect(40, 16, 668, 16), TextId::Title1, bold16, diagram::colour::red);
    Label2 = label(QRect(40, 40, 513, 16), TextId::Title2, bold16, diagram::colour::red);
    Label9 = label(QRect(368, 72, 97, 13), TextId::PanelCaption, bold13);

    GroupBox2 = groupBox(QRect(0, 96, 201, 57), TextId::BiasGroup);
    RadioButton3 = radioButton(GroupBox2, QRect(24, 16, 113, 17), TextId::ForwardBias);
    RadioButton4 = radioButton(GroupBox2, QRect(24, 32, 113, 17), TextId::ReverseBias);
    GroupBox3 = groupBox(QRect(208, 96, 89, 57), TextId::WorkFunctionGroup);
    RadioButton5 = radioButton(GroupBox3, QRect(8, 16, 73, 17), TextId::MetalAbove);
    RadioButton6 = radioButton(GroupBox3, QRect(8, 32, 65, 17), TextId::MetalBelow);
    RadioButton5->setEnabled(false);
    RadioButton6->setEnabled(false);

    Bevel2 = addBevel(client, QRect(304, 96, 441, 441), kFrame);
    Panel = new PanelPicture(client, QRect(304, 96, 441, 441));
    Canvas = std::make_unique<PanelCanvas>(*Panel, font());

    Bevel7 = addBevel(client, QRect(0, 160, 297, 153), kFrame);
    Label3 = label(QRect(40, 168, 69, 12), TextId::AreaLabel, regular12);
    Edit1 = addEditBox(client, QRect(112, 168, 121, 20));
    Label11 = label(QRect(240, 168, 46, 13), TextId::AreaUnit, bold13);
    Label4 = label(QRect(32, 192, 76, 12), TextId::PermittivityLabel, regular12);
    Edit2 = addEditBox(client, QRect(112, 192, 121, 20));
    Label5 = label(QRect(32, 216, 76, 12), TextId::DiffusionLabel, regular12);
    Edit3 = addEditBox(client, QRect(112, 216, 121, 20));
    Label12 = label(QRect(240, 216, 19, 13), TextId::VoltUnit, bold13);
    Label6 = label(QRect(24, 240, 83, 12), TextId::DonorLabel, regular12);
    Edit4 = addEditBox(client, QRect(112, 240, 121, 20));
    Label13 = label(QRect(240, 240, 51, 13), TextId::DensityUnit, bold13);
    Label7 = label(QRect(8, 264, 104, 12), TextId::AcceptorLabel, regular12);
    Edit5 = addEditBox(client, QRect(112, 264, 121, 20));
    Label14 = label(QRect(240, 264, 51, 13), TextId::DensityUnit, bold13);
    Label10 = label(QRect(40, 288, 69, 12), TextId::VoltageLabel, regular12);
    Edit6 = addEditBox(client, QRect(112, 288, 121, 20));
    Label15 = label(QRect(240, 288, 19, 13), TextId::VoltUnit, bold13);

    Button3 = button(QRect(24, 344, 75, 25), TextId::EquilibriumButton);
    Button1 = button(QRect(112, 344, 75, 25), TextId::ApplyButton);
    Button2 = button(QRect(200, 344, 75, 25), TextId::EraseButton);

    Bevel6 = addBevel(client, QRect(8, 400, 289, 137), kFrame);
    Label19 = label(QRect(16, 408, 67, 12), TextId::NSideOf, regular12);
    Label20 = label(QRect(32, 424, 74, 12), TextId::NWidthLabel, regular12);
    Edit7 = addEditBox(client, QRect(112, 416, 129, 20));
    Label23 = label(QRect(248, 416, 38, 13), TextId::NanometreUnit, bold13);
    Label21 = label(QRect(16, 440, 67, 12), TextId::PSideOf, regular12);
    Label22 = label(QRect(32, 456, 73, 12), TextId::PWidthLabel, regular12);
    Edit8 = addEditBox(client, QRect(112, 448, 129, 20));
    Label24 = label(QRect(248, 448, 38, 13), TextId::NanometreUnit, bold13);
    Label8 = label(QRect(16, 480, 95, 13), TextId::TotalWidthLabel, regular13);
    Edit9 = addEditBox(client, QRect(112, 480, 129, 20));
    Label17 = label(QRect(248, 480, 38, 13), TextId::NanometreUnit, bold13);
    Label16 = label(QRect(32, 512, 69, 12), TextId::CapacitanceLabel, regular12);
    Edit10 = addEditBox(client, QRect(112, 512, 129, 20));
    Label18 = label(QRect(248, 512, 34, 13), TextId::PicofaradUnit, bold13);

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

    QMenu* help = submenu([&] { return MainMenu1->addMenu(t(TextId::MenuHelp)); }, TextId::MenuHelp);
    Help1 = help->menuAction();
    Tutorial1 = item(help, TextId::MenuTutorial, false);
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
    using main_window::RadioButton;
    routeButton(this, Button3, &M::showEquilibrium);
    routeButton(this, Button1, &M::applyVoltage);
    routeButton(this, Button2, &M::erase);
    routeRadioButton(this, RadioButton3, RadioButton::ForwardBias);
    routeRadioButton(this, RadioButton4, RadioButton::ReverseBias);
    routeRadioButton(this, RadioButton5, RadioButton::MetalAbove);
    routeRadioButton(this, RadioButton6, RadioButton::MetalBelow);
    routeMenuItem(this, N3, &M::choosePn);
    routeMenuItem(this, N4, &M::chooseSchottkyP);
    routeMenuItem(this, N5, &M::chooseSchottkyN);
    routeMenuItem(this, Tutorial1, &M::showHelp);
    routeMenuItem(this, About1, &M::showVersion);
    routeMenuItem(this, Characteristics1, &M::showCharacteristics);
    connect(Japanese1, &QAction::triggered, this, [this] { chooseLanguage(texts::Language::Japanese); });
    connect(English1, &QAction::triggered, this, [this] { chooseLanguage(texts::Language::English); });
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
    for (int i = 0; i < main_window::kBoxCount; ++i)
        routeBox(this, edits[i], static_cast<main_window::Box>(i), i < main_window::kParameterBoxCount);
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
    if (Form2 != nullptr) Form2->setCatalogue(texts);
    if (Form3 != nullptr) Form3->setCatalogue(texts);
    // The characteristics window makes its texts when it is made: it is made
    // anew in the new language, shown again where it was if it was shown (at
    // the main window's state, as when opened from the menu).
    if (characteristics_) {
        const bool shown = characteristics_->isVisible();
        const QRect place = characteristics_->geometry();
        characteristics_.reset();
        if (shown) {
            showCharacteristicsWindow();
            characteristics_->setGeometry(place);
        }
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
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
    mirroring_ = true;
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        const QString text = QString::fromStdString(m.boxText(static_cast<main_window::Box>(i)));
        if (edits[i]->text() != text) edits[i]->setText(text);
    }
    mirroring_ = false;

    using main_window::MenuItem;
    N2->setChecked(m.isChecked(MenuItem::SchottkyMenu));
    N3->setChecked(m.isChecked(MenuItem::Pn));
    N4->setChecked(m.isChecked(MenuItem::SchottkyP));
    N5->setChecked(m.isChecked(MenuItem::SchottkyN));

    // The model has run the handlers: checking a button here must not run them
    // again. An exclusive button cannot be unchecked, only its partner checked.
    const struct {
        QRadioButton* widget;
        main_window::RadioButton id;
    } radios[] = {{RadioButton3, main_window::RadioButton::ForwardBias},
                  {RadioButton4, main_window::RadioButton::ReverseBias},
                  {RadioButton5, main_window::RadioButton::MetalAbove},
                  {RadioButton6, main_window::RadioButton::MetalBelow}};
    for (const auto& radio : radios) {
        const main_window::RadioButtonState state = m.radioButton(radio.id);
        const QSignalBlocker blocker(radio.widget);
        if (state.checked && !radio.widget->isChecked()) radio.widget->setChecked(true);
        radio.widget->setEnabled(state.enabled);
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

void MainWindow::showDomainError(std::string_view functionName)
{
    mirrorModel();  // the boxes written so far show behind the box
    messageBoxService().show(this, executableFileName(),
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
    showModeless(Form2);
}

void MainWindow::showVersionWindow()
{
    showModeless(Form3);
}

void MainWindow::showCharacteristicsWindow()
{
    if (!characteristics_) characteristics_ = std::make_unique<CharacteristicsWindow>();
    characteristics_->openFrom(*model_);
}
