// Depletion: the program entry. Creates the application and the main window, which
// makes and owns the others, shows it and runs until it is closed.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

#include "desktop/main_window.h"
#include "desktop/setup_files.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/language.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/screen_scale.h"
#include "desktop/toolkit/startup_marker.h"

namespace {

// A failure that reaches the entry: the failure report while the application
// exists to show it, else the standard error stream.
void reportStartFailure(const QString& message)
{
    if (QApplication::instance() != nullptr)
        showFailureReport(nullptr, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(failureReportText(message)));
}

}  // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<QApplication> application;
    // Destroyed before the application.
    std::unique_ptr<MainWindow> mainWindow;
    try {
        application = std::make_unique<QApplication>(argc, argv);
        // The icon lives in the windows library, which nothing else would pull it from.
        // Its format is named: a resource without suffix would make the image reader
        // load every image-format plugin to recognise it.
        Q_INIT_RESOURCE(resources);
        QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/MAINICON"), "XPM")));
        // Every window and message box writes in the gothic font. As the default it
        // is also what an edit box lays out its first, empty text in before it takes
        // its window's font; the toolkit's own default would be loaded just for that.
        QApplication::setFont(gothicFont(12));
        // The user's choice of language, else the system's (desktop/toolkit/language.h).
        useLanguage(startLanguage());

        mainWindow = std::make_unique<MainWindow>();
        startup_marker::watchFirstFrame(mainWindow.get());  // start-up benchmark only
        mainWindow->show();
        // A projector's classroom keeps the windows fitted from one start to the next.
        if (rememberedFitToScreen()) mainWindow->fitToScreen(true);
        // A set-up named on the command line (a .depletion file or a link) opens
        // once the window has started; one that cannot be read leaves it as it starts.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1)
            QTimer::singleShot(0, mainWindow.get(), [window = mainWindow.get(), argument = arguments.at(1)] {
                openSetUpArgument(*window, argument);
            });
        QApplication::exec();
    } catch (const std::exception& failure) {
        reportStartFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        reportStartFailure(QStringLiteral("Unknown failure"));
    }
    mainWindow.reset();
    return 0;
}
