// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "widgets/framed_panel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QtTest>

namespace {

enum class Way { Mouse, AltLetter, ArrowsAlongTheBar, F10, Trigger };

// Opens a command on the menu bar (highScoresAction or aboutAction) the given way,
// from whatever has the focus in the main window.
void open(Session& run, const char* command, Way way)
{
    QWidget* focus = run.window.focusWidget();
    switch (way) {
    case Way::Mouse:
        run.menu(command);
        break;
    case Way::AltLetter: // High Scores only: About has no mnemonic
        QTest::keyClick(focus, Qt::Key_H, Qt::AltModifier);
        break;
    case Way::ArrowsAlongTheBar:
    case Way::F10: {
        // Soubor opened with Alt+S or F10, then along the bar: right to High
        // Scores, or left, round the end, to About.
        if (way == Way::F10)
            QTest::keyClick(focus, Qt::Key_F10);
        else
            QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        if (!QTest::qWaitFor([file] { return file->isVisible(); }))
            qFatal("Soubor did not open");
        const bool right = QByteArray(command) == "highScoresAction";
        QTest::keyClick(file, right ? Qt::Key_Right : Qt::Key_Left);
        if (!QTest::qWaitFor([file] { return !file->isVisible(); }))
            qFatal("Soubor did not close");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // on the menu bar
        break;
    }
    case Way::Trigger:
        run.window.findChild<QAction*>(command)->trigger();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

// A game begun, the window active and the cursor on the first cell.
bool gameBegun(Session& run)
{
    if (!run.start())
        return false;
    run.enterNames("Ann", "Bob");
    return QTest::qWaitForWindowActive(&run.window)
        && QTest::qWaitFor([&run] { return QApplication::focusWidget() == run.cell(1); });
}

// True when the cell shows the keyboard cursor: its dotted rectangle, two pixels
// inside its edges, drawn on the face.
bool drawsCursor(FramedPanel* cell)
{
    const QImage shot = cell->grab().toImage();
    const QRgb face = shot.pixel(cell->width() / 2, cell->height() / 2);
    for (int x = 2; x < cell->width() - 2; ++x)
        if (shot.pixel(x, 2) != face)
            return true;
    return false;
}

// The menu bar from the keyboard, and where the focus is after a dialog.
class TestMenus : public QObject {
    Q_OBJECT

private slots:
    // However a dialog was opened, once it closes the focus is back where it was
    // before the menu opened, in the main window, which is active again.
    void theFocusComesBackAfterADialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QList<int>>("moves"); // none: the names still asked for
        const std::pair<const char*, Way> ways[] = {
            {"mouse", Way::Mouse},
            {"Alt+letter", Way::AltLetter},
            {"arrows along the bar", Way::ArrowsAlongTheBar},
            {"F10 and the arrows", Way::F10},
            {"trigger", Way::Trigger}};
        const std::pair<const char*, QList<int>> states[] = {
            {"names asked for", {}},
            {"mid-game", {1, 11, 2}},
            {"after a victory", {1, 11, 2, 12, 3, 13, 4, 14, 5}}};
        for (const char* command : {"highScoresAction", "aboutAction"})
            for (const auto& [way, value] : ways)
                for (const auto& [state, moves] : states)
                    if (value != Way::AltLetter || QByteArray(command) == "highScoresAction")
                        QTest::addRow("%s, %s, %s", command, way, state)
                            << command << value << moves;
    }

    void theFocusComesBackAfterADialog()
    {
        QFETCH(QString, command);
        QFETCH(Way, way);
        QFETCH(QList<int>, moves);
        Session run;
        QVERIFY(run.start());
        if (!moves.isEmpty()) {
            run.enterNames("Ann", "Bob");
            for (int n : moves)
                run.play({n});
        }
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        // The name entry, or the cell last played: the cursor follows the clicks.
        QWidget* before = run.nameEntry(Side::O);
        if (!moves.isEmpty())
            before = run.cell(moves.last());
        QCOMPARE(run.window.focusWidget(), before);

        open(run, command.toLatin1(), way);
        QCOMPARE(run.modals.dialogs.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), &run.window);
        QCOMPARE(QApplication::focusWidget(), before);
        // The keys work again: an arrow moves the cursor, or a letter is typed.
        if (moves.isEmpty()) {
            QTest::keyClick(before, Qt::Key_A);
            QCOMPARE(run.nameEntry(Side::O)->text(), "a");
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run.cell(moves.last() + 10)));
        }
    }

    // F10 opens Soubor on its first command, as Alt+S does; one Escape closes it
    // and leaves the bar, with the focus back where it was.
    void f10OpensTheFirstMenu()
    {
        Session run;
        QVERIFY(gameBegun(run));
        QWidget* before = run.cell(1);
        // The cursor drawn, as in a keyboard game.
        QTest::keyClick(before, Qt::Key_Right);
        QTest::keyClick(run.cell(2), Qt::Key_Left);
        QVERIFY(drawsCursor(run.cell(1)));
        QTest::keyClick(before, Qt::Key_F10);
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(file->activeAction(), run.window.findChild<QAction*>("newGameAction"));
        QTest::keyClick(file, Qt::Key_Down);
        QCOMPARE(file->activeAction(), run.window.findChild<QAction*>("closeAction"));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), before);
        QVERIFY(drawsCursor(run.cell(1))); // the dotted rectangle again, where the focus is
        QTest::keyClick(before, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run.cell(2)));
    }

    // F10 with Soubor opened by the mouse leaves the bar, as when F10 opened it.
    void f10ClosesAMenuTheMouseOpened()
    {
        Session run;
        QVERIFY(gameBegun(run));
        auto* bar = run.window.findChild<QMenuBar*>("menuBar");
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_F10);
        QTRY_VERIFY(!file->isVisible());
        QCOMPARE(bar->activeAction(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run.cell(1)));
    }

    // Entered by F10, the bar is left by one Escape or by Alt alone, wherever
    // along the bar the arrows went; entered by Alt+S, Escape twice as Qt has it.
    // The next arrow then moves the cursor, and no menu is highlighted.
    void oneKeyLeavesTheBar_data()
    {
        using Keys = QList<QKeyCombination>;
        QTest::addColumn<Keys>("keys");
        const Keys f10{Qt::Key_F10}, altS{Qt::AltModifier | Qt::Key_S};
        const QKeyCombination right(Qt::Key_Right), left(Qt::Key_Left), alt(Qt::Key_Alt),
            escape(Qt::Key_Escape);
        QTest::newRow("F10 Escape") << f10 + Keys{escape};
        QTest::newRow("F10 Alt") << f10 + Keys{alt};
        QTest::newRow("F10 Right Alt") << f10 + Keys{right, alt};
        QTest::newRow("F10 Left Alt") << f10 + Keys{left, alt};
        QTest::newRow("F10 Right Escape") << f10 + Keys{right, escape};
        QTest::newRow("Alt+S Escape Escape") << altS + Keys{escape, escape};
    }

    void oneKeyLeavesTheBar()
    {
        QFETCH(QList<QKeyCombination>, keys);
        Session run;
        QVERIFY(gameBegun(run));
        QWidget* before = run.cell(1);
        for (QKeyCombination key : keys) {
            QWidget* target = QApplication::focusWidget();
            if (QWidget* popup = QApplication::activePopupWidget())
                target = popup;
            if (key.key() == Qt::Key_Alt) { // alone: pressed and released
                QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(target, Qt::Key_Alt);
            } else {
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
            }
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(QApplication::focusWidget(), before);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(run.window.findChild<QMenuBar*>("menuBar")->activeAction(), nullptr);
        QTest::keyClick(before, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run.cell(11)));
    }

    // Alt in a chord is not Alt alone: after F10, Alt+Right moves along the bar and
    // the bar stays entered, under a style that leaves Alt to the program (Fusion
    // closes the menu on the Alt press itself). Escape then gives the keyboard back,
    // though the menu, closing, took the window's activation with it.
    void altInAChordStaysInTheBar()
    {
        struct AltLeftToTheProgram : QProxyStyle {
            using QProxyStyle::QProxyStyle;
            int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returned) const override
            {
                return hint == SH_MenuBar_AltKeyNavigation
                           ? 0
                           : QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        const QString style = QApplication::style()->name();
        QApplication::setStyle(new AltLeftToTheProgram(style));
        const auto restore = qScopeGuard([&style] { QApplication::setStyle(style); });
        Session run;
        QVERIFY(gameBegun(run));
        auto* bar = run.window.findChild<QMenuBar*>("menuBar");
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        QAction* highScores = run.window.findChild<QAction*>("highScoresAction");
        QTest::keyClick(run.cell(1), Qt::Key_F10);
        QTRY_VERIFY(file->isVisible());
        QTest::keyPress(file, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(file, Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE(bar->activeAction(), highScores);
        QTest::keyRelease(bar, Qt::Key_Alt);
        QCoreApplication::processEvents();
        QCOMPARE(bar->activeAction(), highScores);
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run.cell(1)));
        QCOMPARE(bar->activeAction(), nullptr);
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
