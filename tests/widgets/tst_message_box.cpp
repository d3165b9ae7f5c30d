// SPDX-License-Identifier: MIT
#include "support/modal_catcher.h"
#include "widgets/design.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QtTest>

// The game's message box, alone.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // A short text in a box captioned with a long name (this test's own file
    // name): the box is as wide as the caption needs in a bold title font, as
    // window managers draw it, beside an icon and three title-bar buttons.
    void roomForItsCaption()
    {
        useDesignFontThroughout();
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        ModalCatcher catcher;
        int width = 0;
        catcher.onMessage = [&width](const QString&) {
            width = QApplication::activeModalWidget()->width();
        };
        showMessage(&owner, QStringLiteral("OK?"));
        QCOMPARE(catcher.captions, QStringList{applicationTitle()});
        QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(applicationTitle()) + 4 * 28,
                 qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
