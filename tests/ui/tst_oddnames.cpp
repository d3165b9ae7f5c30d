// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "widgets/label.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Names of every odd kind, played to a victory: shown as typed, and nothing breaks.
class TestOddNames : public QObject {
    Q_OBJECT

private slots:
    void shownAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks only") << QString("   ");
        QTest::newRow("32,767 characters") << QString(32767, u'W');
        QTest::newRow("100,000 characters, past Qt's usual limit") << QString(100000, u'm');
        QTest::newRow("1,000 ampersands") << QString(1000, u'&');
        QTest::newRow("markup") << QString(
            "<img src=\"file:///etc/passwd\"><a href=\"x\">y</a><b>z</b>");
        QTest::newRow("right to left") << QString::fromUtf8("שלום עליכם مرحبا");
        QTest::newRow("combining accents") << QString::fromUtf8("Zu\u0308d a\u0301\u0327\u0308");
        QTest::newRow("emoji") << QString::fromUtf8("😀🎉👨‍👩‍👧");
        QTest::newRow("control characters") << QString::fromUtf8("a\tb\u0001c\u007f\u200Bd\u202Ee");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x";
    }

    void shownAsTyped()
    {
        QFETCH(QString, name);
        Session run;
        QVERIFY(run.start());
        // Pasted into O's entry, as such names arrive: typing refuses some of them.
        QGuiApplication::clipboard()->setText(name);
        auto* entry = run.nameEntry(Side::O);
        ModalCatcher::click(entry);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, run.nameEntry(Side::X), Qt::Key_unknown, "Bob",
                            Qt::NoModifier);
        run.pressOK();
        const QString typed = entry->text();
        QCOMPARE(typed, name);
        QCOMPARE(run.playerLine(Side::O)->caption(), "O=" + typed);

        for (int cell : winningGame(Side::O, 5))
            run.play({cell});
        // Texts pass the rules as UTF-8: a lone surrogate becomes the replacement character.
        const QString asKept = QString(typed).replace(QChar(0xD800), QChar::ReplacementCharacter);
        QCOMPARE(run.modals.messages.last(), "Výtězem je: " + asKept);

        // High Scores shows the name, or as much of it as the screen has room for,
        // and tells it whole.
        QString shown, told;
        run.modals.onDialog = [&](QDialog* dialog) {
            shown = dialog->findChild<Label*>("bestNameO")->caption();
            told = dialog->findChild<QPushButton*>("okButton")->accessibleDescription();
            ModalCatcher::click(dialog->findChild<QPushButton*>("okButton"));
        };
        run.menu("highScoresAction");
        QVERIFY(shown == asKept || (shown.endsWith(u'…') && asKept.startsWith(shown.chopped(1))));
        QVERIFY(told.startsWith("O " + asKept + " 5. X"));
    }
};

QTEST_MAIN(TestOddNames)
#include "tst_oddnames.moc"
