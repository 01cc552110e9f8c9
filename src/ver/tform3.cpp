#include "ver/tform3.h"

#include <QLabel>

#include "platform/fonts.h"
#include "platform/texts.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    : TAuxiliaryForm(textOf(texts::japaneseCatalogue(), texts::TextId::Form3Caption), QPoint(398, 244),
                     QSize(293, 197), parent)
{
}

TForm3::~TForm3()
{
    if (Form3 == this) Form3 = nullptr;
}

void TForm3::buildControls()
{
    using texts::TextId;
    const texts::Catalogue& texts = texts::japaneseCatalogue();
    const auto t = [&texts](TextId id) { return textOf(texts, id); };
    QWidget* client = clientArea();
    Label1 = addLabel(client, QRect(16, 16, 231, 27), t(TextId::VersionMaker), gothicFont(27, true), clRed);
    Label2 = addLabel(client, QRect(16, 64, 263, 27), t(TextId::VersionDate), gothicFont(27, true), clNavy);
    Label3 =
        addLabel(client, QRect(16, 112, 231, 33), t(TextId::VersionNumber), gothicFont(32, true), clOlive);
}
