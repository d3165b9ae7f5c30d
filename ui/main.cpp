#include "application.h"
#include "main_window.h"
#include "session_bus.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    withoutAutolaunchedBus();
    QApplication application(argc, argv);
    announceToDesktop();
    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
