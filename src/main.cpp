// SPDX-License-Identifier: MIT
#include "ui/main_window.h"
#include "ui/program.h"

#include <QApplication>

// Passes runProgram() a callback that owns the window until Qt's event loop ends.
int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [] {
        MainWindow mainWindow;
        mainWindow.show();
        return QApplication::exec();
    });
}
