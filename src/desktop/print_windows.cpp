#include "desktop/print_windows.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characteristics/characteristics_model.h"
#include "characteristics/summary.h"
#include "desktop/characteristics_window.h"
#include "desktop/toolkit/fixed_window.h"
#include "desktop/toolkit/plot_picture.h"
#include "main_window/main_window_model.h"

namespace {

// The plots' size when the window is not shown: what it has on a screen of
// 1366×768 beside the main window.
constexpr QSize kClosedPlotsSize(682, 550);
// Logical pixels between the two windows' pictures and above the table.
constexpr qreal kGap = 16;
// The plots are drawn as a picture of at most this many dots per inch of
// paper: sharp in print, and small enough to hold in memory at any printer's resolution.
constexpr qreal kPlotsDpi = 300;
constexpr qreal kTablePoints = 9;
constexpr int kTableColumns = 3;

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// The client area as the screen shows it, less its push buttons: each other
// child painted where it stands, in its stacking order (bevels beneath).
void paintClientArea(QWidget& client, QPainter& painter)
{
    painter.fillRect(client.rect(), client.palette().window());
    for (QObject* object : client.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isHidden() || qobject_cast<QPushButton*>(child) != nullptr) continue;
        child->render(&painter, child->pos(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

// The table in columns, filled top to bottom, each row its label and value.
qreal paintTable(const std::vector<characteristics::SummaryRow>& rows, QPainter& painter, const QRectF& area,
                 const QFont& font)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal lineHeight = metrics.height() * 1.25;
    const int perColumn = static_cast<int>((rows.size() + kTableColumns - 1) / kTableColumns);
    const qreal columnWidth = area.width() / kTableColumns;
    qreal labelWidth = 0;
    for (const auto& row : rows) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(qt(row.label)));
    labelWidth = std::min(labelWidth + metrics.averageCharWidth() * 2, columnWidth * 0.55);
    painter.setPen(Qt::black);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const qreal x = area.left() + (i / perColumn) * columnWidth;
        const qreal y = area.top() + (i % perColumn) * lineHeight;
        painter.drawText(QRectF(x, y, labelWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         qt(rows[static_cast<std::size_t>(i)].label));
        painter.drawText(QRectF(x + labelWidth, y, columnWidth - labelWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, qt(rows[static_cast<std::size_t>(i)].value));
        painter.setPen(QPen(QColor(190, 190, 190), 0));
        painter.drawLine(QPointF(x, y + lineHeight),
                         QPointF(x + columnWidth - metrics.averageCharWidth(), y + lineHeight));
        painter.setPen(Qt::black);
    }
    return perColumn * lineHeight;
}

}  // namespace

void useA4Landscape(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

bool printWindows(PrintedWindows& windows, QPagedPaintDevice& device)
{
    FixedWindow& mainWindow = windows.mainWindowView();
    // The characteristics window as shown, or one made for the page alone.
    CharacteristicsWindow* shown = windows.characteristicsWindow();
    std::unique_ptr<CharacteristicsWindow> forPage;
    if (shown == nullptr || !shown->isVisible()) {
        auto model = std::make_unique<characteristics::CharacteristicsModel>(windows.model().catalogue());
        if (shown != nullptr) *model = shown->model();  // the user's material, range and page
        model->open(characteristics::inputsOf(windows.model()));
        forPage = std::make_unique<CharacteristicsWindow>(std::move(model));
        shown = forPage.get();
    }
    const QSize plotsSize = shown->isVisible() ? shown->Picture->size() : kClosedPlotsSize;
    // A main window never shown has not laid out its client area yet.
    if (QLayout* layout = mainWindow.layout()) layout->activate();
    QWidget& client = *mainWindow.clientArea();

    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The page in its own pixels; the pictures side by side at one scale
    // across its width, as high as leaves room for the table under them.
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const characteristics::CharacteristicsModel& model = shown->model();
    const std::vector<characteristics::SummaryRow> rows =
        characteristics::summaryRows(model, model.catalogue());
    QFont tableFont = mainWindow.font();
    tableFont.setPointSizeF(kTablePoints);
    const QFontMetricsF tableMetrics(tableFont, &device);
    const qreal tableHeight =
        std::ceil(static_cast<qreal>(rows.size()) / kTableColumns) * tableMetrics.height() * 1.25;

    const qreal logicalWidth = client.width() + kGap + plotsSize.width();
    const qreal logicalHeight = std::max(client.height(), plotsSize.height());
    const qreal scale =
        std::min(page.width() / logicalWidth, (page.height() - tableHeight) / (logicalHeight + kGap));

    // Both pictures at the paper's resolution (or kPlotsDpi): the client area
    // painted by its widgets, the plots drawn by the model as the window draws
    // them. Pictures, because a widget painted straight onto a printer is
    // scaled again by the printer's resolution.
    const qreal dotsPerPixel = scale * std::min<qreal>(1, kPlotsDpi / device.logicalDpiX());
    QImage window(client.size() * dotsPerPixel, QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(dotsPerPixel);
    {
        QPainter windowPainter(&window);
        paintClientArea(client, windowPainter);
    }
    const QImage plots = shown->Picture->render(plotsSize, dotsPerPixel);

    painter.save();
    painter.scale(scale, scale);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(client.size())), window);
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(QRectF(client.rect()));
    const QPointF plotsAt(client.width() + kGap, 0);
    painter.drawImage(QRectF(plotsAt, QSizeF(plotsSize)), plots);
    painter.drawRect(QRectF(plotsAt, QSizeF(plotsSize)));
    painter.restore();

    const QRectF table(0, (logicalHeight + kGap) * scale, logicalWidth * scale, tableHeight);
    paintTable(rows, painter, table, tableFont);
    return painter.end();
}
