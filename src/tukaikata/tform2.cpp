#include "tukaikata/tform2.h"

#include <QPlainTextEdit>
#include <QStringList>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TAuxiliaryForm(QStringLiteral("Form2"), QPoint(286, 164), QSize(696, 480), parent)
{
}

TForm2::~TForm2()
{
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::buildControls()
{
    const QStringList lines = {
        QStringLiteral("☆このアプリケーションの使い方☆"),
        QString(),
        QStringLiteral(
            "１．まず「種類選択」のボタンをクリックして表示したいダイオードの種類を選択してください。"),
        QString(),
        QStringLiteral("２．ショットキーダイオードを選択した場合は金属の仕事関数φｍと半導体の仕事関数φｓの大"
                       "小関係を選択してください。"),
        QString(),
        QStringLiteral(
            "３．「熱平衡状態」のボタンをクリックして熱平衡状態のグラフィックを確認してください。"),
        QString(),
        QStringLiteral("４．加える電圧の正負を「順バイアス」「逆バイアス」のボタンで選択してください。　"),
        QString(),
        QStringLiteral(
            "５．印加電圧の値を変化させ「電圧印加」ボタンをクリックしてグラフィックを表示してください。"),
        QString(),
        QStringLiteral("６．加える電圧によって変化する空乏層幅や静電容量が下に表示されます。"),
    };

    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setGeometry(8, 8, 673, 441);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(lines.join(u'\n'));
}
