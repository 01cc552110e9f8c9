#include "tukaikata/tform2.h"

#include <QPlainTextEdit>

#include "platform/language.h"
#include "platform/texts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TAuxiliaryForm(textOf(currentCatalogue(), texts::TextId::Form2Caption), QPoint(286, 164),
                     QSize(696, 480), parent),
      catalogue_(&currentCatalogue())
{
}

TForm2::~TForm2()
{
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::setCatalogue(const texts::Catalogue& catalogue)
{
    catalogue_ = &catalogue;
    setWindowTitle(textOf(catalogue, texts::TextId::Form2Caption));
    if (Memo1 != nullptr) Memo1->setPlainText(QString::fromStdString(texts::helpText(catalogue)));
}

void TForm2::buildControls()
{
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setGeometry(8, 8, 673, 441);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QString::fromStdString(texts::helpText(*catalogue_)));
}
