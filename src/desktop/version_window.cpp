#include "desktop/version_window.h"

#include <QLabel>

#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/texts.h"

namespace {

// The places of the three labels.
const QRect kMakerPlace(16, 16, 231, 27);
const QRect kDatePlace(16, 64, 263, 27);
const QRect kVersionPlace(16, 112, 231, 33);

}  // namespace

VersionWindow::VersionWindow(QWidget* parent)
    : AuxiliaryWindow(textOf(currentCatalogue(), texts::TextId::VersionWindowCaption), QPoint(398, 244),
                      QSize(293, 197), parent),
      catalogue_(&currentCatalogue())
{
}

void VersionWindow::setCatalogue(const texts::Catalogue& catalogue)
{
    catalogue_ = &catalogue;
    setWindowTitle(textOf(catalogue, texts::TextId::VersionWindowCaption));
    if (makerLabel == nullptr) return;
    setLabelText(makerLabel, kMakerPlace, textOf(catalogue, texts::TextId::VersionMaker));
    setLabelText(dateLabel, kDatePlace, textOf(catalogue, texts::TextId::VersionDate));
    setLabelText(versionLabel, kVersionPlace, textOf(catalogue, texts::TextId::VersionNumber));
}

void VersionWindow::buildControls()
{
    using texts::TextId;
    const auto t = [this](TextId id) { return textOf(*catalogue_, id); };
    QWidget* client = clientArea();
    makerLabel =
        addLabel(client, kMakerPlace, t(TextId::VersionMaker), gothicFont(27, true), diagram::colour::red);
    dateLabel =
        addLabel(client, kDatePlace, t(TextId::VersionDate), gothicFont(27, true), diagram::colour::navy);
    versionLabel = addLabel(client, kVersionPlace, t(TextId::VersionNumber), gothicFont(32, true),
                            diagram::colour::olive);
}
