// SPDX-License-Identifier: MIT
#include "desktop/centring.h"
#include "desktop/modal.h"
#include "support/modal_catcher.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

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
};

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
