#include "desktop/worksheet.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

#include "desktop/print_output.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/texts.h"
#include "numbers/significant_text.h"
#include "practice/practice_model.h"
#include "practice/problem_texts.h"

using texts::TextId;

namespace {

int pagesFor(int items, int perPage)
{
    return (items + perPage - 1) / perPage;
}

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// One page's painting: the slots of the page, top to bottom, and its number at the foot.
class PagePainter {
public:
    PagePainter(QPainter& painter, const QRect& page, const texts::Catalogue& catalogue)
        : painter_(painter), page_(page), catalogue_(catalogue)
    {
        const QFontMetrics metrics(font(10));
        line_ = metrics.lineSpacing();
    }

    QFont font(qreal points, bool bold = false) const
    {
        QFont f = gothicFont(12);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // The text wrapped to the page's width from y down; returns the y below it.
    int paragraph(int y, const QString& text, qreal points = 10, bool bold = false)
    {
        painter_.setFont(font(points, bold));
        const QRect room(page_.left(), y, page_.width(), page_.bottom() - y);
        QRect used;
        painter_.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
        return used.bottom() + line_ / 2;
    }

    void foot(int page, int pages)
    {
        painter_.setFont(font(9));
        const QString number = textOf(catalogue_, TextId::PracticePageNumber)
                                   .replace(QStringLiteral("%1"), QString::number(page))
                                   .replace(QStringLiteral("%2"), QString::number(pages));
        painter_.drawText(QRect(page_.left(), page_.bottom() - line_, page_.width(), line_ * 2),
                          Qt::AlignHCenter | Qt::AlignBottom, number);
    }

    int line() const { return line_; }

private:
    QPainter& painter_;
    QRect page_;
    const texts::Catalogue& catalogue_;
    int line_ = 0;
};

}  // namespace

int worksheetPageCount(int count)
{
    return pagesFor(count, kProblemsPerPage) + pagesFor(count, kSolutionsPerPage);
}

bool paintWorksheet(QPagedPaintDevice& device, const texts::Catalogue& catalogue, std::uint32_t first,
                    int count, std::string_view separator)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
    QPainter painter;
    if (count < 1 || !painter.begin(&device)) return false;
    const QRect page = painter.viewport();
    PagePainter p(painter, QRect(0, 0, device.width(), device.height()), catalogue);
    (void)page;
    const int pages = worksheetPageCount(count);
    const int footRoom = p.line() * 2;
    int pageNumber = 0;

    const auto newPage = [&] {
        if (pageNumber > 0) {
            p.foot(pageNumber, pages);
            device.newPage();
        }
        ++pageNumber;
    };

    // The problems, each in a third of the page with lines for its answers.
    const int problemSlot = (device.height() - footRoom) / kProblemsPerPage;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t number = first + static_cast<std::uint32_t>(i);
        if (i % kProblemsPerPage == 0) newPage();
        int y = (i % kProblemsPerPage) * problemSlot;
        if (i == 0) y = p.paragraph(y, textOf(catalogue, TextId::PracticeWorksheetTitle), 14, true);
        const practice::Problem problem = practice::generate(number);
        y = p.paragraph(
            y,
            qText(texts::substitute(catalogue.text(TextId::PracticeProblemHeading), std::to_string(number))),
            11, true);
        y = p.paragraph(y, qText(practice::problemText(problem, catalogue, separator)));
        for (const practice::Asked& asked : problem.asked)
            y = p.paragraph(y + p.line() / 2,
                            qText(texts::substitute(catalogue.text(TextId::PracticeAnswerBlank),
                                                    {catalogue.text(practice::askedLabel(asked.quantity)),
                                                     numbers::unitText(asked.unit)})));
    }

    // The answers and worked solutions, from a new page.
    const int solutionSlot = (device.height() - footRoom) / kSolutionsPerPage;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t number = first + static_cast<std::uint32_t>(i);
        if (i % kSolutionsPerPage == 0) newPage();
        int y = (i % kSolutionsPerPage) * solutionSlot;
        if (i == 0) y = p.paragraph(y, textOf(catalogue, TextId::PracticeAnswersTitle), 14, true);
        const practice::Problem problem = practice::generate(number);
        y = p.paragraph(
            y,
            qText(texts::substitute(catalogue.text(TextId::PracticeSolutionHeading), std::to_string(number))),
            11, true);
        QString answers;
        for (const practice::Asked& asked : problem.asked)
            answers += qText(practice::answerText(asked, catalogue, separator)) + QStringLiteral("　　");
        y = p.paragraph(y, answers.trimmed(), 10, true);
        for (const std::string& step : practice::solutionSteps(problem, catalogue, separator))
            y = p.paragraph(y, qText(step), 9);
    }
    p.foot(pageNumber, pages);
    return painter.end();
}

std::optional<WorksheetRange> askWorksheetRange(QWidget* parent, const texts::Catalogue& catalogue,
                                                std::uint32_t current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(textOf(catalogue, TextId::PracticePrint));
    auto* form = new QFormLayout(&dialog);
    auto* count = new QSpinBox(&dialog);
    count->setRange(1, 200);
    count->setValue(10);
    auto* start = new QLineEdit(QString::number(current), &dialog);
    form->addRow(textOf(catalogue, TextId::PracticeWorksheetCount), count);
    form->addRow(textOf(catalogue, TextId::PracticeWorksheetStart), start);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK only for a number the box can name.
    const auto validate = [&] {
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(practice::problemNumberOf(start->text().toStdString()).has_value());
    };
    QObject::connect(start, &QLineEdit::textChanged, &dialog, validate);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const std::optional<std::uint32_t> first = practice::problemNumberOf(start->text().toStdString());
    if (!first) return std::nullopt;
    return WorksheetRange{*first, count->value()};
}

void printWorksheetThroughDialog(QWidget* parent, const texts::Catalogue& catalogue,
                                 const WorksheetRange& range)
{
    // The worksheets' own file, apart from the windows' print: printing one
    // does not offer to overwrite the other.
    static PrintOutput output;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    output.prepare(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(textOf(catalogue, TextId::PracticePrint));
    if (dialog.exec() != QDialog::Accepted) return;
    output.remember(printer);
    paintWorksheet(printer, catalogue, range.first, range.count, QLocale().decimalPoint().toStdString());
}
