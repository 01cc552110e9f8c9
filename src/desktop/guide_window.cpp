#include "desktop/guide_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/texts.h"

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setFont(gothicFont(12));
    Text = new QTextBrowser;
    Text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Text);
    resize(640, 560);
    setCatalogue(currentCatalogue());
}

void GuideWindow::setCatalogue(const texts::Catalogue& catalogue)
{
    setWindowTitle(textOf(catalogue, texts::TextId::MenuGuide));
    // Plain text, paragraph by paragraph: the texts are the catalogue's, never markup.
    Text->setPlainText(QString::fromStdString(texts::guideText(catalogue)));
}

void GuideWindow::showInFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
