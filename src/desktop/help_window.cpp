#include "desktop/help_window.h"

#include <QPlainTextEdit>

#include "desktop/toolkit/language.h"
#include "desktop/toolkit/texts.h"

HelpWindow::HelpWindow(QWidget* parent)
    : AuxiliaryWindow(textOf(currentCatalogue(), texts::TextId::HelpWindowCaption), QPoint(286, 164),
                      QSize(696, 480), parent),
      catalogue_(&currentCatalogue())
{
}

void HelpWindow::setCatalogue(const texts::Catalogue& catalogue)
{
    catalogue_ = &catalogue;
    setWindowTitle(textOf(catalogue, texts::TextId::HelpWindowCaption));
    if (Memo1 != nullptr) Memo1->setPlainText(QString::fromStdString(texts::helpText(catalogue)));
}

void HelpWindow::buildControls()
{
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setGeometry(8, 8, 673, 441);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QString::fromStdString(texts::helpText(*catalogue_)));
}
