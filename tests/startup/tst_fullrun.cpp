// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/program.h"
#include "widgets/picture.h"

#include <QDialog>
#include <QtTest>

// One full run of the program through its own start-up: a game won by a special
// name with its Winner picture, every dialog, New game and Close. Run under strace
// by nothing_written.sh, which checks that the run wrote no file.
class TestFullRun : public QObject {
    Q_OBJECT

private slots:
    void fullRun()
    {
        Session run;
        QVERIFY(run.start());
        run.modals.onDialog = [](QDialog* dialog) {
            if (auto* picture = dialog->findChild<Picture*>("picture");
                picture && dialog->windowTitle() == "Winner")
                ModalCatcher::click(picture);
            if (auto* ok = dialog->findChild<QWidget*>("okButton"))
                ModalCatcher::click(ok);
            else
                dialog->close();
        };
        run.enterNames("Zud", "Bob");
        for (int cell : winningGame(Side::O, 6))
            run.play({cell});
        run.menu("highScoresAction");
        run.menu("aboutAction");
        run.menu("newGameAction");
        run.menu("closeAction");
        QCOMPARE(run.modals.messages.mid(2),
                 (QStringList{"Výtězem je: Zud", "Zud - dítě štěstiny .."}));
        QVERIFY(!run.window.isVisible());
    }
};

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [] {
        TestFullRun test;
        return QTest::qExec(&test);
    });
}
#include "tst_fullrun.moc"
