#include "tukaikata/tform2.h"

#include <QPlainTextEdit>

#include "platform/texts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TAuxiliaryForm(textOf(texts::japaneseCatalogue(), texts::TextId::Form2Caption), QPoint(286, 164),
                     QSize(696, 480), parent)
{
}

TForm2::~TForm2()
{
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::buildControls()
{
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setGeometry(8, 8, 673, 441);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QString::fromStdString(texts::helpText(texts::japaneseCatalogue())));
}
