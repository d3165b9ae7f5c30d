/*
 * Drives the real window through whole games and checks what a player sees: notices, labels,
 * colours, locks, menus and layout. Tests of play create a Session, call start() and enter names
 * before moves can count, because the board stays locked until then; moves, menu choices and OK go
 * through the Session, which also records the messages and dialogs shown. Layout tests build a
 * bare TForm1 and find its controls by object name. The global gameState outlives a session, so
 * its values are read after the test's own start(). Expectations that depend on fonts are computed
 * from measured widths.
 */
#include "design.h"
#include "framedpanel.h"
#include "label.h"
#include "session.h"
#include "test_games.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

const QString firstNotice = QStringLiteral("Právě jste spustily produkt Zud Software CZ");
const QString secondNotice = QStringLiteral("Zneužití tohoto programu je trestné!");
const QColor red(255, 0, 0), blue(0, 0, 255);

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and each data row, when the Session local to that
    // test has already been destroyed.
    void cleanup()
    {
        // Every window of a test is gone with its session.
        const auto windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](QWidget* w) { return w->isVisible(); }));
    }

    void startUpShowsBothNoticesOnce()
    {
        Session run;
        gameState = GameState{};
        // The global state is not part of the session. A leftover record of 9 shows that start-up
        // itself resets it to 0, along with the two default names.
        gameState.BestO = 9;
        QVERIFY(run.start());
        QCOMPARE(run.modals.messages, (QStringList{firstNotice, secondNotice}));
        QCOMPARE(gameState.BestO, 0);
        QCOMPARE(gameState.BestNameO, "None1");
        QCOMPARE(gameState.BestNameX, "None2");
        QTRY_COMPARE(QApplication::focusWidget(), run.widget("Edit1"));

        // A locked board takes no click.
        run.play({1, 2});
        // A dot stands for an empty cell; joined, the rows make 100 characters, so one comparison
        // covers the whole board.
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));

        // Neither a dialog, a message box nor a minimise shows the notices again.
        run.menu("About1");
        run.enterNames("Ann", "Bob");
        run.play({1, 11, 2, 12, 3, 13, 4, 14, 5});
        run.form.showMinimized();
        run.form.showNormal();
        run.form.activateWindow();
        // Restoring from minimised activates the window again, the event that could start the
        // notices a second time. The check below means something only once that activation has
        // arrived.
        QVERIFY(QTest::qWaitForWindowActive(&run.form));
        // The start-up runs from a queued call after an activation: deliver any such call.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.modals.messages,
                 (QStringList{firstNotice, secondNotice, QStringLiteral("Výtězem je: Ann")}));
        QCOMPARE(run.modals.dialogs, QStringList{"About ..."});
        QCOMPARE(gameState.BestO, 5);
    }

    void gamesOneAfterAnother()
    {
        Session run;
        QVERIFY(run.start());
        QVERIFY(!run.label("Label8")->isVisible());
        QVERIFY(run.widget("Panel101")->isVisible());

        run.enterNames("Ann", "Bob");
        QVERIFY(!run.widget("Panel101")->isVisible());
        for (const char* name : {"Label8", "Label9", "Label10", "Label11", "Label1", "Label2",
                                 "Label3", "Label4", "Label12"})
            QVERIFY2(run.label(name)->isVisible(), name);
        QCOMPARE(run.label("Label8")->caption(), "O=Ann");
        QCOMPARE(run.label("Label9")->caption(), "X=Bob");
        QVERIFY(run.boardEnabled(true));

        run.play({45});
        QCOMPARE(run.cell(45)->caption(), "O");
        QCOMPARE(run.cell(45)->captionColour(), red);
        QCOMPARE(run.label("Label11")->caption(), "X");
        QCOMPARE(run.label("Label11")->colour(), blue);
        QCOMPARE(run.label("Label4")->caption(), "1");
        QCOMPARE(run.label("Label12")->caption(), "0");
        // X takes 46, then tries the occupied 45. The refused click leaves the turn with O and X's
        // count at 1.
        run.play({46, 45});
        QCOMPARE(run.cell(46)->captionColour(), blue);
        QCOMPARE(run.label("Label11")->caption(), "O");
        QCOMPARE(run.label("Label11")->colour(), red);
        QCOMPARE(run.label("Label12")->caption(), "1");
        QCOMPARE(run.cell(45)->caption(), "O");

        // X wins with its fifth mark, down the sixth column.
        run.play({1, 56, 2, 66, 3, 76, 4, 86});
        // X holds 46, 56, 66, 76 and 86, five in steps of 10; O's five marks, 45 and 1 to 4, have
        // only four in line.
        QCOMPARE(run.modals.messages.last(), "Výtězem je: Bob");
        QCOMPARE(run.label("Label12")->caption(), "5");
        QCOMPARE(run.label("Label11")->caption(), "O");
        QVERIFY(run.boardEnabled(false));
        QCOMPARE(run.cell(86)->captionColour(), blue); // a locked board keeps its colours
        run.play({99});
        QCOMPARE(run.cell(99)->caption(), "");

        // New game after the victory, then OK without editing the names.
        run.menu("Novhra1");
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        QVERIFY(run.boardEnabled(false));
        QVERIFY(run.widget("Panel101")->isVisible());
        QCOMPARE(run.widget<QLineEdit>("Edit1")->text(), "Ann");
        QCOMPARE(run.widget<QLineEdit>("Edit2")->text(), "Bob");
        // The record belongs to the run of the program and not to one game, so it survives New
        // game.
        QCOMPARE(gameState.BestX, 5);
        run.pressOK();
        QCOMPARE(run.label("Label4")->caption(), "0");
        QCOMPARE(run.label("Label12")->caption(), "0");
        run.play({10});
        QCOMPARE(run.cell(10)->caption(), "O");
    }

    void newGameInTheMiddleOfAGame()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // Three moves leave X on turn; after an even number the later checks for O could pass
        // without a reset.
        run.play({1, 2, 3});
        run.menu("Novhra1");

        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        QVERIFY(run.boardEnabled(false));
        for (const char* name : {"Label8", "Label9", "Label10", "Label11", "Label1", "Label2",
                                 "Label3", "Label4", "Label12"})
            QVERIFY2(!run.label(name)->isVisible(), name);
        QCOMPARE(run.label("Label4")->caption(), "0");
        QCOMPARE(run.label("Label12")->caption(), "0");
        QCOMPARE(run.label("Label11")->caption(), "O");
        QCOMPARE(run.label("Label8")->caption(), "O Hráč 1");
        QCOMPARE(gameState.BestO, 0);
        QCOMPARE(gameState.MarksO, 0);
        QVERIFY(!gameState.XOnTurn);

        // New game while the names are asked for changes nothing visible.
        run.menu("Novhra1");
        QVERIFY(run.widget("Panel101")->isVisible());
        run.pressOK();
        run.play({50});
        QCOMPARE(run.cell(50)->caption(), "O");
    }

    void drawOnAFullBoard()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        for (int cell : drawnGame())
            run.play({cell});
        QCOMPARE(run.modals.messages.last(), "Remíza");
        QCOMPARE(run.modals.messages.size(), 3);
        QCOMPARE(run.label("Label4")->caption(), "50");
        QCOMPARE(run.label("Label12")->caption(), "50");
        QVERIFY(run.boardEnabled(false));
        // GameOver marks a victory. After a draw it stays false although the board is locked, so
        // the two must not be treated as one state.
        QVERIFY(!gameState.GameOver);
    }

    // The wording depends on an exact, case-sensitive match of the entered name, separately for
    // each side. A trailing blank or another case of a letter gives the plain line, except where
    // both spellings are recognised; an empty name leaves just the prefix.
    void playerLines_data()
    {
        QTest::addColumn<QString>("nameO");
        QTest::addColumn<QString>("nameX");
        QTest::addColumn<QString>("lineO");
        QTest::addColumn<QString>("lineX");

        QTest::newRow("plain") << "Ann"
                               << "Bob"
                               << "O=Ann"
                               << "X=Bob";
        QTest::newRow("empty") << ""
                               << ""
                               << "O="
                               << "X=";
        QTest::newRow("Zud and hvoska") << "Zud"
                                        << "hvoska"
                                        << "O=Super a nej Zud"
                                        << "X=Ten nej nej hvoska";
        QTest::newRow("both ZoRIMBak") << "ZoRIMBak"
                                       << "ZoRIMBak"
                                       << "O=Super a nej ZoRIMBak"
                                       << "X=Super a nej ZoRIMBak";
        QTest::newRow("bráška and Bráška") << "bráška"
                                           << "Bráška"
                                           << "O=Ten nej nej bráška"
                                           << "X=Ten nej nej Bráška";
        QTest::newRow("Hvoska and X Zud") << "Hvoska"
                                          << "Zud"
                                          << "O=Ten nej nej Hvoska"
                                          << "X=Super a nej Zud";
        QTest::newRow("near misses") << "zud"
                                     << "Zud "
                                     << "O=zud"
                                     << "X=Zud ";
        QTest::newRow("more near misses") << "Hvoska "
                                          << "zorimbak"
                                          << "O=Hvoska "
                                          << "X=zorimbak";
        QTest::newRow("markup") << "<b>x</b>"
                                << "<img src=\"x.png\">"
                                << "O=<b>x</b>"
                                << "X=<img src=\"x.png\">";
    }

    void playerLines()
    {
        QFETCH(QString, nameO);
        QFETCH(QString, nameX);
        Session run;
        QVERIFY(run.start());
        run.enterNames(nameO, nameX);
        QTEST(run.label("Label8")->caption(), "lineO");
        QTEST(run.label("Label9")->caption(), "lineX");
        QCOMPARE(run.label("Label8")->accessibleName(), run.label("Label8")->caption());
        for (const char* name : {"Label8", "Label9"}) {
            const Label* line = run.label(name);
            // The width comes from the font in use, so the expected left edge is computed from it
            // instead of being written as a number.
            QCOMPARE(line->x(), leftToCentre(260, line->width()));
            QVERIFY(line->width() > 0);
        }
    }

    // Half the width is rounded to the nearest integer, an exact half going to the even neighbour,
    // and then taken from the centre. 61 gives 30.5, rounded to 30, so 230; 59 gives 29.5, also
    // 30, so 230; 63 gives 31.5, rounded to 32, so 228. Plain integer division would put 59 at
    // 231.
    void centring_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::newRow("61") << 61 << 230;
        QTest::newRow("59") << 59 << 230;
        QTest::newRow("63") << 63 << 228;
        QTest::newRow("57") << 57 << 232;
        QTest::newRow("60") << 60 << 230;
        QTest::newRow("0") << 0 << 260;
        // A negative edge is not clamped: 300.5 becomes 300 and 260 - 300 is -40, so the text
        // stays centred.
        QTest::newRow("wider than the window") << 601 << -40;
    }

    void centring()
    {
        QFETCH(int, width);
        QTEST(leftToCentre(260, width), "left");
    }

    void accessLetterInAName()
    {
        Session run;
        QVERIFY(run.start());
        // A single ampersand marks an access letter and is dropped, here leaving two spaces; a
        // doubled one stands for one literal ampersand.
        run.enterNames("Tom & Jerry", "A&&B");
        QCOMPARE(run.label("Label8")->caption(), "O=Tom & Jerry");
        QCOMPARE(run.label("Label8")->accessibleName(), "O=Tom  Jerry");
        QCOMPARE(run.label("Label9")->accessibleName(), "X=A&B");
        // The width must be that of the text as drawn. Measuring the caption with its ampersand
        // would make the label too wide and shift its centre.
        const QFontMetrics metrics(run.label("Label8")->font());
        QCOMPARE(run.label("Label8")->width(),
                 metrics.size(Qt::TextSingleLine, "O=Tom  Jerry").width());
    }

    void enterInANameEntryDoesNotPressOK()
    {
        Session run;
        QVERIFY(run.start());
        QTest::keyClick(run.widget("Edit1"), Qt::Key_Return);
        QTest::keyClick(run.widget("Edit2"), Qt::Key_Enter);
        QVERIFY(run.widget("Panel101")->isVisible());
        QVERIFY(run.boardEnabled(false));
    }

    void aClickIsPressAndReleaseOnTheSameCell()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        FramedPanel* first = run.cell(1);
        FramedPanel* second = run.cell(2);
        // The release goes to the first cell although the pointer is over the second, because the
        // widget that got the press keeps the mouse until the release. mapFrom turns the second
        // cell's centre, given in the parent's coordinates, into those of the first.
        QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
        QTest::mouseRelease(first, Qt::LeftButton, {},
                            first->mapFrom(second->parentWidget(), second->geometry().center()));
        QTest::mouseClick(first, Qt::RightButton, {}, first->rect().center());
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        QVERIFY(first->focusPolicy() == Qt::NoFocus);
    }

    // Cells stand 16 pixels apart from an origin of 8 but are 17 wide, so neighbours share one
    // line of pixels. Cell 37 is in the seventh column and fourth row: 8 + 6 * 16 = 104 and 8 + 3
    // * 16 = 56.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 17, 17);
        QTest::newRow("Panel10") << "Panel10" << QRect(152, 8, 17, 17);
        QTest::newRow("Panel37") << "Panel37" << QRect(104, 56, 17, 17);
        QTest::newRow("Panel91") << "Panel91" << QRect(8, 152, 17, 17);
        QTest::newRow("Panel100") << "Panel100" << QRect(152, 152, 17, 17);
        QTest::newRow("Panel101") << "Panel101" << QRect(194, 30, 137, 105);
        QTest::newRow("Edit1") << "Edit1" << QRect(64, 32, 65, 21);
        QTest::newRow("Edit2") << "Edit2" << QRect(64, 56, 65, 21);
        QTest::newRow("Button1") << "Button1" << QRect(48, 82, 41, 17);
        // Labels: the place only; they size themselves to their text.
        QTest::newRow("Label8") << "Label8" << QRect(223, 8, 0, 0);
        QTest::newRow("Label9") << "Label9" << QRect(224, 32, 0, 0);
        QTest::newRow("Label10") << "Label10" << QRect(216, 64, 0, 0);
        QTest::newRow("Label11") << "Label11" << QRect(298, 64, 0, 0);
        QTest::newRow("Label1") << "Label1" << QRect(192, 112, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(256, 128, 0, 0);
        QTest::newRow("Label3") << "Label3" << QRect(258, 144, 0, 0);
        QTest::newRow("Label4") << "Label4" << QRect(288, 128, 0, 0);
        QTest::newRow("Label12") << "Label12" << QRect(288, 144, 0, 0);
        QTest::newRow("Label5") << "Label5" << QRect(8, 8, 0, 0);
        QTest::newRow("Label6") << "Label6" << QRect(40, 34, 0, 0);
        QTest::newRow("Label7") << "Label7" << QRect(41, 58, 0, 0);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TForm1 form;
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        // QRect(x, y, 0, 0) is empty but keeps its corner, so the label rows take this branch.
        if (geometry.isEmpty())
            QCOMPARE(control->pos(), geometry.topLeft());
        else
            QCOMPARE(control->geometry(), geometry);
    }

    void windowAndStacking()
    {
        TForm1 form;
        QWidget* client = form.findChild<QWidget*>("Panel1")->parentWidget();
        QCOMPARE(client->size(), QSize(353, 185));
        QCOMPARE(form.windowTitle(), "Zud Software CZ  Trebuzna ver. 1.3");
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The layout holds the window at its size hint, so the player cannot resize it.
        QCOMPARE(form.layout()->sizeConstraint(), QLayout::SetFixedSize);

        // The name-entry panel covers the X line; a higher cell lies on its lower neighbour.
        auto* label9 = form.findChild<QWidget*>("Label9");
        // childAt returns the deepest widget at the point, which may be a control inside the
        // panel, so the panel or a child of it counts as covering the label.
        const QWidget* onTop = client->childAt(label9->geometry().center());
        QVERIFY(onTop == form.findChild<QWidget*>("Panel101")
                || onTop->parentWidget()->objectName() == "Panel101");
        // x = 24 is the last pixel column of Panel1 (8 to 24) and the first of Panel2; y = 24 is
        // shared in the same way by Panel1 and Panel11. The higher number must win.
        QCOMPARE(client->childAt(24, 12)->objectName(), "Panel2");
        QCOMPARE(client->childAt(12, 24)->objectName(), "Panel11");

        // Tab order of the name entry; cells take no focus.
        QCOMPARE(form.findChild<QWidget*>("Edit1")->nextInFocusChain(),
                 form.findChild<QWidget*>("Edit2"));
        QCOMPARE(form.findChild<QWidget*>("Edit2")->nextInFocusChain(),
                 form.findChild<QWidget*>("Button1"));
        QVERIFY(!form.findChild<QPushButton*>("Button1")->autoDefault());

        // The menu with its access letters.
        QStringList captions;
        for (const char* name : {"Soubor1", "Novhra1", "Zavt1", "Highscores1", "About1"})
            captions << form.findChild<QAction*>(name)->text();
        QCOMPARE(captions,
                 (QStringList{"&Soubor", "&Nová hra", "&Zavřít", "&High Scores", "About ..."}));
    }

    void everyTextFitsItsControl()
    {
        TForm1 form;
        const QFontMetrics cellFont(form.findChild<QWidget*>("Panel1")->font());
        // Of a cell's 17 pixels a mark may use fewer than 15 across, which leaves room on both
        // sides; the line height may use all 17.
        for (const char* mark : {"O", "X"})
            QVERIFY(cellFont.boundingRect(mark).width() < 15 && cellFont.height() <= 17);
        for (const char* name : {"Edit1", "Button1"}) {
            auto* control = form.findChild<QWidget*>(name);
            QVERIFY2(control->fontMetrics().height() <= control->height() - 2, name);
        }
        // The side labels stay inside the window.
        for (auto* label : form.findChildren<Label*>()) {
            // findChildren also returns labels nested in panels, whose own coordinates start at
            // the panel; mapTo brings them into the window's.
            const QRect place(label->mapTo(&form, QPoint(0, 0)), label->size());
            QVERIFY2(form.rect().contains(place), qPrintable(label->objectName()));
        }
    }

    void closeEndsTheProgram()
    {
        Session run;
        QVERIFY(run.start());
        // The program's event loop ends when the main window closes.
        // Both timers die with this function, so neither can fire into a later one.
        QTimer close, giveUp;
        bool timedOut = false;
        close.callOnTimeout([&] { run.menu("Zavt1"); });
        giveUp.callOnTimeout([&] {
            timedOut = true;
            QApplication::quit();
        });
        close.setSingleShot(true);
        giveUp.setSingleShot(true);
        // A zero timeout fires once the event loop runs. Closing before exec() would end nothing,
        // and the loop would then wait for the watchdog.
        close.start(0);
        giveUp.start(30000);
        QApplication::exec();
        // Both timers make exec() return, so the flag tells a normal close from the 30-second
        // watchdog.
        QVERIFY(!timedOut);
        QVERIFY(!run.form.isVisible());
        QCOMPARE(run.modals.messages.size(), 2); // nothing asked
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
