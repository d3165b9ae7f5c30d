// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/board_view.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

namespace {

// The tests compare these notices with the recorded messages as whole lists, so both the wording
// and the order, first before second, have to match.
const QString firstNotice = QStringLiteral("Právě jste spustily produkt Zud Software CZ");
const QString secondNotice = QStringLiteral("Zneužití tohoto programu je trestné!");
// In the game tests, marks of O and the turn mark for O are expected in red, and those of X in
// blue.
const QColor red(255, 0, 0), blue(0, 0, 255);
const QString defaultStyle = QStringLiteral("fusion");

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row. Each
// test that needs a window builds its own Session or MainWindow as a local, so no game, names or
// records pass from one test to the next. Style and palette belong to the application and outlive
// the window, which is why cleanup() puts them back.
class TestMainWindow : public QObject {
    Q_OBJECT

    // The styles Qt itself brings.
    static constexpr const char* styles[] = {"fusion", "windows"};
    QPalette defaultPalette;

private slots:
    // Runs once before the first test, so the saved palette is the one in force before any test
    // replaces it.
    void initTestCase() { defaultPalette = QApplication::palette(); }

    // Runs after each test and each data row, also after a failed one. The palette is set after
    // the style, so the saved palette has the last word whatever the style change did to it.
    void cleanup()
    {
        QApplication::setStyle(defaultStyle);
        QApplication::setPalette(defaultPalette);
        // Every window of a test is gone with its session.
        const auto windows = QApplication::topLevelWidgets();
        // Hidden top-level widgets may still exist, so only visible ones count as left over. A
        // Session is a local of its test and is gone by now, even when a failed check returned
        // early.
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](QWidget* w) { return w->isVisible(); }));
    }

    void startUpShowsBothNoticesOnce()
    {
        Session run;
        QVERIFY(run.start());
        QCOMPARE(run.modals.messages, (QStringList{firstNotice, secondNotice}));
        // The executable's name, trebuzna_Tst_MainWindow: first letter as it is,
        // the rest in lower case.
        QCOMPARE(run.modals.captions, QStringList(2, "trebuzna_tst_mainwindow"));
        // Before any victory the record holds zero marks and a placeholder name for each side.
        QCOMPARE(run.game().best(Side::O).marks, 0);
        QCOMPARE(run.game().best(Side::O).name, "None1");
        QCOMPARE(run.game().best(Side::X).name, "None2");
        // Focus arrives with the window's activation, which is asynchronous, so this polls instead
        // of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), run.nameEntry(Side::O));

        // A locked board takes no click.
        run.play({1, 2});
        // board() joined gives one character per cell in a string of 100, with a dot for an empty
        // one. One hundred dots therefore mean that neither click left a mark.
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));

        // Neither a dialog, a message box nor a minimise shows the notices again.
        run.menu("aboutAction");
        run.enterNames("Ann", "Bob");
        // O moves first and the sides alternate: O takes 1, 2, 3, 4, 5 and X takes 11, 12, 13, 14.
        // The ninth move gives O five in a row, which brings the victory message.
        run.play({1, 11, 2, 12, 3, 13, 4, 14, 5});
        // Minimising, restoring and activating gives the window a fresh activation, the event that
        // could start the notices again.
        run.window.showMinimized();
        run.window.showNormal();
        run.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        // The start-up runs from a queued call after an activation: deliver any such call.
        QCoreApplication::sendPostedEvents();
        // Comparing the whole list, not just its last entry, makes a repeated notice fail here.
        QCOMPARE(run.modals.messages,
                 (QStringList{firstNotice, secondNotice, QStringLiteral("Výtězem je: Ann")}));
        QCOMPARE(run.modals.dialogs, QStringList{"About ..."});
        QCOMPARE(run.game().best(Side::O).marks, 5);
    }

    void gamesOneAfterAnother()
    {
        Session run;
        QVERIFY(run.start());
        QVERIFY(!run.playerLine(Side::O)->isVisible());
        QVERIFY(run.namePanel()->isVisible());

        run.enterNames("Ann", "Bob");
        QVERIFY(!run.namePanel()->isVisible());
        // These nine labels belong to play: they are hidden while names are asked for and appear
        // together after OK. The name is the failure message, so a failed check says which label
        // it was.
        for (const char* name :
             {"playerLineO", "playerLineX", "turnCaption", "turnMark", "countsCaption",
              "countCaptionO", "countCaptionX", "countO", "countX"})
            QVERIFY2(run.label(name)->isVisible(), name);
        QCOMPARE(run.playerLine(Side::O)->caption(), "O=Ann");
        QCOMPARE(run.playerLine(Side::X)->caption(), "X=Bob");
        // The argument is the state expected: true for a board that takes clicks, false for a
        // locked one.
        QVERIFY(run.boardOpen(true));

        // Cells are numbered from 1, ten to a row, so 45 is the fifth cell of the fifth row.
        run.play({45});
        QCOMPARE(run.cell(45)->caption(), "O");
        QCOMPARE(run.cell(45)->captionColour(), red);
        QCOMPARE(run.turnMark()->caption(), "X");
        QCOMPARE(run.turnMark()->colour(), blue);
        QCOMPARE(run.count(Side::O)->caption(), "1");
        QCOMPARE(run.count(Side::X)->caption(), "0");
        // X takes 46, then O clicks 45, which is already taken. That click must not use up the
        // turn: the turn mark still shows O and cell 45 keeps its mark.
        run.play({46, 45});
        QCOMPARE(run.cell(46)->captionColour(), blue);
        QCOMPARE(run.turnMark()->caption(), "O");
        QCOMPARE(run.turnMark()->colour(), red);
        QCOMPARE(run.count(Side::X)->caption(), "1");
        QCOMPARE(run.cell(45)->caption(), "O");

        // X wins with its fifth mark, down the sixth column.
        run.play({1, 56, 2, 66, 3, 76, 4, 86});
        QCOMPARE(run.modals.messages.last(), "Výtězem je: Bob");
        QCOMPARE(run.count(Side::X)->caption(), "5");
        // The turn passes to O even after the winning move of X.
        QCOMPARE(run.turnMark()->caption(), "O");
        QVERIFY(run.boardOpen(false));
        QCOMPARE(run.cell(86)->captionColour(), blue); // a locked board keeps its colours
        run.play({99});
        QCOMPARE(run.cell(99)->caption(), "");

        // New game after the victory, then OK without editing the names.
        run.menu("newGameAction");
        // New game empties the board at once but keeps it locked until OK; the entries keep the
        // last names.
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        QVERIFY(run.boardOpen(false));
        QVERIFY(run.namePanel()->isVisible());
        QCOMPARE(run.nameEntry(Side::O)->text(), "Ann");
        QCOMPARE(run.nameEntry(Side::X)->text(), "Bob");
        // The record survives a new game, unlike the counts, which are back at zero once OK is
        // pressed.
        QCOMPARE(run.game().best(Side::X).marks, 5);
        run.pressOK();
        QCOMPARE(run.count(Side::O)->caption(), "0");
        QCOMPARE(run.count(Side::X)->caption(), "0");
        // The first mark of the second game is O's again, although X won the first.
        run.play({10});
        QCOMPARE(run.cell(10)->caption(), "O");
    }

    void newGameInTheMiddleOfAGame()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // O takes 1 and 3, X takes 2: marks on the board, but no victory.
        run.play({1, 2, 3});
        run.menu("newGameAction");

        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        QVERIFY(run.boardOpen(false));
        for (const char* name :
             {"playerLineO", "playerLineX", "turnCaption", "turnMark", "countsCaption",
              "countCaptionO", "countCaptionX", "countO", "countX"})
            QVERIFY2(!run.label(name)->isVisible(), name);
        // The hidden labels are reset as well, so no old values are left in them when they appear
        // again.
        QCOMPARE(run.count(Side::O)->caption(), "0");
        QCOMPARE(run.count(Side::X)->caption(), "0");
        QCOMPARE(run.turnMark()->caption(), "O");
        QCOMPARE(run.playerLine(Side::O)->caption(), "O Hráč 1");
        // An abandoned game has no winner, so the two marks of O do not reach the record.
        QCOMPARE(run.game().best(Side::O).marks, 0);
        QCOMPARE(run.game().marks(Side::O), 0);
        QCOMPARE(run.game().sideToMove(), Side::O);

        // New game while the names are asked for changes nothing visible.
        run.menu("newGameAction");
        QVERIFY(run.namePanel()->isVisible());
        run.pressOK();
        run.play({50});
        QCOMPARE(run.cell(50)->caption(), "O");
    }

    void drawOnAFullBoard()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // Each call plays one cell, and the sides alternate, so the order drawnGame() returns
        // decides who gets which cell. One hundred moves leave 50 marks for each side.
        for (int cell : drawnGame())
            run.play({cell});
        QCOMPARE(run.modals.messages.last(), "Remíza");
        // Two notices and one result: the draw is announced exactly once, and no victory came
        // before it.
        QCOMPARE(run.modals.messages.size(), 3);
        QCOMPARE(run.count(Side::O)->caption(), "50");
        QCOMPARE(run.count(Side::X)->caption(), "50");
        QVERIFY(run.boardOpen(false));
        // A draw locks the board but leaves isOver() false, so isOver() alone does not tell
        // whether play can go on.
        QVERIFY(!run.game().isOver());
    }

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
        // Some names replace the plain "O=name" form with a phrase in front of the name. The rows
        // below show that the phrase depends on the name, not on the side: Zud gets the same one
        // as O and as X.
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
        // The match is exact. A lower-case first letter or a trailing space makes it an ordinary
        // name, and the trailing space stays in the line.
        QTest::newRow("near misses") << "zud"
                                     << "Zud "
                                     << "O=zud"
                                     << "X=Zud ";
        QTest::newRow("more near misses") << "Hvoska "
                                          << "zorimbak"
                                          << "O=Hvoska "
                                          << "X=zorimbak";
        // Text that looks like HTML must come through as typed, in the caption and in the
        // accessible name.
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
        QTEST(run.playerLine(Side::O)->caption(), "lineO");
        QTEST(run.playerLine(Side::X)->caption(), "lineX");
        // The two are equal only because no name in the table contains an ampersand;
        // accessLetterInAName() covers names that do.
        QCOMPARE(run.playerLine(Side::O)->accessibleName(), run.playerLine(Side::O)->caption());
        for (const char* name : {"playerLineO", "playerLineX"}) {
            const Label* line = run.label(name);
            // The line is centred on x = 260 from its current width, so its left edge has to
            // follow each change of text.
            QCOMPARE(line->x(), leftToCentre(260, line->width()));
            // Holds for empty names too, since "O=" and "X=" remain to be measured.
            QVERIFY(line->width() > 0);
        }
    }

    // Half the width is rounded to the nearest whole number, with exact halves going to the even
    // one, then taken from 260. Width 61 gives 30.5, rounded to 30, so 230; width 59 gives 29.5,
    // also rounded to 30, so 230 again. Plain integer division would give 231 for 59. Width 601
    // gives 300, so the left edge may be negative: -40.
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
        QTest::newRow("wider than the window") << 601 << -40;
    }

    void centring()
    {
        QFETCH(int, width);
        QTEST(leftToCentre(260, width), "left");
    }

    // An ampersand in a label marks an access letter and is not drawn, while a double one stands
    // for a single visible ampersand. The caption keeps the name as typed; the accessible name
    // holds the text as shown. In "Tom & Jerry" the ampersand goes and the spaces on both sides of
    // it stay, hence the two spaces.
    void accessLetterInAName()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Tom & Jerry", "A&&B");
        QCOMPARE(run.playerLine(Side::O)->caption(), "O=Tom & Jerry");
        QCOMPARE(run.playerLine(Side::O)->accessibleName(), "O=Tom  Jerry");
        QCOMPARE(run.playerLine(Side::X)->accessibleName(), "X=A&B");
        const QFontMetrics metrics(run.playerLine(Side::O)->font());
        // The width comes from the text as shown. Measuring the raw caption would count the
        // ampersand too and put the centring off.
        QCOMPARE(run.playerLine(Side::O)->width(),
                 metrics.size(Qt::TextSingleLine, "O=Tom  Jerry").width());
    }

    void enterInANameEntryDoesNotPressOK()
    {
        Session run;
        QVERIFY(run.start());
        // Return and the keypad's Enter are different key codes, so each is tried, one in each
        // entry.
        QTest::keyClick(run.nameEntry(Side::O), Qt::Key_Return);
        QTest::keyClick(run.nameEntry(Side::X), Qt::Key_Enter);
        QVERIFY(run.namePanel()->isVisible());
        QVERIFY(run.boardOpen(false));
    }

    void aClickIsPressAndReleaseOnTheSameCell()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        FramedPanel* first = run.cell(1);
        FramedPanel* second = run.cell(2);
        // The release goes to the first cell, as a real one would, because the widget that took
        // the press holds the mouse. Its position is the centre of the second cell in the first
        // one's coordinates, so it lies outside the first.
        QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
        QTest::mouseRelease(first, Qt::LeftButton, {},
                            first->mapFrom(second->parentWidget(), second->geometry().center()));
        QTest::mouseClick(first, Qt::RightButton, {}, first->rect().center());
        QCOMPARE(run.board().join(QString()), QString(100, u'.'));
        // A click takes no focus and shows no keyboard cursor.
        QVERIFY(!(first->focusPolicy() & Qt::ClickFocus));
        QVERIFY(!first->showsFocusRectangle() && !second->hasFocus());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Each rectangle is x, y, width and height. Cells are 17 pixels wide but 16 apart, so
        // neighbours share one pixel line. Cell 37 is the seventh in the fourth row: x = 8 + 6 *
        // 16 = 104 and y = 8 + 3 * 16 = 56. The entries, the OK button, the prompt and the name
        // marks are placed relative to the name panel.
        const std::pair<const char*, QRect> places[] = {
            {"cell1", {8, 8, 17, 17}},
            {"cell10", {152, 8, 17, 17}},
            {"cell37", {104, 56, 17, 17}},
            {"cell91", {8, 152, 17, 17}},
            {"cell100", {152, 152, 17, 17}},
            {"namePanel", {194, 30, 137, 105}},
            {"nameEntryO", {64, 32, 65, 21}},
            {"nameEntryX", {64, 56, 65, 21}},
            {"okButton", {48, 82, 41, 17}},
            // Labels: the place only; they size themselves to their text.
            {"playerLineO", {223, 8, 0, 0}},
            {"playerLineX", {224, 32, 0, 0}},
            {"turnCaption", {216, 64, 0, 0}},
            {"turnMark", {298, 64, 0, 0}},
            {"countsCaption", {192, 112, 0, 0}},
            {"countCaptionO", {256, 128, 0, 0}},
            {"countCaptionX", {258, 144, 0, 0}},
            {"countO", {288, 128, 0, 0}},
            {"countX", {288, 144, 0, 0}},
            {"namePrompt", {8, 8, 0, 0}},
            {"nameMarkO", {40, 34, 0, 0}},
            {"nameMarkX", {41, 58, 0, 0}},
        };
        // The 21 places under two styles make 42 rows, each tagged with style and control.
        for (const char* style : styles)
            for (const auto& [name, geometry] : places)
                QTest::addRow("%s %s", style, name) << style << name << geometry;
    }

    void layout()
    {
        QFETCH(QString, style);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // The style is set before the window is built, so the window is laid out under it from the
        // start. It is never shown: the places must be right after construction alone.
        QApplication::setStyle(style);
        MainWindow window;
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        // The cells' places on the window, like the other controls'.
        QRect placed = control->geometry();
        // A cell's geometry is relative to the board, so the board's own position is added. The
        // other controls are compared within their direct parent.
        if (auto* board = qobject_cast<BoardView*>(control->parentWidget()))
            placed.translate(board->pos());
        // A zero size in the table marks a label, whose size depends on the font, so only its
        // corner is compared.
        if (geometry.isEmpty())
            QCOMPARE(placed.topLeft(), geometry.topLeft());
        else
            QCOMPARE(placed, geometry);
    }

    void oneColourUnderEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : styles)
            QTest::newRow(style) << style;
    }

    // The window, the cells, the name panel and what lies on them all show the
    // button face, also where the desktop's window colour differs from it.
    void oneColourUnderEveryStyle()
    {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        // Only the Window role is changed, to a colour of its own. Anything still painted with
        // that role then shows a pixel that differs from the button face.
        QPalette desktop = QApplication::style()->standardPalette();
        desktop.setColor(QPalette::Window, QColor(0xc0, 0xc8, 0xd0));
        QApplication::setPalette(desktop);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // All samples come from this one picture, so each point is first mapped from its control
        // to the window.
        const QImage shot = window.grab().toImage();
        const QRgb button = window.palette().color(QPalette::Button).rgb();
        auto at = [&](const char* name, QPoint inside) {
            auto* control = window.findChild<QWidget*>(name);
            return shot.pixel(control->mapTo(&window, inside));
        };
        auto* prompt = window.findChild<QWidget*>("namePrompt");
        // The window sample at (180, 175) lies right of the board, whose cells end at x = 168, and
        // left of the name panel, which begins at 194. It therefore shows the bare background.
        const std::pair<const char*, QRgb> seen[] = {
            {"window", shot.pixel(window.findChild<QWidget*>("namePanel")
                                      ->parentWidget()
                                      ->mapTo(&window, QPoint(180, 175)))},
            {"cell", at("cell1", {4, 4})},
            {"name panel", at("namePanel", {5, 60})},
            {"label", at("namePrompt", {0, prompt->height() - 1})},
        };
        // Both colours are printed in hexadecimal, so a failure shows which channel is off.
        for (const auto& [what, pixel] : seen)
            QVERIFY2(pixel == button, qPrintable(QStringLiteral("%1: %2 for the button face %3")
                                                     .arg(what)
                                                     .arg(pixel, 8, 16)
                                                     .arg(button, 8, 16)));
    }

    void windowAndStacking()
    {
        MainWindow window;
        // The widget that holds the name panel, with the menu bar outside the coordinates used
        // here; the points passed to childAt() below are relative to it.
        QWidget* client = window.findChild<QWidget*>("namePanel")->parentWidget();
        QCOMPARE(client->size(), QSize(353, 185));
        QCOMPARE(window.windowTitle(), "Zud Software CZ  Trebuzna ver. 1.3");
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // With this constraint the layout holds the window at its size hint, so the user cannot
        // resize it.
        QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);

        // The name-entry panel covers the X line; a higher cell lies on its lower neighbour.
        auto* lineX = window.findChild<QWidget*>("playerLineX");
        const QWidget* onTop = client->childAt(lineX->geometry().center());
        // childAt() returns the innermost child, so the hit may be a control lying on the panel
        // instead of the panel itself.
        QVERIFY(onTop == window.findChild<QWidget*>("namePanel")
                || onTop->parentWidget()->objectName() == "namePanel");
        // Cell 1 covers x from 8 to 24 and cell 2 starts at 24, so the point lies on the column
        // they share. The next check does the same with the row shared by cells 1 and 11. In both
        // the higher number must be on top.
        QCOMPARE(client->childAt(24, 12)->objectName(), "cell2");
        QCOMPARE(client->childAt(12, 24)->objectName(), "cell11");

        // Tab order of the name entry; cells take no focus.
        QCOMPARE(window.findChild<QWidget*>("nameEntryO")->nextInFocusChain(),
                 window.findChild<QWidget*>("nameEntryX"));
        QCOMPARE(window.findChild<QWidget*>("nameEntryX")->nextInFocusChain(),
                 window.findChild<QWidget*>("okButton"));
        // Goes with enterInANameEntryDoesNotPressOK(): an auto-default button could be pressed by
        // Enter from an entry in a dialog.
        QVERIFY(!window.findChild<QPushButton*>("okButton")->autoDefault());

        // The menu with its access letters.
        QStringList captions;
        // "fileMenu" is looked up as an action here and as a QMenu in
        // theDropDownUsesTheDesignFont(), so the menu and its action must both carry that name.
        for (const char* name :
             {"fileMenu", "newGameAction", "closeAction", "highScoresAction", "aboutAction"})
            captions << window.findChild<QAction*>(name)->text();
        QCOMPARE(captions,
                 (QStringList{"&Soubor", "&Nová hra", "&Zavřít", "&High Scores", "About ..."}));
    }

    void everyTextFitsItsControl()
    {
        Session run;
        QVERIFY(run.start());
        MainWindow& window = run.window;
        const QFontMetrics cellFont(run.cell(1)->font());
        // A cell is 17 pixels square, so the mark may be at most 14 wide and its font 17 high.
        for (const char* mark : {"O", "X"})
            QVERIFY(cellFont.boundingRect(mark).width() < 15 && cellFont.height() <= 17);
        // Two pixels of the height are kept free of text: at most 19 for the entry, which is 21
        // high, and 15 for the button, which is 17 high.
        for (QWidget* control :
             {static_cast<QWidget*>(run.nameEntry(Side::O)), static_cast<QWidget*>(run.okButton())})
            QVERIFY2(control->fontMetrics().height() <= control->height() - 2,
                     qPrintable(control->objectName()));
        // Every label, as the names ask for it and in play, is measured and stays
        // inside the window.
        auto allInside = [&] {
            for (auto* label : window.findChildren<Label*>()) {
                // Labels hidden in the current state are skipped, which is why the check runs
                // twice: once while names are asked for and once in play.
                if (!label->isVisibleTo(&window))
                    continue;
                // Labels have different parents, the window's client area or the name panel, so
                // their corners are mapped to the window before comparing.
                const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
                QVERIFY2(!place.isEmpty() && window.rect().contains(place),
                         qPrintable(label->objectName()));
            }
        };
        allInside();
        run.enterNames("Ann", "Bob");
        allInside();
    }

    // Menus are top-level windows of their own: they take the design font from the
    // application, as message boxes do (which the catcher checks for every box).
    void theDropDownUsesTheDesignFont()
    {
        Session run;
        QVERIFY(run.start());
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        auto* bar = run.widget<QMenuBar>("menuBar");
        // The menu is opened by a real click on its title, whose rectangle the bar gives in its
        // own coordinates.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(file));
        // The font is copied while the menu is open, and the menu is closed before the
        // comparisons, so a failed one does not return with the popup still up.
        const QFont shown = file->font();
        file->close();
        QCOMPARE(shown.family(), designFont(11).family());
        QCOMPARE(shown.pixelSize(), 11);
        QCOMPARE(bar->font().pixelSize(), 11);
    }

    void closeEndsTheProgram()
    {
        Session run;
        QVERIFY(run.start());
        // The program's event loop ends when the main window closes.
        // Both timers die with this function, so neither can fire into a later one.
        QTimer close, giveUp;
        bool timedOut = false;
        // The close action has to run inside the event loop, because a quit before exec() would
        // not end it. The zero timeout fires as soon as the loop starts.
        close.callOnTimeout([&] { run.menu("closeAction"); });
        giveUp.callOnTimeout([&] {
            timedOut = true;
            QApplication::quit();
        });
        close.setSingleShot(true);
        giveUp.setSingleShot(true);
        close.start(0);
        // A limit of 30 seconds: if closing does not end the loop, this quits it and sets
        // timedOut, so the test fails instead of hanging.
        giveUp.start(30000);
        QApplication::exec();
        QVERIFY(!timedOut);
        QVERIFY(!run.window.isVisible());
        QCOMPARE(run.modals.messages.size(), 2); // nothing asked
    }
};

// Creates the QApplication that the tests rely on and runs the class. The moc output is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
