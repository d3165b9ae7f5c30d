#include "application.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    announceToDesktop();
    TForm1 mainWindow;
    Form1 = &mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
