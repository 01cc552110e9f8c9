// Both windows printed on one A4 landscape page, through a PDF: one page, the
// plots and the main window on it as pixels, the set-up's table and the radio
// buttons' captions as text, with the characteristics window open or not.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "desktop/characteristics_window.h"
#include "desktop/print_output.h"
#include "desktop/print_windows.h"
#include "main_window_fixture.h"

using main_window::Control;

namespace {

class PrintTest : public MainWindowTest {
protected:
    // A pn junction at 5 V reverse bias, with its diagram drawn.
    void prepare()
    {
        mainWindow->menuItem(MainMenuItem::Pn)->trigger();
        mainWindow->radioButton(Control::ReverseBias)->click();
        mainWindow->editBox(Control::Voltage)->setText(QStringLiteral("5"));
        mainWindow->button(Control::ApplyVoltage)->click();
    }

    // The page printed into a PDF in the test's folder; its bytes.
    QByteArray printed()
    {
        EXPECT_TRUE(dir.isValid());
        pdfPath = dir.filePath("page.pdf");
        {
            QPdfWriter pdf(pdfPath);
            useA4Landscape(pdf);
            EXPECT_TRUE(printWindows(*mainWindow, pdf));
        }
        QFile file(pdfPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static int pages(const QByteArray& pdf)
    {
        // "/Type /Page" objects, not the "/Pages" tree above them.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }

    // A poppler tool run on the PDF: its standard output.
    QByteArray run(const char* tool, QStringList arguments)
    {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        EXPECT_FALSE(program.isEmpty()) << tool << " (poppler-utils) is needed to read the printed page";
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    QImage pageImage()
    {
        run("pdftoppm", {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdfPath, dir.filePath("page")});
        return QImage(dir.filePath("page.png"));
    }

    QString pageText() { return QString::fromUtf8(run("pdftotext", {pdfPath, QStringLiteral("-")})); }

    QTemporaryDir dir;
    QString pdfPath;
};

// At 60 dpi an A4 landscape page is 701×496 pixels: the main window on the
// left half (its panel's red schematic), the plots on the right (their blue curves).
void expectBothWindows(const QImage& image)
{
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 701, 2);
    EXPECT_NEAR(image.height(), 496, 2);
    const QRect left(0, 0, image.width() / 2, image.height() * 3 / 4);
    const QRect right(image.width() / 2, 0, image.width() / 2, image.height() * 3 / 4);
    const auto blue = [](QRgb p) { return qBlue(p) > 120 && qBlue(p) > qRed(p) + 60; };
    const auto red = [](QRgb p) {
        return qRed(p) > 150 && qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80;
    };
    int leftRed = 0, rightBlue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (left.contains(x, y) && red(image.pixel(x, y))) ++leftRed;
            if (right.contains(x, y) && blue(image.pixel(x, y))) ++rightBlue;
        }
    EXPECT_GT(leftRed, 30) << "the panel's diagram";
    EXPECT_GT(rightBlue, 100) << "the plots' curves";
}

TEST_F(PrintTest, WithTheCharacteristicsWindowClosedItsPlotsArePrintedAsItWouldOpen)
{
    prepare();
    ASSERT_EQ(mainWindow->characteristicsWindow(), nullptr);
    EXPECT_EQ(pages(printed()), 1);
    expectBothWindows(pageImage());

    const QString text = pageText();
    // The table of the set-up is text on the page.
    EXPECT_TRUE(text.contains(QStringLiteral("特性グラフの印加電圧"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ｐｎ接合ダイオード"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("逆バイアス"))) << text.toStdString();
    EXPECT_EQ(mainWindow->characteristicsWindow(), nullptr) << "printing opens no window";
}

TEST_F(PrintTest, WithTheCharacteristicsWindowOpenItsOperatingVoltageIsPrinted)
{
    prepare();
    mainWindow->menuItem(MainMenuItem::Characteristics)->trigger();
    QApplication::processEvents();
    CharacteristicsWindow& chart = *mainWindow->characteristicsWindow();
    chart.VoltageBox->setText(QStringLiteral("-2.5"));
    QApplication::processEvents();
    ASSERT_EQ(chart.model().voltageText(), "-2.5");

    EXPECT_EQ(pages(printed()), 1);
    expectBothWindows(pageImage());
    EXPECT_TRUE(pageText().contains(QStringLiteral("-2.5 (V)")));
}

}  // namespace

// The print dialog's file is kept between prints of a session; a print to a
// printer (not a file) leaves the dialog's own default next time.
TEST(PrintOutputTest, TheLastFileIsOfferedAgainAndAPrinterForgetsIt)
{
    PrintOutput output;
    QPrinter first;
    const QString defaultName = first.outputFileName();
    output.prepare(first);
    EXPECT_EQ(first.outputFileName(), defaultName) << "nothing chosen yet";

    first.setOutputFileName(QStringLiteral("/tmp/lesson/windows.pdf"));  // as the dialog sets it
    output.remember(first);
    QPrinter second;
    output.prepare(second);
    EXPECT_EQ(second.outputFileName(), QStringLiteral("/tmp/lesson/windows.pdf"));
    EXPECT_EQ(second.outputFormat(), QPrinter::PdfFormat);

    QPrinter toPaper;
    toPaper.setOutputFormat(QPrinter::NativeFormat);
    output.remember(toPaper);
    QPrinter third;
    output.prepare(third);
    EXPECT_EQ(third.outputFileName(), defaultName);
}
