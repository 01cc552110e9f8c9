#include "desktop/main_window_controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "desktop/original_controls.h"
#include "desktop/toolkit/fixed_window.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/group_box.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/toolkit/texts.h"
#include "main_window/control_jobs.h"

namespace {

using main_window::Control;
using main_window::ControlKind;
using main_window::ControlLayout;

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

template <class Widget>
Widget* as(const MainWindowControls& controls, Control control)
{
    return static_cast<Widget*>(controls.control(control));
}

}  // namespace

MainWindowControls::MainWindowControls(QWidget& client, const texts::Catalogue& texts)
{
    for (const ControlLayout& layout : main_window::mainWindowLayout()) {
        const QRect place = toQRect(layout.place);
        const auto caption = [&] { return textOf(texts, *layout.caption); };
        QWidget* made = nullptr;
        switch (layout.kind) {
            case ControlKind::Bevel:
                made = addBevel(&client, place, frameStyleOf(layout.bevel));
                break;
            case ControlKind::Label:
                made = addLabel(&client, place, caption(), fontOf(layout.font), layout.colour);
                break;
            case ControlKind::EditBox:
                made = addEditBox(&client, place);
                break;
            case ControlKind::Button:
                made = addButton(&client, place, caption());
                break;
            case ControlKind::GroupBox:
                made = addGroupBox(&client, place, caption());
                break;
            case ControlKind::RadioButton:
                made = addRadioButton(as<QGroupBox>(*this, *layout.inside), place, caption());
                break;
            case ControlKind::Panel:
                made = new PanelPicture(&client, place);
                break;
        }
        made->setObjectName(QString::fromLatin1(originalName(layout.control)));
        widgets_[static_cast<std::size_t>(layout.control)] = made;
    }

    // Bevels lie beneath every other control, as the old platform painted them
    // on the window itself; the panel stays above its frame.
    std::vector<Control> bevels;
    for (const ControlLayout& layout : main_window::mainWindowLayout())
        if (layout.kind == ControlKind::Bevel) bevels.push_back(layout.control);
    std::sort(bevels.begin(), bevels.end(), [](Control a, Control b) { return a > b; });
    for (Control bevel : bevels) control(bevel)->lower();
}

PanelPicture* MainWindowControls::panel() const
{
    return as<PanelPicture>(*this, Control::Panel);
}

void MainWindowControls::setTexts(const texts::Catalogue& texts)
{
    for (const ControlLayout& layout : main_window::mainWindowLayout()) {
        if (!layout.caption) continue;
        const QString text = textOf(texts, *layout.caption);
        QWidget* widget = control(layout.control);
        if (auto* label = qobject_cast<QLabel*>(widget))
            setLabelText(label, toQRect(layout.place), text);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            setRadioButtonText(radio, toQRect(layout.place), text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(text);
    }
}

// A box is named by its caption label, trimmed of the trailing ideographic
// space that one caption has; a result box whose caption takes two lines
// ("ｎ型半導体の" over "空乏層幅ｄｎ＝") joins them. The unit label beside a box,
// where there is one, is its description, so a screen reader says "接合面積Ｓ＝"
// and then "(mm^2)". Buttons and radio buttons are named by their own texts, and
// a radio button is labelled by its group box. The panel, which takes no focus,
// still carries the caption above it for a screen reader's review.
void MainWindowControls::nameForScreenReaders()
{
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        const main_window::BoxCaptions& captions = main_window::captionsOf(static_cast<main_window::Box>(i));
        auto* edit = as<QLineEdit>(*this, captions.box);
        const QString upper =
            captions.upperLine ? as<QLabel>(*this, *captions.upperLine)->text().trimmed() : QString();
        edit->setAccessibleName(upper + as<QLabel>(*this, captions.caption)->text().trimmed());
        if (captions.unit) edit->setAccessibleDescription(as<QLabel>(*this, *captions.unit)->text());
    }
    panel()->setAccessibleName(as<QLabel>(*this, main_window::kPanelNamedBy)->text());
}

// Tab goes through the controls as the layout reads, not in the order they
// were made in. Each group box is a single stop, at its checked button; the
// arrow keys move between its buttons (Qt's rule for exclusive buttons, and
// the old platform's).
void MainWindowControls::setUpKeyboardAccess()
{
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        const main_window::BoxCaptions& captions = main_window::captionsOf(static_cast<main_window::Box>(i));
        as<QLabel>(*this, captions.caption)->setBuddy(control(captions.box));
    }
    const std::vector<Control> order = main_window::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(control(order[i - 1]), control(order[i]));
}
