// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "accessibility/accessible_factory.h"
#include "accessibility/accessible_line_edit.h"
#include "accessibility/line_edit.h"
#include "desktop/centring.h"
#include "desktop/modal.h"
#include "game/player_names.h"
#include "ui/about_dialog.h"
#include "ui/board_view.h"
#include "ui/high_scores_dialog.h"
#include "ui/mark.h"
#include "ui/spoken.h"
#include "ui/winner_dialog.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"
#include "widgets/keyboard_menu.h"
#include "widgets/label.h"
#include "widgets/message_box.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringBuilder>
#include <QVBoxLayout>

#include <limits>

namespace {

// Workaround: Qt 6.4 reports a plain top-level widget to screen readers as a client area,
//   not a window.
// Drop when Qt reports a top-level widget as a window. Guarded by: screen_reader_game,
//   orca_game.
// Screen readers see the main window as a window; Qt would report a plain
// top-level widget as a client area. The name entries are read whole.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* entry = qobject_cast<QLineEdit*>(object))
        return new AccessibleLineEdit(entry);
    return nullptr;
}

constexpr QSize clientSize(353, 185);
constexpr QPoint boardOrigin(8, 8);
constexpr int playerLineCentre = 260;

// UTF-8 for the game, which keeps names as std::string; a lone surrogate (which
// UTF-8 cannot hold) becomes the replacement character.
std::string toUtf8(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toStdString();
}

// A player line: the side's mark, "=", a greeting for a special name, the name
// as typed.
QString playerLine(Side side, const QString& name)
{
    return markText(side) + u'=' + QString::fromUtf8(greetingFor(toUtf8(name))) + name;
}

// A name entry without a length limit (Qt's own default is 32,767 characters).
QLineEdit* addNameEntry(const char* name, QRect geometry, const QString& accessibleName,
                        QWidget* parent)
{
    auto* entry = new LineEdit(parent);
    entry->setObjectName(QLatin1String(name));
    entry->setGeometry(geometry);
    entry->setMaxLength(std::numeric_limits<int>::max());
    entry->setAccessibleName(accessibleName);
    return entry;
}

} // namespace

MainWindow::MainWindow()
{
    installAccessibleFactoryOnce<accessibleFor>();
    setWindowTitle(QStringLiteral("Zud Software CZ  Trebuzna ver. 1.3"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(designFont(11));
    // One colour, the button face, for the window, the cells and the name panel,
    // whatever the style's window colour.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menu = new QMenuBar(this);
    createMenu(menu);
    layout->setMenuBar(menu);
    client = new QWidget(this);
    client->setFixedSize(clientSize);
    layout->addWidget(client);

    // Created in this order, so that later controls lie on top of earlier ones.
    const QColor windowText = palette().windowText().color();
    const QColor red = markColour(Side::O), blue = markColour(Side::X);
    auto label = [&](const char* name, QPoint place, const QString& caption, int height, bool bold,
                     const QColor& colour) {
        return new Label(client, name, place, caption, designFont(height, bold), colour,
                         Label::Initially::Hidden);
    };
    playerLines = {label("playerLineO", {223, 8}, QStringLiteral("O Hráč 1"), 13, true, red),
                   label("playerLineX", {224, 32}, QStringLiteral("X Hráč 2"), 13, true, blue)};
    turnCaption =
        label("turnCaption", {216, 64}, QStringLiteral("Na řadě je:"), 11, true, windowText);
    turnMark = label("turnMark", {298, 64}, QStringLiteral("O"), 13, true, red);
    countsCaption =
        label("countsCaption", {192, 112}, QStringLiteral("Počet znaků:"), 11, false, windowText);
    countCaptions = {label("countCaptionO", {256, 128}, QStringLiteral("O ="), 13, true, red),
                     label("countCaptionX", {258, 144}, QStringLiteral("X ="), 13, true, blue)};
    counts = {label("countO", {288, 128}, QStringLiteral("0"), 13, true, windowText),
              label("countX", {288, 144}, QStringLiteral("0"), 13, true, windowText)};
    playerLines[indexOf(Side::X)]
        ->show(); // under the name-entry panel until the names are confirmed
    turnMark->setAccessibleDescription(QStringLiteral("Na řadě je"));
    counts[indexOf(Side::O)]->setAccessibleDescription(QStringLiteral("Počet znaků O"));
    counts[indexOf(Side::X)]->setAccessibleDescription(QStringLiteral("Počet znaků X"));

    board = new BoardView(client);
    board->move(boardOrigin);
    connect(board, &BoardView::cellClicked, this, [this](int n) { run.play(n); });
    describeSituation();

    namePanel = new FramedPanel(QStringLiteral("namePanel"), client, QAccessible::Grouping);
    namePanel->setAccessibleName(spokenCaption(QStringLiteral("Zadejte svá jména:")));
    namePanel->setGeometry(194, 30, 137, 105);
    new Label(namePanel, "namePrompt", {8, 8}, QStringLiteral("Zadejte svá jména:"), font(),
              windowText);
    new Label(namePanel, "nameMarkO", {40, 34}, QStringLiteral("O"), designFont(13, true), red);
    new Label(namePanel, "nameMarkX", {41, 58}, QStringLiteral("X"), designFont(13, true), blue);
    nameEntries = {
        addNameEntry("nameEntryO", {64, 32, 65, 21}, QStringLiteral("Jméno hráče O"), namePanel),
        addNameEntry("nameEntryX", {64, 56, 65, 21}, QStringLiteral("Jméno hráče X"), namePanel)};
    okButton = new QPushButton(QStringLiteral("OK"), namePanel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(48, 82, 41, 17);
    okButton->setAccessibleDescription(QStringLiteral("Potvrdit jména a začít hru"));
    okButton->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &MainWindow::confirmNames);

    adjustSize();
    centreOnScreen(*this);
}

void MainWindow::createMenu(QMenuBar* menu)
{
    menu->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menu->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("fileMenu"));
    auto command = [this](QWidget* place, const char* name, const QString& caption, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        place->addAction(action);
    };
    command(file, "newGameAction", QStringLiteral("&Nová hra"), &MainWindow::newGame);
    command(file, "closeAction", QStringLiteral("&Zavřít"), &MainWindow::closeProgram);
    command(menu, "highScoresAction", QStringLiteral("&High Scores"), &MainWindow::showHighScores);
    command(menu, "aboutAction", QStringLiteral("About ..."), &MainWindow::showAbout);

    new MenuBarKeyboard(*menu, *file);
}

bool MainWindow::event(QEvent* event)
{
    // The start-up notices are modal, so they run after the activation has been handled.
    if (event->type() == QEvent::WindowActivate && !activated) {
        activated = true;
        QMetaObject::invokeMethod(this, &MainWindow::startRun, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // OK remembers how it was pressed, and takes Enter as well as Space, as a
    // focused button does on every desktop.
    if (watched == okButton && event->type() == QEvent::MouseButtonPress)
        okByKeyboard = false;
    if (watched == okButton && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            okByKeyboard = true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okButton->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    centreOnScreen(*this); // again, now that the frame may be known
    // Without a window manager nothing would give the new window the focus.
    activateWindow();
}

void MainWindow::startRun()
{
    run.start();
    showMessage(this, QStringLiteral("Právě jste spustily produkt Zud Software CZ"));
    showMessage(this, QStringLiteral("Zneužití tohoto programu je trestné!"));
}

void MainWindow::confirmNames()
{
    if (!takesInput(*this) || namePanel->isHidden())
        return;
    const QString nameO = nameEntries[indexOf(Side::O)]->text();
    const QString nameX = nameEntries[indexOf(Side::X)]->text();
    namePanel->hide();
    for (Side side : {Side::O, Side::X}) {
        Label* line = playerLines[indexOf(side)];
        line->setCaption(playerLine(side, side == Side::O ? nameO : nameX));
        line->show();
        line->setLeft(leftToCentre(playerLineCentre, line->width()));
    }
    for (Label* label : {turnCaption, turnMark, counts[0], counts[1], countsCaption,
                         countCaptions[0], countCaptions[1]})
        label->show();
    run.confirmNames(toUtf8(nameO), toUtf8(nameX));
    describeSituation(); // with the names
    board->enter(okByKeyboard);
}

void MainWindow::newGame()
{
    if (!takesInput(*this))
        return;
    turnCaption->hide();
    turnMark->hide();
    playerLines[indexOf(Side::O)]->setCaption(QStringLiteral("O Hráč 1"));
    playerLines[indexOf(Side::X)]->setCaption(QStringLiteral("X Hráč 2"));
    for (Label* label : {playerLines[0], playerLines[1], counts[0], counts[1], countsCaption,
                         countCaptions[0], countCaptions[1]})
        label->hide();
    namePanel->show();
    run.newGame();
    board->leave();
    // As Tab would leave it, whatever had the focus before: typing replaces the name.
    QLineEdit* entry = nameEntries[indexOf(Side::O)];
    entry->setFocus(Qt::TabFocusReason);
    entry->selectAll();
}

void MainWindow::showHighScores()
{
    if (!takesInput(*this))
        return;
    HighScoresDialog dialog(this, run.best(Side::O), run.best(Side::X));
    execModal(dialog);
}

void MainWindow::showAbout()
{
    if (!takesInput(*this))
        return;
    AboutDialog dialog(this);
    execModal(dialog);
}

void MainWindow::closeProgram()
{
    if (takesInput(*this))
        close();
}

void MainWindow::describeSituation()
{
    const Side side = run.sideToMove();
    const QString turn = spokenCaption(turnCaption->caption()) % u' ' % turnMark->caption() % u' '
                         % QString::fromStdString(run.name(side));
    board->describeSituation(spokenSentences(
        {result.isEmpty() ? turn.trimmed() : result,
         spokenCaption(countsCaption->caption() % u' ' % countCaptions[0]->caption() % u' '
                       % counts[0]->caption() % u' ' % countCaptions[1]->caption() % u' '
                       % counts[1]->caption())}));
}

void MainWindow::markPlaced(int cell, Side side)
{
    board->placeMark(cell, side);
}

void MainWindow::moveRefused(int)
{
    board->refuse(result.isEmpty() ? spokenOccupied() : spokenGameOver(result));
}

void MainWindow::boardEmptied()
{
    board->empty();
    result.clear();
    describeSituation();
}

void MainWindow::turnChanged(Side side)
{
    turnMark->setCaption(markText(side));
    turnMark->setColour(markColour(side));
    describeSituation();
}

void MainWindow::countChanged(Side side, int count)
{
    counts[indexOf(side)]->setCaption(QString::number(count));
    describeSituation();
}

void MainWindow::boardOpened(bool open)
{
    board->setOpen(open);
}

void MainWindow::victory(Side, const std::string& name)
{
    const QString prefix = QStringLiteral("Výtězem je: ");
    const QString winner = QString::fromStdString(name);
    // The name as typed, colons and all: only the message's own colon goes.
    announceResult(prefix + winner, QString(spokenCaption(prefix) % u' ' % winner).trimmed());
}

void MainWindow::draw()
{
    announceResult(QStringLiteral("Remíza"), QStringLiteral("Remíza"));
}

void MainWindow::announceResult(const QString& message, const QString& heard)
{
    result = heard;
    describeSituation();
    showMessage(this, message);
    board->returnToLastPlayed();
}

void MainWindow::winnerPictureWanted()
{
    WinnerDialog dialog(this, run.winnerIsMaker());
    execModal(dialog);
}
