#include "desktop/characteristics_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "desktop/toolkit/dispatch.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/plot_picture.h"
#include "desktop/toolkit/qt_colors.h"
#include "desktop/toolkit/texts.h"
#include "main_window/main_window_model.h"

namespace {

using texts::TextId;

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// A caption and its box: the caption names the box for a screen reader.
QLineEdit* addBox(QBoxLayout* row, QLabel* caption, int width)
{
    auto* box = new QLineEdit;
    box->setFixedWidth(width);
    box->setAccessibleName(caption->text().trimmed());
    caption->setBuddy(box);
    row->addWidget(caption);
    row->addWidget(box);
    return box;
}

void setTextIfChanged(QLineEdit* box, const std::string& text)
{
    const QString wanted = qt(text);
    if (box->text() != wanted) box->setText(wanted);
}

}  // namespace

CharacteristicsWindow::CharacteristicsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(std::make_unique<characteristics::CharacteristicsModel>(currentCatalogue()))
{
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setWindowTitle(textOf(model_->catalogue(), TextId::CharacteristicsCaption));
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(diagram::colour::buttonFace, background));
    setPalette(background);
    setFont(gothicFont(12));
    createControls();
    connectEvents();
    resize(980, 800);
    mirrorModel();
}

CharacteristicsWindow::~CharacteristicsWindow() = default;

void CharacteristicsWindow::createControls()
{
    const texts::Catalogue& catalogue = model_->catalogue();
    const auto t = [&catalogue](TextId id) { return textOf(catalogue, id); };
    const auto label = [&t](TextId id) {
        auto* l = new QLabel(t(id));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    QFont bold = font();
    bold.setBold(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);

    StatusLabel = new QLabel;
    StatusLabel->setFont(bold);
    StatusLabel->setTextFormat(Qt::PlainText);
    StatusLabel->setMinimumHeight(StatusLabel->fontMetrics().height() + 2);
    outer->addWidget(StatusLabel);

    auto* voltageRow = new QHBoxLayout;
    VoltageCaption = label(TextId::VoltageLabel);
    VoltageBox = addBox(voltageRow, VoltageCaption, 120);
    voltageRow->addWidget(label(TextId::VoltUnit));
    VoltageSlider = new QSlider(Qt::Horizontal);
    VoltageSlider->setAccessibleName(VoltageCaption->text().trimmed());
    VoltageSlider->setMinimumWidth(300);
    voltageRow->addWidget(VoltageSlider, 1);
    outer->addLayout(voltageRow);

    auto* rangeRow = new QHBoxLayout;
    LowerCaption = label(TextId::RangeLowerLabel);
    LowerBox = addBox(rangeRow, LowerCaption, 90);
    rangeRow->addWidget(label(TextId::VoltUnit));
    rangeRow->addSpacing(12);
    UpperCaption = label(TextId::RangeUpperLabel);
    UpperBox = addBox(rangeRow, UpperCaption, 90);
    rangeRow->addWidget(label(TextId::VoltUnit));
    rangeRow->addSpacing(12);
    LogCheck = new QCheckBox(t(TextId::LogCapacitance));
    rangeRow->addWidget(LogCheck);
    rangeRow->addStretch(1);
    SaveCsvButton = new QPushButton(t(TextId::SaveCsv));
    SaveImageButton = new QPushButton(t(TextId::SaveImage));
    rangeRow->addWidget(SaveCsvButton);
    rangeRow->addWidget(SaveImageButton);
    outer->addLayout(rangeRow);

    Picture = new PlotPicture(
        this,
        [this](diagram::PlotCanvas& canvas, QSize size) {
            model_->draw(canvas, {size.width(), size.height()});
        },
        font());
    Picture->setMinimumSize(760, 480);
    Picture->setAccessibleName(t(TextId::CharacteristicsCaption));
    outer->addWidget(Picture, 1);

    // Below the left column of plots the Mott–Schottky read-back, below the
    // right one the operating point.
    auto* below = new QHBoxLayout;
    auto* fit = new QVBoxLayout;
    QLabel* fitHeading = label(TextId::MottSchottkyHeading);
    fitHeading->setFont(bold);
    fit->addWidget(fitHeading);
    for (QLabel*& line : FitLines) {
        line = new QLabel;
        line->setTextFormat(Qt::PlainText);
        fit->addWidget(line);
    }
    fit->addStretch(1);
    below->addLayout(fit, 1);

    auto* operating = new QGridLayout;
    QLabel* operatingHeading = label(TextId::OperatingPointHeading);
    operatingHeading->setFont(bold);
    operating->addWidget(operatingHeading, 0, 0, 1, 3);
    const std::array<std::pair<TextId, TextId>, 5> rows{{{TextId::VoltageLabel, TextId::VoltUnit},
                                                         {TextId::NWidthLabel, TextId::NanometreUnit},
                                                         {TextId::PWidthLabel, TextId::NanometreUnit},
                                                         {TextId::TotalWidthLabel, TextId::NanometreUnit},
                                                         {TextId::CapacitanceLabel, TextId::PicofaradUnit}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        QLabel* caption = new QLabel(t(rows[i].first).trimmed());
        QLabel*& value = OperatingValues[i];
        value = new QLabel;
        value->setTextFormat(Qt::PlainText);
        value->setMinimumWidth(140);
        caption->setBuddy(value);
        operating->addWidget(caption, row, 0, Qt::AlignRight);
        operating->addWidget(value, row, 1);
        operating->addWidget(label(rows[i].second), row, 2);
    }
    operating->setColumnStretch(3, 1);
    below->addLayout(operating, 1);
    outer->addLayout(below);
}

void CharacteristicsWindow::connectEvents()
{
    // Each event goes to the model, then the window mirrors it.
    const auto forward = [this](auto&& event) {
        dispatch(this, [&] { event(*model_); });
        mirrorModel();
    };
    connect(VoltageBox, &QLineEdit::textChanged, this, [this, forward](const QString& text) {
        if (qt(model_->voltageText()) == text) return;  // the mirror's own writing
        forward([&](characteristics::CharacteristicsModel& m) { m.setVoltageText(text.toStdString()); });
    });
    connect(VoltageSlider, &QSlider::valueChanged, this, [forward](int position) {
        forward([&](characteristics::CharacteristicsModel& m) { m.setSliderPosition(position); });
    });
    const auto routeRange = [this, forward](QLineEdit* box, characteristics::RangeEnd end) {
        connect(box, &QLineEdit::textChanged, this, [this, forward, end](const QString& text) {
            if (qt(model_->rangeText(end)) == text) return;
            forward(
                [&](characteristics::CharacteristicsModel& m) { m.setRangeText(end, text.toStdString()); });
        });
    };
    routeRange(LowerBox, characteristics::RangeEnd::Lower);
    routeRange(UpperBox, characteristics::RangeEnd::Upper);
    connect(LogCheck, &QCheckBox::toggled, this, [forward](bool on) {
        forward([&](characteristics::CharacteristicsModel& m) { m.setLogCapacitance(on); });
    });
    connect(SaveCsvButton, &QPushButton::clicked, this, [this] { dispatch(this, [this] { saveCsv(); }); });
    connect(SaveImageButton, &QPushButton::clicked, this,
            [this] { dispatch(this, [this] { saveImage(); }); });
    // A box with the focus copies its own text; elsewhere Ctrl+C copies the plots.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] { dispatch(this, [this] { copyImage(); }); });
}

void CharacteristicsWindow::openFrom(const main_window::MainWindowModel& mainWindow)
{
    if (!isVisible()) {
        dispatch(this, [&] { model_->open(characteristics::inputsOf(mainWindow)); });
        mirrorModel();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CharacteristicsWindow::follow(const main_window::MainWindowModel& mainWindow)
{
    if (!isVisible()) return;
    bool changed = false;
    dispatch(this, [&] {
        characteristics::Inputs inputs = characteristics::inputsOf(mainWindow);
        // Most events of the main window leave what the window shows as it is.
        changed = !(inputs == model_->inputs());
        if (changed) model_->follow(inputs);
    });
    if (changed) mirrorModel();
}

void CharacteristicsWindow::mirrorModel()
{
    const characteristics::CharacteristicsModel& m = *model_;
    StatusLabel->setText(qt(m.statusText()));
    setTextIfChanged(VoltageBox, m.voltageText());
    setTextIfChanged(LowerBox, m.rangeText(characteristics::RangeEnd::Lower));
    setTextIfChanged(UpperBox, m.rangeText(characteristics::RangeEnd::Upper));
    {
        const QSignalBlocker blocker(VoltageSlider);
        VoltageSlider->setRange(0, m.sliderMaximum());
        VoltageSlider->setValue(m.sliderPosition());
        VoltageSlider->setEnabled(m.sliderEnabled());
    }
    {
        const QSignalBlocker blocker(LogCheck);
        LogCheck->setChecked(m.logCapacitance());
    }

    const characteristics::OperatingTexts op = m.operatingTexts();
    const std::array<const std::string*, 5> values{&op.V, &op.dn, &op.da, &op.d, &op.C};
    for (std::size_t i = 0; i < values.size(); ++i) {
        OperatingValues[i]->setText(qt(*values[i]));
        OperatingValues[i]->setEnabled(!m.greyed());
    }
    const std::vector<std::string> fit = m.mottSchottkyTexts();
    for (std::size_t i = 0; i < FitLines.size(); ++i) {
        FitLines[i]->setText(i < fit.size() ? qt(fit[i]) : QString());
        FitLines[i]->setEnabled(!m.greyed());
    }
    SaveCsvButton->setEnabled(m.hasSweep());
    SaveImageButton->setEnabled(m.hasSweep());
    Picture->redraw();
}

QImage CharacteristicsWindow::plotsImage(qreal ratio)
{
    return Picture->render(Picture->size(), ratio);
}

bool CharacteristicsWindow::exportCsv(const QString& path)
{
    QSaveFile file(path);
    const std::string csv = model_->csv();
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
        file.commit();
    if (!written) reportSaveFailure(path);
    return written;
}

bool CharacteristicsWindow::exportImage(const QString& path)
{
    const bool written = plotsImage(std::max<qreal>(1, devicePixelRatioF())).save(path, "PNG");
    if (!written) reportSaveFailure(path);
    return written;
}

void CharacteristicsWindow::copyImage()
{
    QGuiApplication::clipboard()->setImage(plotsImage(devicePixelRatioF()));
}

void CharacteristicsWindow::saveCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, textOf(model_->catalogue(), TextId::SaveCsv),
                                                      QStringLiteral("depletion.csv"),
                                                      textOf(model_->catalogue(), TextId::CsvFilter));
    if (!path.isEmpty()) exportCsv(path);
}

void CharacteristicsWindow::saveImage()
{
    const QString path = QFileDialog::getSaveFileName(this, textOf(model_->catalogue(), TextId::SaveImage),
                                                      QStringLiteral("depletion.png"),
                                                      textOf(model_->catalogue(), TextId::PngFilter));
    if (!path.isEmpty()) exportImage(path);
}

void CharacteristicsWindow::reportSaveFailure(const QString& path)
{
    messageBoxService().show(
        this, windowTitle(),
        qt(texts::substitute(model_->catalogue().text(TextId::SaveFailed), path.toStdString())),
        MessageIcon::Error);
}
