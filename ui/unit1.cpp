/*
 * Builds the main window and connects its controls to the rules. The window alternates between two
 * states: name entry over a disabled board, which Button1Click() ends and Novhra1Click() brings
 * back, and play, in which a click on a cell goes to rules.PlayCell(). Names, counts and best
 * results are kept in gameState, which the handlers here share with the TForm3 and TForm4 dialogs.
 * The first activation queues FormActivate(), which gives that state its starting values.
 */
#include "unit1.h"

#include "design.h"
#include "framedpanel.h"
#include "label.h"
#include "messagebox.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "windows.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

GameState gameState;
QPointer<TForm1> Form1;

namespace {

constexpr QSize clientSize(353, 185);
// One less than cellSize, so that neighbours share an edge line: cell 1 covers x 8 to 24, and cell
// 2 starts at 24, over the last column of cell 1.
constexpr int cellPitch = 16;
constexpr int cellSize = 17;
constexpr int boardOrigin = 8;
constexpr int playerLineCentre = 260;

// A player line: the side's mark, "=", a greeting for a special name, the name.
QString playerLine(Side side, const QString& name)
{
    QString greeting;
    if (name == u"ZoRIMBak" || name == u"Zud")
        greeting = QStringLiteral("Super a nej ");
    if (name == u"bráška" || name == u"Bráška" || name == u"Hvoska" || name == u"hvoska")
        greeting = QStringLiteral("Ten nej nej ");
    return QString::fromLatin1(markOf(side)) + u'=' + greeting + name;
}

// UTF-8 for the rules, which keep names as std::string; a lone surrogate (which
// UTF-8 cannot hold) becomes the replacement character.
std::string toUtf8(QString text)
{
    // A high surrogate with a low one after it is one character and is stepped over whole. The
    // size check covers a high one at the very end, which is then replaced. In D83D D83D DE00 the
    // first unit is replaced and the pair after it kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toStdString();
}

// A name entry without a length limit (Qt's own default is 32,767 characters).
QLineEdit* addEdit(const QString& name, QRect geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

} // namespace

TForm1::TForm1()
{
    setWindowTitle(QStringLiteral("Zud Software CZ  Trebuzna ver. 1.3"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Set before the children are made: they inherit it, and font() below hands it to Label5.
    setFont(designFont(11));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Holds the window at the size of its content, the menu bar plus the fixed client area, so the
    // user cannot resize it.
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
        auto* label = new Label(client, name, place, caption, designFont(height, bold), colour);
        // An explicit hide() keeps the label hidden when the window is shown; without it the label
        // would appear along with its parent.
        label->hide();
        return label;
    };
    Label8 = label("Label8", {223, 8}, QStringLiteral("O Hráč 1"), 13, true, red);
    Label9 = label("Label9", {224, 32}, QStringLiteral("X Hráč 2"), 13, true, blue);
    Label10 = label("Label10", {216, 64}, QStringLiteral("Na řadě je:"), 11, true, windowText);
    Label11 = label("Label11", {298, 64}, QStringLiteral("O"), 13, true, red);
    Label1 = label("Label1", {192, 112}, QStringLiteral("Počet znaků:"), 11, false, windowText);
    Label2 = label("Label2", {256, 128}, QStringLiteral("O ="), 13, true, red);
    Label3 = label("Label3", {258, 144}, QStringLiteral("X ="), 13, true, blue);
    Label4 = label("Label4", {288, 128}, QStringLiteral("0"), 13, true, windowText);
    Label12 = label("Label12", {288, 144}, QStringLiteral("0"), 13, true, windowText);
    Label9->show(); // under the name-entry panel until the names are confirmed
    Label11->setAccessibleDescription(QStringLiteral("Na řadě je"));
    Label4->setAccessibleDescription(QStringLiteral("Počet znaků O"));
    Label12->setAccessibleDescription(QStringLiteral("Počet znaků X"));

    const QFont cellFont = designFont(11, true);
    for (int n = 1; n <= CellCount; ++n) {
        auto* panel = new FramedPanel(QStringLiteral("Panel%1").arg(n), client);
        // Cells count from 1 along the rows, hence n - 1 before dividing: cell 10 is row 0, column
        // 9, and cell 25 is row 2, column 4, placed at (72, 40).
        const int row = (n - 1) / 10, column = (n - 1) % 10;
        panel->setGeometry(boardOrigin + cellPitch * column, boardOrigin + cellPitch * row,
                           cellSize, cellSize);
        panel->setFont(cellFont);
        // A disabled widget gets no mouse events, so a cell cannot be clicked before the names are
        // confirmed.
        panel->setEnabled(false);
        connect(panel, &FramedPanel::clicked, this, [this, n] { rules.PlayCell(n); });
        cells[n - 1] = panel;
        describeCell(n);
    }

    Panel101 = new FramedPanel(QStringLiteral("Panel101"), client);
    Panel101->setGeometry(194, 30, 137, 105);
    new Label(Panel101, "Label5", {8, 8}, QStringLiteral("Zadejte svá jména:"), font(), windowText);
    new Label(Panel101, "Label6", {40, 34}, QStringLiteral("O"), designFont(13, true), red);
    new Label(Panel101, "Label7", {41, 58}, QStringLiteral("X"), designFont(13, true), blue);
    Edit1 = addEdit(QStringLiteral("Edit1"), {64, 32, 65, 21}, Panel101);
    Edit2 = addEdit(QStringLiteral("Edit2"), {64, 56, 65, 21}, Panel101);
    Edit1->setAccessibleName(QStringLiteral("Jméno hráče O"));
    Edit2->setAccessibleName(QStringLiteral("Jméno hráče X"));
    Button1 = new QPushButton(QStringLiteral("OK"), Panel101);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(48, 82, 41, 17);
    Button1->setAccessibleDescription(QStringLiteral("Potvrdit jména a začít hru"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::createMenu(QMenuBar* menu)
{
    menu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menu->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("Soubor1"));
    file->menuAction()->setObjectName(QStringLiteral("Soubor1"));
    // The place is a QWidget because a command goes either into the file menu or straight onto the
    // bar, where it is triggered without a submenu. The window owns the action in both cases.
    auto command = [this](QWidget* place, const char* name, const QString& caption,
                          void (TForm1::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        place->addAction(action);
    };
    command(file, "Novhra1", QStringLiteral("&Nová hra"), &TForm1::Novhra1Click);
    command(file, "Zavt1", QStringLiteral("&Zavřít"), &TForm1::Zavt1Click);
    command(menu, "Highscores1", QStringLiteral("&High Scores"), &TForm1::Highscores1Click);
    command(menu, "About1", QStringLiteral("About ..."), &TForm1::About1Click);
}

bool TForm1::event(QEvent* event)
{
    // The start-up notices are modal, so they run after the activation has been handled.
    if (event->type() == QEvent::WindowActivate && !activated) {
        // Activation comes again whenever the window regains focus, as after the notices
        // themselves. The flag is set before the call is queued, so this path runs FormActivate()
        // once and cannot wipe the best results later.
        activated = true;
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    centreOnScreen(*this);
    // Without a window manager nothing would give the new window the focus.
    activateWindow();
}

// Clears the best results too, which Novhra1Click() leaves alone. The state is complete before the
// first notice opens, since events go on being handled while it is up.
void TForm1::FormActivate()
{
    gameState.WinnerIsZud = 0;
    gameState.GameOver = false;
    gameState.MarksO = 0;
    gameState.MarksX = 0;
    gameState.BestO = 0;
    gameState.BestX = 0;
    gameState.BestNameX = "None2";
    gameState.BestNameO = "None1";
    gameState.XOnTurn = false;
    ::showMessage(QStringLiteral("Právě jste spustily produkt Zud Software CZ"));
    ::showMessage(QStringLiteral("Zneužití tohoto programu je trestné!"));
}

// Empty names are accepted and leave just the mark and "=" in the player line. The names are
// stored before EnableBoard() is called.
void TForm1::Button1Click()
{
    const QString nameX = Edit2->text(), nameO = Edit1->text();
    gameState.NameX = toUtf8(nameX);
    gameState.NameO = toUtf8(nameO);
    Panel101->hide();
    Label8->setCaption(playerLine(Side::O, nameO));
    Label9->setCaption(playerLine(Side::X, nameX));
    Label8->show();
    Label9->show();
    // Placed after the captions are set, because the left edge is worked out from the label's
    // width.
    Label8->setLeft(leftToCentre(playerLineCentre, Label8->width()));
    Label9->setLeft(leftToCentre(playerLineCentre, Label9->width()));
    for (Label* label : {Label10, Label11, Label4, Label12, Label1, Label2, Label3})
        label->show();
    rules.EnableBoard();
}

// Returns to name entry with O to move. The best results stay, and so do the texts in Edit1 and
// Edit2, which can be confirmed again as they are.
void TForm1::Novhra1Click()
{
    gameState.GameOver = false;
    gameState.WinnerIsZud = 0;
    gameState.XOnTurn = false;
    gameState.MarksO = 0;
    gameState.MarksX = 0;
    Label10->hide();
    setTurnIndicator(Side::O);
    Label11->hide();
    Label8->setCaption(QStringLiteral("O Hráč 1"));
    Label9->setCaption(QStringLiteral("X Hráč 2"));
    for (Label* label : {Label8, Label9, Label4, Label12, Label1, Label2, Label3})
        label->hide();
    Label4->setCaption(QStringLiteral("0"));
    Label12->setCaption(QStringLiteral("0"));
    // Goes through setCellText() so that each cell's accessible name returns to "prázdné" too. The
    // colour is not reset, as an empty caption draws nothing.
    for (int n = 1; n <= CellCount; ++n)
        setCellText(n, {});
    Panel101->show();
    rules.DisableBoard();
}

void TForm1::Zavt1Click()
{
    close();
}

void TForm1::Highscores1Click()
{
    TForm3::openModal(gameState);
}

void TForm1::About1Click()
{
    TForm2::openModal();
}

FramedPanel& TForm1::cell(int number) const
{
    return *cells.at(number - 1);
}

std::string TForm1::cellText(int n) const
{
    return cell(n).caption().toStdString();
}

void TForm1::setCellText(int n, const std::string& text)
{
    cell(n).setCaption(QString::fromStdString(text));
    // Must follow the new caption, which describeCell() reads back.
    describeCell(n);
}

void TForm1::describeCell(int n)
{
    const QString content = cell(n).caption();
    // Cell 25 holding X is announced as "Řádek 3, sloupec 5: X". The content is filled in last, so
    // a percent sign in it is not taken for a placeholder.
    cell(n).setAccessibleName(QStringLiteral("Řádek %1, sloupec %2: %3")
                                  .arg((n - 1) / 10 + 1)
                                  .arg((n - 1) % 10 + 1)
                                  .arg(content.isEmpty() ? QStringLiteral("prázdné") : content));
}

void TForm1::setCellColour(int n, Side side)
{
    cell(n).setCaptionColour(markColour(side));
}

void TForm1::setCellEnabled(int n, bool enabled)
{
    cell(n).setEnabled(enabled);
}

void TForm1::setTurnIndicator(Side side)
{
    Label11->setCaption(QString::fromLatin1(markOf(side)));
    Label11->setColour(markColour(side));
}

void TForm1::showCount(Side side, int count)
{
    (side == Side::O ? Label4 : Label12)->setCaption(QString::number(count));
}

std::string TForm1::nameEntry(Side side) const
{
    // Reads the entry field as it stands now, not the name stored by Button1Click(), but with the
    // same conversion, so the two are equal while the field is unchanged.
    return toUtf8((side == Side::O ? Edit1 : Edit2)->text());
}

void TForm1::showMessage(const std::string& text)
{
    ::showMessage(QString::fromStdString(text));
}

void TForm1::openWinnerDialog()
{
    TForm4::openModal(gameState);
}
