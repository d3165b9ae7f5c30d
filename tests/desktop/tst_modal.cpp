// SPDX-License-Identifier: MIT
#include "desktop/centring.h"
#include "desktop/modal.h"
#include "support/modal_catcher.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

// Dialogs run modal, apart from the game's own windows and menu-bar keyboard.
class TestModal : public QObject {
    Q_OBJECT

private slots:
    // A dialog run while a menu bar holds the keyboard (opened with F10 or Alt)
    // gives the focus back to the widget that had it before the bar, which the
    // bar no longer being open cannot take.
    void focusBackPastTheMenuBar()
    {
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&Soubor"));
        auto* entry = new QLineEdit(&window);
        entry->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        entry->setFocus();
        bar->setFocus(Qt::MenuBarFocusReason);
        QVERIFY(bar->hasFocus());
        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("About ..."));
        centreOnScreen(dialog);
        const ModalCatcher catcher;
        execModal(dialog);
        QCOMPARE(catcher.dialogs, QStringList{"About ..."});
        QTRY_COMPARE(QApplication::focusWidget(), entry);
    }

    // Another program had the keyboard, and the player clicks the dialog's button
    // before the manager tells the dialog it is active again (a busy machine): the
    // click brings the player back, and the window behind takes the keyboard.
    void aClickInTheDialogBringsThePlayerBack()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QDialog dialog(&window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        centreOnScreen(dialog);
        QTimer clicker;
        connect(&clicker, &QTimer::timeout, this, [&] {
            if (!dialog.isActiveWindow())
                return;
            clicker.stop();
            QWindowSystemInterface::handleWindowActivated(nullptr); // another program's
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activeWindow());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        clicker.start(10);
        execModal(dialog);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
};

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
