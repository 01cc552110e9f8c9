#include "ver/tform3.h"

#include <QLabel>

#include "platform/fonts.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(QStringLiteral("Form3"), QPoint(398, 244), QSize(293, 197), parent)
{
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The labels wait for the first showing: their two large bold sizes are fonts
    // of their own, which the main window does not need to wait for.
}

TForm3::~TForm3()
{
    if (Form3 == this) Form3 = nullptr;
}

void TForm3::setVisible(bool visible)
{
    // Built before the window shows, so that Qt shows the labels with it.
    if (visible) ensureBuilt();
    TForm::setVisible(visible);
}

void TForm3::ensureBuilt()
{
    if (Label1 != nullptr) return;

    QWidget* client = clientArea();
    Label1 = addLabel(client, QRect(16, 16, 231, 27), QString(), gothicFont(27, true), clRed);
    Label2 = addLabel(client, QRect(16, 64, 263, 27), QStringLiteral("更新日：２００１/９/２９"),
                      gothicFont(27, true), clNavy);
    Label3 = addLabel(client, QRect(16, 112, 231, 33), QStringLiteral("バージョン：１．１"),
                      gothicFont(32, true), clOlive);
}
