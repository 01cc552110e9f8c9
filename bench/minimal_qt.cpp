// The floor of the start-up benchmark: the least a Qt 6 Widgets program does to
// show a main window, here with a menu bar and one label. bench/startup.sh runs
// it side by side with the program.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "desktop/toolkit/startup_marker.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QLabel(QStringLiteral("Label")));
    window.resize(765, 577);
    startup_marker::watchFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
