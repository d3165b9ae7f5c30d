#include "unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/trebuzna.xpm")));
    TForm1 mainWindow;
    Form1 = &mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
