#include "application.h"
#include "session_bus.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    withoutAutolaunchedBus();
    QApplication application(argc, argv);
    announceToDesktop();
    TForm1 mainWindow;
    Form1 = &mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
