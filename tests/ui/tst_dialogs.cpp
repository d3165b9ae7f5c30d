// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/about_dialog.h"
#include "ui/high_scores_dialog.h"
#include "ui/winner_dialog.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"
#include "widgets/jpeg_image.h"
#include "widgets/label.h"
#include "widgets/picture.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// What the High Scores dialog shows: per label its caption, left edge and width.
struct Scores {
    // Four entries in the order readHighScores asks for them: O's name, X's name, O's count, X's
    // count. The lists run in parallel, so index 0 or 1 is a name and 2 or 3 the count of the same
    // side.
    QStringList captions;
    QList<int> lefts;
    QList<int> widths;
    // Lets a whole reading be compared at once, so a label that only moved or changed width counts
    // as a difference too.
    bool operator==(const Scores&) const = default;
};

// Opens High Scores from the menu, reads it and closes it with its OK button.
Scores readHighScores(Session& run)
{
    Scores seen;
    // The handler runs while the dialog is open, inside run.menu below, so seen is filled by the
    // time that call returns.
    run.modals.onDialog = [&](QDialog* dialog) {
        for (const char* name : {"bestNameO", "bestNameX", "bestCountO", "bestCountX"}) {
            auto* label = dialog->findChild<Label*>(QLatin1String(name));
            seen.captions << label->caption();
            seen.lefts << label->x();
            seen.widths << label->width();
        }
        ModalCatcher::click(dialog->findChild<QPushButton*>("okButton"));
    };
    run.menu("highScoresAction");
    // The handler holds a reference to the local seen, so it must not outlive this function: the
    // next dialog would write through it.
    run.modals.onDialog = nullptr;
    return seen;
}

// Needs a board open for play and marks within winningGame's 5..45. O winning with 23 marks takes
// 45 moves (23 + 22), X winning with 9 takes 18 (9 + 9). The victory message, and a Winner dialog
// if there is one, come up inside the last run.play, so handlers have to be set before this call.
void playWin(Session& run, Side winner, int marks)
{
    for (int cell : winningGame(winner, marks))
        run.play({cell});
}

// An empty array if the resource cannot be opened; the check of the first two bytes in
// winnerPictureIsTheStoredJpeg then fails.
QByteArray winnerJpeg()
{
    QFile file(":/winner.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden windows are among the top-level widgets as well, so this holds only once each dialog has
// been destroyed, not merely closed.
bool noDialogLeft()
{
    // Kept in a variable because cbegin and cend must come from the same list; two calls would
    // give iterators into two different ones.
    const auto windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](QWidget* w) { return qobject_cast<QDialog*>(w) != nullptr; });
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The retrying macro keeps the
    // event loop running, which gives a deferred deletion the chance to happen before the check
    // gives up.
    void cleanup() { QTRY_VERIFY(noDialogLeft()); }

    void highScoresBeforeAnyVictory()
    {
        Session run;
        QVERIFY(run.start());
        const Scores scores = readHighScores(run);
        QCOMPARE(scores.captions, (QStringList{"None1", "None2", "0", "0"}));
        // 151 is the left edge of a count of one digit; two digits start at 144, as countPlace
        // shows.
        QCOMPARE(scores.lefts[2], 151);
        QCOMPARE(scores.lefts[3], 151);
    }

    void highScoresAfterVictories()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // O's 23 marks are 18 from the drawn board's lower rows and then cells 1 to 5; X places 22
        // in between.
        playWin(run, Side::O, 23);
        const Scores afterFirst = readHighScores(run);
        // Only the winner's marks are kept: X had 22 on the board, yet still shows None2 and 0.
        QCOMPARE(afterFirst.captions, (QStringList{"Ann", "None2", "23", "0"}));
        // Each name centred on x = 100 by its own width, which the engine that
        // draws the face decides (a pixel apart on Linux and Windows).
        for (int side : {0, 1})
            QVERIFY2(std::abs(2 * afterFirst.lefts[side] + afterFirst.widths[side] - 200) <= 1,
                     qPrintable(afterFirst.captions[side]));
        // O's count now has two digits and starts 7 pixels further left, while X's single 0 stays
        // where it was.
        QCOMPARE(afterFirst.lefts[2], 144);
        QCOMPARE(afterFirst.lefts[3], 151);

        // Opening it again, New game and a draw change nothing it shows.
        QCOMPARE(readHighScores(run), afterFirst);
        // The dialog is read here with the names being asked for again, a state in which no game
        // runs.
        run.menu("newGameAction");
        QCOMPARE(readHighScores(run), afterFirst);
        // Confirms the names still in the entries, which opens the board for the drawn game.
        run.pressOK();
        for (int cell : drawnGame())
            run.play({cell});
        // Makes sure the game really ended in a draw; otherwise the comparison after it would
        // prove nothing about draws. Each side has 50 marks by then, more than Ann's 23.
        QCOMPARE(run.modals.messages.last(), "Remíza");
        QCOMPARE(readHighScores(run), afterFirst);
    }

    void countPlace_data()
    {
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("left");
        // 9 and 10 are the two sides of the step from one digit to two, where the left edge moves.
        QTest::newRow("9") << 9 << 151;
        QTest::newRow("10") << 10 << 144;
    }

    void countPlace()
    {
        QFETCH(int, marks);
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // X wins here, so the loser O, who starts, has as many marks as the winner. X's count is
        // the label at index 3.
        playWin(run, Side::X, marks);
        const Scores scores = readHighScores(run);
        QCOMPARE(scores.captions[3], QString::number(marks));
        QTEST(scores.lefts[3], "left");
    }

    void namesCentredOnTheirLine_data()
    {
        QTest::addColumn<QString>("name");
        // The entry with tags would lose them, and change its width, if a label took its caption
        // for rich text.
        for (const char* name : {"Ann", "Karel", "<b>x</b>", ""})
            QTest::newRow(name) << QString::fromUtf8(name);
        // Names of every width modulo 4, so that both ways of rounding a half are seen.
        const QFontMetrics metrics(designFont(13, true));
        // For each remainder the shortest beginning of this text with a fitting width becomes a
        // row; if there is none, that remainder gets no row. Remainders 1 and 3 are the
        // interesting ones: width 25 has its half pixel rounded down (12.5 to 12), width 27 has it
        // rounded up (13.5 to 14). Even widths have no half.
        const QString text = QStringLiteral("Jiřina Nováková z Liberce");
        for (int remainder = 0; remainder < 4; ++remainder)
            for (qsizetype length = 1; length <= text.size(); ++length)
                if (metrics.size(Qt::TextSingleLine, text.left(length)).width() % 4 == remainder) {
                    // The format is printf style, so the doubled percent sign gives a single one
                    // in the row's name.
                    QTest::addRow("width %% 4 == %d", remainder) << text.left(length);
                    break;
                }
    }

    void namesCentredOnTheirLine()
    {
        QFETCH(QString, name);
        Session run;
        QVERIFY(run.start());
        run.enterNames(name, "Bob");
        // Five is the shortest victory: O takes cells 1 to 5 and X four cells further down, nine
        // moves in all.
        playWin(run, Side::O, 5);
        const Scores scores = readHighScores(run);
        QCOMPARE(scores.captions[0], name); // markup stays text
        // Measured with the same font and flag as the rows were chosen with, so the remainders
        // aimed for there are the ones tested here.
        const int width = QFontMetrics(designFont(13, true)).size(Qt::TextSingleLine, name).width();
        // A half pixel goes to the even neighbour: 25 -> 88, 26 -> 87, 27 -> 86.
        const int half = width / 2 + (width % 2 == 1 && (width / 2) % 2 == 1 ? 1 : 0);
        QCOMPARE(scores.lefts[0], 100 - half);
    }

    // A best name too long for its place between the colon and the count covers
    // neither: the dialog grows as far as the screen allows, and only a name wider
    // than that is cut short. A name that fits stays centred on x = 100.
    void longNamesCoverNothing_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        // The widest run of "n" clear of the colon (left 57) and the count (144)
        // when centred on x = 100.
        const QFontMetrics metrics(designFont(13, true));
        // Longer runs are tried before they are taken, so the loop ends with the longest one not
        // over 84 pixels. Centred on 100, a width of 84 covers 58 to 141, which leaves pixels 142
        // and 143 free before the count at 144.
        QString fitting = QStringLiteral("n");
        while (metrics.size(Qt::TextSingleLine, fitting + u'n').width() <= 84)
            fitting += u'n';
        // Each side has a row of its own in the dialog, so the long name is tried in both.
        for (const char* side : {"O", "X"}) {
            QTest::addRow("%s, short", side) << side << QStringLiteral("Ann") << true;
            QTest::addRow("%s, exactly fitting", side) << side << fitting << true;
            QTest::addRow("%s, an ordinary full name", side)
                << side << QStringLiteral("Kristýna Dvořáková") << false;
            QTest::addRow("%s, 60 characters", side) << side << QString(60, u'x') << false;
            QTest::addRow("%s, wider than the screen", side) << side << QString(400, u'W') << false;
        }
    }

    void longNamesCoverNothing()
    {
        QFETCH(QString, side);
        QFETCH(QString, name);
        QFETCH(bool, fits);
        Session run;
        QVERIFY(run.start());
        const bool o = side == "O";
        // The other side gets a short name, so whatever the dialog does is due to the one name
        // under test.
        run.enterNames(o ? name : QStringLiteral("Ann"), o ? QStringLiteral("Bob") : name);
        // Twelve marks give a count of two digits, whose left edge of 144 is the one the fitting
        // name was measured against.
        playWin(run, o ? Side::O : Side::X, 12);
        // The handler only records. A failing QCOMPARE or QVERIFY inside it would return from the
        // handler alone and let the test go on, so the checks wait until the menu call is back.
        // Overlaps are gathered by label name, such as colonO, to show in a failure which one it
        // was.
        QStringList covered;
        QRect nameAt, colonAt, countAt, okAt, dialogAt, screenAt;
        QString caption, told;
        run.modals.onDialog = [&](QDialog* dialog) {
            auto at = [&](const QString& label) {
                return dialog->findChild<Label*>(label)->geometry();
            };
            // A name keeps a gap of 2 pixels to the colon and the count of its row.
            for (const QString row : {"O", "X"})
                for (const char* part : {"mark", "colon", "bestCount"})
                    if (at("bestName" + row).adjusted(-2, 0, 2, 0).intersects(at(part + row)))
                        covered << QString::fromLatin1(part) + row;
            nameAt = at("bestName" + side);
            colonAt = at("colon" + side);
            countAt = at("bestCount" + side);
            caption = dialog->findChild<Label*>("bestName" + side)->caption();
            auto* ok = dialog->findChild<QPushButton*>("okButton");
            told = ok->accessibleDescription();
            okAt = ok->geometry();
            dialogAt = dialog->geometry();
            // The available part of the screen leaves out room taken by a task bar or the like, so
            // the dialog may not grow under it.
            screenAt = dialog->screen()->availableGeometry();
        };
        run.menu("highScoresAction");
        QCOMPARE(covered, QStringList());
        QVERIFY2(screenAt.contains(dialogAt), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(dialogAt.x()).arg(dialogAt.y())
                                                            .arg(dialogAt.width()).arg(dialogAt.height())));
        // Centres are whole pixels and sizes may be odd or even, hence the small tolerance.
        QVERIFY((dialogAt.center() - screenAt.center()).manhattanLength() <= 2);
        QVERIFY(told.contains(name)); // whole, also where the dialog cuts it short
        // OK in the middle of the dialog, grown or not (the design's 56 + 81 of 192).
        QVERIFY2(qAbs(2 * okAt.center().x() + 1 - dialogAt.width()) <= 2,
                 qPrintable(QStringLiteral("OK at %1 of %2").arg(okAt.x()).arg(dialogAt.width())));
        if (fits) {
            QCOMPARE(caption, name);
            QCOMPARE(nameAt.x(), leftToCentre(100, nameAt.width()));
            // A name that fits must not widen the dialog at all, not even the longest one that
            // does.
            QCOMPARE(dialogAt.width(), 192);
        } else {
            QVERIFY(dialogAt.width() > 192);
            // QRect::right() is the last pixel inside, so 1 leads to the first pixel after the
            // colon and 2 more are the gap: a colon ending at pixel 60 puts the name at 63.
            QCOMPARE(nameAt.x(), colonAt.right() + 1 + 2);
            // The count follows the name at the same gap, so a grown dialog has no slack in the
            // row.
            QCOMPARE(countAt.x(), nameAt.right() + 1 + 2);
        }
    }

    // About, High Scores and Winner open in the middle of the screen, wherever
    // the main window is.
    void dialogsCentredOnTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("About") << "About ...";
        QTest::newRow("High Scores") << "High Scores";
        QTest::newRow("Winner") << "Winner";
    }

    void dialogsCentredOnTheScreen()
    {
        QFETCH(QString, dialog);
        Session run;
        QVERIFY(run.start());
        // In the corner, the window's middle is far from the screen's, so a dialog centred on the
        // window would be noticed.
        run.window.move(0, 0);
        // A window system may carry out the move later, so the position is polled before any
        // dialog opens.
        QTRY_COMPARE(run.window.frameGeometry().topLeft(), QPoint(0, 0));
        // Starts far outside the tolerance, so the test also fails if no dialog ever opens.
        QPoint offCentre(1000, 1000);
        run.modals.onDialog = [&](QDialog* open) {
            offCentre = open->frameGeometry().center() - open->screen()->geometry().center();
        };
        if (dialog == "Winner") {
            // No menu command opens Winner: it takes a victory by one of the special names.
            run.enterNames("Zud", "Bob");
            playWin(run, Side::O, 5);
        } else {
            run.menu(dialog == "About ..." ? "aboutAction" : "highScoresAction");
        }
        // Exactly one dialog, known by its title; a second one would fail here even if both were
        // centred.
        QCOMPARE(run.modals.dialogs, QStringList{dialog});
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void highScoresWindow()
    {
        // Built straight from two pairs of marks and name, without a session or a game.
        HighScoresDialog dialog(nullptr, {0, "None1"}, {0, "None2"});
        QCOMPARE(dialog.windowTitle(), "High Scores");
        QCOMPARE(dialog.size(), QSize(192, 123));
        QVERIFY(!(dialog.windowFlags()
                  & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // grab() paints the dialog into a pixmap without showing it; the pixel lies near the left
        // edge, above OK's top at 96.
        QCOMPARE(dialog.grab().toImage().pixelColor(2, 90), QColor(Qt::white));
        QCOMPARE(dialog.findChild<QWidget*>("okButton")->geometry(), QRect(56, 96, 81, 25));
        QCOMPARE(dialog.findChild<Label*>("heading")->caption(), "Počet znaků do výtězství:");
    }

    void winnerGreetsSpecialNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("Zud") << "Zud"
                             << "Zud - dítě štěstiny ..";
        QTest::newRow("ZoRIMBak") << "ZoRIMBak"
                                  << "ZoRIMBak - dítě štěstiny ..";
    }

    void winnerGreetsSpecialNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, greeting);
        Session run;
        QVERIFY(run.start());
        // What each Winner dialog showed, checked once it has closed.
        QList<QStringList> seen;
        run.modals.onDialog = [&](QDialog* dialog) {
            auto* picture = dialog->findChild<Picture*>("picture");
            const QPoint offCentre =
                dialog->frameGeometry().center() - dialog->screen()->geometry().center();
            // Everything is turned into text so that one comparison covers it all. A missing
            // picture is recorded as such instead of being dereferenced.
            seen << QStringList{
                QString::number(qobject_cast<WinnerDialog*>(dialog) != nullptr),
                run.modals.messages.last(), // the message came first
                dialog->windowTitle(),
                QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height()),
                QString::number(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint)),
                QString::number(
                    bool(dialog->windowFlags()
                         & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))),
                QString::number(offCentre.manhattanLength() <= 2),
                picture ? QStringLiteral("%1,%2 %3x%4")
                              .arg(picture->x())
                              .arg(picture->y())
                              .arg(picture->width())
                              .arg(picture->height())
                        : QStringLiteral("no picture"),
                picture ? QStringLiteral("image %1x%2")
                              .arg(picture->image().width())
                              .arg(picture->image().height())
                        : QString(),
            };
            // Twice with the mouse, once by a screen reader's press action.
            for (int click = 0; picture && click < 2; ++click)
                ModalCatcher::click(picture);
            // Goes through the accessibility interface, not the mouse, and has to give the same
            // greeting: with the two clicks that makes three.
            if (picture)
                QAccessible::queryAccessibleInterface(picture)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
        };
        // The second game shows that the dialog comes up afresh, with the same facts and messages,
        // and not just once per session.
        for (int game = 0; game < 2; ++game) {
            run.menu("newGameAction");
            run.enterNames(name, "Bob");
            playWin(run, Side::O, 5);
            QVERIFY(run.boardOpen(false));
        }
        // The picture's widget fills the whole dialog at 369x313, a little smaller than its image
        // of 370x316.
        const QStringList expected{"1", "Výtězem je: " + name, "Winner",       "369x313", "1", "0",
                                   "1", "0,0 369x313",         "image 370x316"};
        QCOMPARE(seen, (QList<QStringList>{expected, expected}));
        const QStringList oneGame{"Výtězem je: " + name, greeting, greeting, greeting};
        // The first two messages were shown before the first victory. After them come four per
        // game, the result and three greetings, with nothing in between.
        QCOMPARE(run.modals.messages.mid(2), oneGame + oneGame); // and no "Remíza"
    }

    void noWinnerDialogForOtherNames()
    {
        Session run;
        QVERIFY(run.start());
        // The match is exact: a small first letter or a trailing blank is enough to miss it.
        for (const QString& name : {QString("zud"), QString("Zud ")}) {
            run.menu("newGameAction");
            // The loser bears a special name in both games, which shows that only the winner's
            // name counts.
            run.enterNames(name, "Zud");
            playWin(run, Side::O, 5);
        }
        QCOMPARE(run.modals.dialogs, QStringList{});
        QCOMPARE(run.modals.messages.mid(2), (QStringList{"Výtězem je: zud", "Výtězem je: Zud "}));
    }

    void winnerPictureIsTheStoredJpeg()
    {
        const QByteArray data = winnerJpeg();
        // The two bytes that start a JPEG stream.
        QVERIFY(data.startsWith("\xFF\xD8"));
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        // The error manager has to be in place before the decompressor is created, since libjpeg
        // reports through it from then on. Its standard handler ends the process on a fatal error.
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        // libjpeg reads from this memory directly, so data must live until the object is
        // destroyed.
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), data.size());
        QCOMPARE(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
        QCOMPARE(int(info.image_width), 370);
        QCOMPARE(int(info.image_height), 316);
        QCOMPARE(info.num_components, 3);
        QCOMPARE(info.jpeg_color_space, JCS_YCbCr);
        // Brightness is sampled twice as densely as the two colour components in both directions,
        // which the loop below expects at 1 by 1.
        QCOMPARE(info.comp_info[0].h_samp_factor, 2);
        QCOMPARE(info.comp_info[0].v_samp_factor, 2);
        for (int c = 1; c < 3; ++c)
            QVERIFY(info.comp_info[c].h_samp_factor == 1 && info.comp_info[c].v_samp_factor == 1);
        QVERIFY(info.saw_JFIF_marker);
        QCOMPARE(int(info.JFIF_major_version), 1);
        QCOMPARE(int(info.JFIF_minor_version), 1);
        QCOMPARE(int(info.density_unit), 1); // dots per inch
        QCOMPARE(int(info.X_density), 72);
        QCOMPARE(int(info.Y_density), 72);
        QVERIFY(!info.progressive_mode);
        QCOMPARE(info.data_precision, 8);
        // Only the header was read and no decompression started, so the object can be destroyed
        // without finishing one.
        jpeg_destroy_decompress(&info);

        // The program's own decoder must arrive at the size that the header gives.
        QCOMPARE(decodeJpeg(data).size(), QSize(370, 316));
    }

    void brokenPicturesDecodeToNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray jpeg = winnerJpeg();
        // The beginning is whole, so this fails only when the image data runs out.
        QTest::newRow("truncated") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("header only") << jpeg.left(300);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("GIF89a not a picture at all");
        QByteArray scrambled = jpeg;
        // The first 200 bytes stay, so the data still begins like a JPEG. After them bytes 200,
        // 297, 394 and so on are changed; an XOR with a value other than zero alters each byte it
        // touches.
        for (qsizetype i = 200; i < scrambled.size(); i += 97)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        QTest::newRow("scrambled") << scrambled;
    }

    void brokenPicturesDecodeToNothing()
    {
        QFETCH(QByteArray, data);
        // Damage must give a null image, not one that is filled in part.
        QVERIFY(decodeJpeg(data).isNull());
    }

    // What a screen reader is told on OK, which has the focus as the dialog opens:
    // what it would not read of the dialog by itself.
    void okTellsWhatTheDialogShows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("marks"); // of O's victory first, or none
        QTest::addColumn<QString>("told");
        QTest::newRow("High Scores, no victory yet")
            << "highScoresAction" << 0 << "O None1 0. X None2 0";
        QTest::newRow("High Scores after a victory")
            << "highScoresAction" << 23 << "O Ann 23. X None2 0";
        QTest::newRow("About") << "aboutAction" << 0 << "Znak Zud Software CZ. Hodně štěstí!";
    }

    void okTellsWhatTheDialogShows()
    {
        QFETCH(QString, command);
        QFETCH(int, marks);
        QFETCH(QString, told);
        Session run;
        QVERIFY(run.start());
        // With 0 marks no names are confirmed and no game is played, so the dialog opens over the
        // starting state.
        if (marks > 0) {
            run.enterNames("Ann", "Bob");
            playWin(run, Side::O, marks);
        }
        QString focus, description;
        run.modals.onDialog = [&](QDialog* dialog) {
            focus = QApplication::focusWidget()->objectName();
            // Asked of the accessibility interface, where a screen reader gets it, rather than of
            // the widget's property.
            description = QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                              ->text(QAccessible::Description);
            ModalCatcher::click(dialog->findChild<QPushButton*>("okButton"));
        };
        run.menu(command.toLatin1());
        QCOMPARE(focus, "okButton");
        QCOMPARE(description, told);
    }

    // The Winner picture holds the focus: Space and Enter show the greeting as a
    // click does, and the focus shows only once a key is used.
    void winnerPictureByKeyboard()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Zud", "Bob");
        QStringList seen;
        // Set before playWin, because the dialog opens and closes within the winning move.
        run.modals.onDialog = [&](QDialog* dialog) {
            auto* picture = dialog->findChild<Picture*>("picture");
            seen << QStringLiteral("focus %1").arg(dialog->focusWidget() == picture)
                 << QStringLiteral("shown %1").arg(picture->showsFocusRectangle());
            // (The dialog's focus widget, where the keys go: the offscreen platform
            // may not make the dialog active again after each greeting.)
            for (Qt::Key key :
                 {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab})
                QTest::keyClick(dialog->focusWidget(), key);
            // Read again after all five keys: Escape must not have closed the dialog, nor Tab
            // moved the focus away.
            seen << QStringLiteral("focus %1").arg(dialog->focusWidget() == picture)
                 << QStringLiteral("shown %1").arg(picture->showsFocusRectangle())
                 << QStringLiteral("open %1").arg(dialog->isVisible());
        };
        playWin(run, Side::O, 5);
        QCOMPARE(seen, (QStringList{"focus 1", "shown 0", "focus 1", "shown 1", "open 1"}));
        const QString greeting = "Zud - dítě štěstiny ..";
        // Skips the two messages before the victory and the victory message itself. Three
        // greetings for five keys means that Escape and Tab showed none.
        QCOMPARE(run.modals.messages.mid(3), (QStringList{greeting, greeting, greeting}));
    }

    void aboutDialog()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // O, X and O have moved, so it is X's turn when the dialog opens.
        run.play({1, 2, 3});
        const QStringList board = run.board();

        QList<QStringList> seen;
        run.modals.onDialog = [&](QDialog* dialog) {
            QStringList facts{dialog->windowTitle(), QString::number(dialog->width()),
                              QString::number(dialog->height())};
            QStringList lines;
            // Each line as the dialog shows it: a label hidden or outside the
            // dialog is not read.
            for (auto* label : dialog->findChildren<Label*>())
                if (label->isVisible() && dialog->rect().contains(label->geometry()))
                    lines << label->objectName() + " " + label->caption();
            // Sorted by object name, so the expected text does not depend on the order in which
            // the dialog creates its labels.
            lines.sort();
            facts << lines.join(u'|');
            for (const char* name : {"version", "emblem", "okButton"}) {
                const QRect r = dialog->findChild<QWidget*>(name)->geometry();
                facts << QStringLiteral("%1 at %2,%3").arg(name).arg(r.x()).arg(r.y())
                      << QStringLiteral("%1 sized %2x%3").arg(name).arg(r.width()).arg(r.height());
            }
            facts << "focus " + QApplication::focusWidget()->objectName();
            const QPoint offCentre =
                dialog->frameGeometry().center() - dialog->screen()->geometry().center();
            facts << QStringLiteral("centred %1").arg(offCentre.manhattanLength() <= 2);
            // Escape has to leave the dialog open, which the next fact records; the click on OK at
            // the end is what closes it.
            QTest::keyClick(dialog, Qt::Key_Escape);
            facts << QStringLiteral("open after Esc %1").arg(dialog->isVisible());
            seen << facts;
            ModalCatcher::click(dialog->findChild<QPushButton*>("okButton"));
        };
        // Opened twice, to show that the second opening gives the same facts as the first.
        run.menu("aboutAction");
        run.menu("aboutAction");
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], seen[1]);
        // Each text must equal a whole entry of the list; 192 and 197 are the width and height.
        // Facts missing here, such as the size of the version label, are only compared between the
        // two openings.
        for (const char* fact :
             {"About ...", "192", "197",
              "maker Zud Software CZ|productLine Piškvorky pro dva hráče|productLineEnd u jedné "
              "obrazovky|version Trebuzna version 1.3|wish Hodně štěstí!",
              "version at 45,72", "emblem at 78,96", "emblem sized 33x33", "okButton at 56,160",
              "okButton sized 75x25", "focus okButton", "open after Esc 1"})
            QVERIFY2(seen[0].contains(QString::fromUtf8(fact)), fact);
        QCOMPARE(run.board(), board);
        run.play({4});
        // The turn has survived as well as the board: the fourth move is X's.
        QCOMPARE(run.cell(4)->caption(), "X");
    }
};

// The test class with Q_OBJECT is defined in a source file, so the moc output included below has
// to come after it.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
