#include "ver/tform3.h"

#include <QLabel>

#include "platform/fonts.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    : TAuxiliaryForm(QStringLiteral("Form3"), QPoint(398, 244), QSize(293, 197), parent)
{
}

TForm3::~TForm3()
{
    if (Form3 == this) Form3 = nullptr;
}

void TForm3::buildControls()
{
    QWidget* client = clientArea();
    Label1 = addLabel(client, QRect(16, 16, 231, 27), QString(), gothicFont(27, true), clRed);
    Label2 = addLabel(client, QRect(16, 64, 263, 27), QStringLiteral("更新日：２００１/９/２９"),
                      gothicFont(27, true), clNavy);
    Label3 = addLabel(client, QRect(16, 112, 231, 33), QStringLiteral("バージョン：１．１"),
                      gothicFont(32, true), clOlive);
}
