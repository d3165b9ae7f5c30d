#include "application.h"
#include "design.h"
#include "main_window.h"
#include "session_bus.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    withoutAutolaunchedBus();
    QApplication application(argc, argv);
    announceToDesktop();
    useDesignFontThroughout();
    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
