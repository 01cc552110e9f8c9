#include "rudadivav/tform1.h"

#include <QAction>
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
#include <algorithm>
#include <iterator>

#include "junction/number_text.h"
#include "junction/presets.h"
#include "platform/dispatch.h"
#include "platform/fonts.h"
#include "platform/group_box.h"
#include "platform/message_box.h"
#include "platform/panel_canvas.h"
#include "platform/panel_picture.h"
#include "tukaikata/tform2.h"
#include "ver/tform3.h"

TForm1* Form1 = nullptr;

namespace {

using Handler = void (TForm1::*)(QObject*);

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

// Inside a group box, so checking it unchecks the other button of that box. As
// wide as its text needs, in case this font is wider than the layout's.
QRadioButton* addRadioButton(QGroupBox* box, const QRect& place, const QString& text)
{
    auto* button = new QRadioButton(text, box);
    button->setGeometry(
        QRect(place.topLeft(), QSize(std::max(place.width(), button->sizeHint().width()), place.height())));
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

// The menu and work-function steps of choosing a Schottky diode: its check marks
// (the submenu's included), then φm>φs checked, which runs RadioButton5Click if
// it was not checked (the schematic drawn next covers what it draws), and both
// relations enabled.
void markSchottkyChosen(TForm1& form, QAction* chosen, QAction* other)
{
    form.N2->setChecked(true);
    form.N3->setChecked(false);
    chosen->setChecked(true);
    other->setChecked(false);
    form.RadioButton5->setChecked(true);
    form.RadioButton5->setEnabled(true);
    form.RadioButton6->setEnabled(true);
}

void routeMenuItem(TForm1* form, QAction* item, Handler handler)
{
    QObject::connect(item, &QAction::triggered, form, [form, item, handler](bool checked) {
        if (item->isCheckable()) item->setChecked(!checked);
        dispatch(form, [&] { (form->*handler)(item); });
    });
}

// A radio button's handler runs when the button becomes checked, whether by a
// click or because a handler checked it; clicking the checked one runs nothing.
void routeRadioButton(TForm1* form, QRadioButton* button, Handler handler)
{
    QObject::connect(button, &QRadioButton::toggled, form, [form, button, handler](bool checked) {
        if (checked) dispatch(form, [&] { (form->*handler)(button); });
    });
}

void routeButton(TForm1* form, QPushButton* button, Handler handler)
{
    QObject::connect(button, &QPushButton::clicked, form,
                     [form, button, handler] { dispatch(form, [&] { (form->*handler)(button); }); });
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

// What a keyboard or screen-reader user needs of the window.
//
// Tab goes through the controls as the layout reads: bias, work function, the six
// parameter boxes, the three buttons, the four result boxes. It does not rely on
// the order the controls were created in. Each group box is a single stop, at its
// checked button; the arrow keys move between its buttons (Qt's rule for
// exclusive buttons, and the old platform's).
//
// A box is named by its caption label, trimmed of the trailing ideographic
// space that one caption has; a result box whose caption takes two lines
// ("ｎ型半導体の" over "空乏層幅ｄｎ＝") joins them. The unit label beside a box,
// where there is one, is its description, so a screen reader says "接合面積Ｓ＝"
// and then "(mm^2)". Buttons and radio buttons are named by their own texts, and
// a radio button is labelled by its group box. The panel, which takes no focus,
// still carries the caption above it for a screen reader's review.
//
// The menu bar opens with F10 on every style, not only those that also open it
// with Alt.
void setUpKeyboardAccess(TForm1& form)
{
    struct Box {
        QLineEdit* edit;
        QLabel* upperLine;  // the first line of a two-line caption, or none
        QLabel* caption;    // the line beside the box, its buddy
        QLabel* unit;       // or none
    };
    const Box boxes[] = {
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
    };
    for (const Box& box : boxes) {
        const QString upper = box.upperLine != nullptr ? box.upperLine->text().trimmed() : QString();
        box.edit->setAccessibleName(upper + box.caption->text().trimmed());
        box.caption->setBuddy(box.edit);
        if (box.unit != nullptr) box.edit->setAccessibleDescription(box.unit->text());
    }
    form.Panel->setAccessibleName(form.Label9->text());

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

TForm1::TForm1(QWidget* parent) : TForm(QStringLiteral("Form1"), QPoint(225, 125), QSize(773, 600), parent)
{
    createControls();
    createMenu();
    connectEvents();
    setUpKeyboardAccess(*this);
    dispatch(this, [this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::createControls()
{
    QWidget* client = clientArea();
    const QFont regular12 = gothicFont(12);
    const QFont regular13 = gothicFont(13);
    const QFont bold13 = gothicFont(13, true);
    const QFont bold16 = gothicFont(16, true);

    // In the order of the layout, top to bottom, which is also the tab order.
    Bevel3 = addBevel(client, QRect(0, 0, 729, 1), kLoweredBox);
    Bevel1 = addBevel(client, QRect(32, 8, 681, 57), kRaisedBox);
    Label1 = addLabel(
        client, QRect(40, 16, 668, 16),
        QStringLiteral(
            "ショットキー障壁ダイオード、またはｐｎ接合ダイオードに印加した電圧と空乏層幅・静電容量の"),
        bold16, clRed);
    Label2 = addLabel(client, QRect(40, 40, 513, 16),
                      QStringLiteral("関係を計算し空乏層幅の変化をグラフィカルに表示するアプリケーション"),
                      bold16, clRed);
    Label9 = addLabel(client, QRect(368, 72, 97, 13), QStringLiteral("グラフィカル表示"), bold13);

    GroupBox2 = addGroupBox(client, QRect(0, 96, 201, 57), QStringLiteral("バイアス"));
    RadioButton3 = addRadioButton(GroupBox2, QRect(24, 16, 113, 17), QStringLiteral("順バイアス"));
    RadioButton4 = addRadioButton(GroupBox2, QRect(24, 32, 113, 17), QStringLiteral("逆バイアス"));
    GroupBox3 = addGroupBox(client, QRect(208, 96, 89, 57), QStringLiteral("仕事関数"));
    RadioButton5 = addRadioButton(GroupBox3, QRect(8, 16, 73, 17), QStringLiteral("φm>φs"));
    RadioButton6 = addRadioButton(GroupBox3, QRect(8, 32, 65, 17), QStringLiteral("φm<φs"));
    RadioButton5->setEnabled(false);
    RadioButton6->setEnabled(false);

    Bevel2 = addBevel(client, QRect(304, 96, 441, 441), kFrame);
    Panel = new PanelPicture(client, QRect(304, 96, 441, 441));
    Canvas = std::make_unique<PanelCanvas>(*Panel, font());

    Bevel7 = addBevel(client, QRect(0, 160, 297, 153), kFrame);
    Label3 = addLabel(client, QRect(40, 168, 69, 12), QStringLiteral("接合面積Ｓ＝"), regular12);
    Edit1 = addEditBox(client, QRect(112, 168, 121, 20));
    Label11 = addLabel(client, QRect(240, 168, 46, 13), QStringLiteral("(mm^2)"), bold13);
    Label4 = addLabel(client, QRect(32, 192, 76, 12), QStringLiteral("比誘電率εr＝"), regular12);
    Edit2 = addEditBox(client, QRect(112, 192, 121, 20));
    Label5 = addLabel(client, QRect(32, 216, 76, 12), QStringLiteral("拡散電位Ｖｄ＝"), regular12);
    Edit3 = addEditBox(client, QRect(112, 216, 121, 20));
    Label12 = addLabel(client, QRect(240, 216, 19, 13), QStringLiteral("(V)"), bold13);
    Label6 = addLabel(client, QRect(24, 240, 83, 12), QStringLiteral("ドナー密度Ｎｄ＝"), regular12);
    Edit4 = addEditBox(client, QRect(112, 240, 121, 20));
    Label13 = addLabel(client, QRect(240, 240, 51, 13), QStringLiteral("(cm^-3)"), bold13);
    Label7 = addLabel(client, QRect(8, 264, 104, 12), QStringLiteral("アクセプタ密度Ｎａ＝"), regular12);
    Edit5 = addEditBox(client, QRect(112, 264, 121, 20));
    Label14 = addLabel(client, QRect(240, 264, 51, 13), QStringLiteral("(cm^-3)"), bold13);
    Label10 = addLabel(client, QRect(40, 288, 69, 12), QStringLiteral("印加電圧Ｖ＝"), regular12);
    Edit6 = addEditBox(client, QRect(112, 288, 121, 20));
    Label15 = addLabel(client, QRect(240, 288, 19, 13), QStringLiteral("(V)"), bold13);

    Button3 = addButton(client, QRect(24, 344, 75, 25), QStringLiteral("熱平衡状態"));
    Button1 = addButton(client, QRect(112, 344, 75, 25), QStringLiteral("電圧印加"));
    Button2 = addButton(client, QRect(200, 344, 75, 25), QStringLiteral("消去"));

    Bevel6 = addBevel(client, QRect(8, 400, 289, 137), kFrame);
    Label19 = addLabel(client, QRect(16, 408, 67, 12), QStringLiteral("ｎ型半導体の"), regular12);
    Label20 = addLabel(client, QRect(32, 424, 74, 12), QStringLiteral("空乏層幅ｄｎ＝"), regular12);
    Edit7 = addEditBox(client, QRect(112, 416, 129, 20));
    Label23 = addLabel(client, QRect(248, 416, 38, 13), QStringLiteral("（ｎｍ）"), bold13);
    Label21 = addLabel(client, QRect(16, 440, 67, 12), QStringLiteral("ｐ型半導体の"), regular12);
    Label22 = addLabel(client, QRect(32, 456, 73, 12), QStringLiteral("空乏層幅ｄa＝"), regular12);
    Edit8 = addEditBox(client, QRect(112, 448, 129, 20));
    Label24 = addLabel(client, QRect(248, 448, 38, 13), QStringLiteral("（ｎｍ）"), bold13);
    Label8 = addLabel(client, QRect(16, 480, 95, 13), QStringLiteral("全空乏層幅ｄ＝　"), regular13);
    Edit9 = addEditBox(client, QRect(112, 480, 129, 20));
    Label17 = addLabel(client, QRect(248, 480, 38, 13), QStringLiteral("（ｎｍ）"), bold13);
    Label16 = addLabel(client, QRect(32, 512, 69, 12), QStringLiteral("静電容量Ｃ＝"), regular12);
    Edit10 = addEditBox(client, QRect(112, 512, 129, 20));
    Label18 = addLabel(client, QRect(248, 512, 34, 13), QStringLiteral("（ｐＦ）"), bold13);

    // Bevels lie beneath every other control, as the old platform painted them
    // on the window itself; the panel stays above its frame.
    for (QFrame* bevel : {Bevel2, Bevel6, Bevel7, Bevel1, Bevel3}) bevel->lower();
}

void TForm1::createMenu()
{
    MainMenu1 = menuBar();

    // The submenus are windows of their own and do not take the window's font.
    QMenu* kinds = MainMenu1->addMenu(QStringLiteral("種類選択"));
    kinds->setFont(font());
    N1 = kinds->menuAction();
    QMenu* schottky = kinds->addMenu(QStringLiteral("ショットキー障壁ダイオード"));
    schottky->setFont(font());
    N2 = schottky->menuAction();
    N2->setCheckable(true);
    N4 = addMenuItem(schottky, QStringLiteral("ｐ型半導体"), true);
    N5 = addMenuItem(schottky, QStringLiteral("ｎ型半導体"), true);
    N3 = addMenuItem(kinds, QStringLiteral("ｐｎ接合ダイオード"), true);

    QMenu* help = MainMenu1->addMenu(QStringLiteral("ヘルプ"));
    help->setFont(font());
    Help1 = help->menuAction();
    Tutorial1 = addMenuItem(help, QStringLiteral("使い方"), false);

    About1 = MainMenu1->addAction(QStringLiteral("バージョン情報"));
}

void TForm1::connectEvents()
{
    routeButton(this, Button3, &TForm1::Button3Click);
    routeButton(this, Button1, &TForm1::Button1Click);
    routeButton(this, Button2, &TForm1::Button2Click);
    routeRadioButton(this, RadioButton3, &TForm1::RadioButton3Click);
    routeRadioButton(this, RadioButton4, &TForm1::RadioButton4Click);
    routeRadioButton(this, RadioButton5, &TForm1::RadioButton5Click);
    routeRadioButton(this, RadioButton6, &TForm1::RadioButton6Click);
    routeMenuItem(this, N3, &TForm1::N3Click);
    routeMenuItem(this, N4, &TForm1::N4Click);
    routeMenuItem(this, N5, &TForm1::N5Click);
    routeMenuItem(this, Tutorial1, &TForm1::Tutorial1Click);
    routeMenuItem(this, About1, &TForm1::About1Click);
}

// --- Handlers --------------------------------------------------------------

void TForm1::FormCreate(QObject*)
{
    RadioButton3->setChecked(true);  // runs RadioButton3Click, which draws nothing yet
}

void TForm1::Button3Click(QObject*)
{
    rudadivav::runEquilibriumCommand(windowChoice(), parameterTexts(), surfaces());
}

void TForm1::Button1Click(QObject*)
{
    rudadivav::runAppliedCommand(windowChoice(), parameterTexts(), surfaces());
}

void TForm1::Button2Click(QObject*)
{
    rudadivav::runErase(*Canvas, Captions);
    const QString zero = QString::fromStdString(junction::integerText(0));
    for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        box->setText(zero);
}

void TForm1::N3Click(QObject*)
{
    writeParameterTexts(junction::pnPresets(decimalSeparator()));
    N2->setChecked(false);
    N3->setChecked(true);
    N4->setChecked(false);
    N5->setChecked(false);
    // The relation that was checked stays checked, out of reach until a Schottky diode.
    RadioButton5->setEnabled(false);
    RadioButton6->setEnabled(false);
    rudadivav::drawDeviceSchematic(windowChoice(), diagram::DeviceKind::Pn, *Canvas, Captions);
}

void TForm1::N4Click(QObject*)
{
    writeParameterTexts(junction::schottkyPPresets(decimalSeparator()));
    markSchottkyChosen(*this, N4, N5);
    rudadivav::drawDeviceSchematic(windowChoice(), diagram::DeviceKind::SchottkyP, *Canvas, Captions);
}

void TForm1::N5Click(QObject*)
{
    writeParameterTexts(junction::schottkyNPresets(decimalSeparator()));
    markSchottkyChosen(*this, N5, N4);
    rudadivav::drawDeviceSchematic(windowChoice(), diagram::DeviceKind::SchottkyN, *Canvas, Captions);
}

void TForm1::RadioButton3Click(QObject*)
{
    rudadivav::drawForwardBiasLabels(windowChoice(), *Canvas, Captions);
}

void TForm1::RadioButton4Click(QObject*)
{
    rudadivav::drawReverseBiasLabels(windowChoice(), *Canvas, Captions);
}

void TForm1::RadioButton5Click(QObject*)
{
    rudadivav::drawWorkFunctionSchematic(windowChoice(), junction::Relation::MetalAbove, *Canvas, Captions);
}

void TForm1::RadioButton6Click(QObject*)
{
    rudadivav::drawWorkFunctionSchematic(windowChoice(), junction::Relation::MetalBelow, *Canvas, Captions);
}

void TForm1::Tutorial1Click(QObject*)
{
    showModeless(Form2);
}

void TForm1::About1Click(QObject*)
{
    showModeless(Form3);
}

// --- The window as the computations see it ---------------------------------

void TForm1::setResultText(junction::ResultBox box, const std::string& text)
{
    QLineEdit* edit = nullptr;
    switch (box) {
        case junction::ResultBox::Edit7:
            edit = Edit7;
            break;
        case junction::ResultBox::Edit8:
            edit = Edit8;
            break;
        case junction::ResultBox::Edit9:
            edit = Edit9;
            break;
        case junction::ResultBox::Edit10:
            edit = Edit10;
            break;
    }
    if (edit != nullptr) edit->setText(QString::fromStdString(text));
}

std::string TForm1::decimalSeparator() const
{
    // The user's locale, as the numbers are read and written in it.
    return QLocale().decimalPoint().toStdString();
}

void TForm1::reportDomainError(std::string_view functionName)
{
    const QString name = QString::fromUtf8(functionName.data(), static_cast<qsizetype>(functionName.size()));
    messageBoxService().show(this, executableFileName(),
                             QStringLiteral("%1: %2 error").arg(name, QStringLiteral("DOMAIN")),
                             MessageIcon::Error);
}

// --- Reading and writing the controls ---------------------------------------

rudadivav::WindowChoice TForm1::windowChoice() const
{
    rudadivav::WindowChoice choice;
    choice.n3 = N3->isChecked();
    choice.n4 = N4->isChecked();
    choice.n5 = N5->isChecked();
    choice.forward = RadioButton3->isChecked();
    choice.reverse = RadioButton4->isChecked();
    choice.metalAbove = RadioButton5->isChecked();
    choice.metalBelow = RadioButton6->isChecked();
    return choice;
}

junction::ParameterTexts TForm1::parameterTexts() const
{
    return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
            Edit4->text().toStdString(), Edit5->text().toStdString(), Edit6->text().toStdString()};
}

void TForm1::writeParameterTexts(const junction::ParameterTexts& texts)
{
    QLineEdit* const boxes[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    for (std::size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(QString::fromStdString(texts[i]));
}

rudadivav::Surfaces TForm1::surfaces()
{
    return {Junction, *this, *Canvas, Captions};
}
