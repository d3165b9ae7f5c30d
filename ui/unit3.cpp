/*
 * Shows the best counts and names held in the game state, in a modal dialog. The constructor
 * creates the labels with placeholder texts, and the first show event replaces them through
 * FormActivate, which also positions them. The dialog only reads the state, and does so once per
 * opening.
 */
#include "unit3.h"

#include "design.h"
#include "label.h"
#include "windows.h"

#include <QPushButton>

QPointer<TForm3> Form3;

namespace {

constexpr int nameCentre = 100;
constexpr int twoDigitLeft = 144;
constexpr int oneDigitShift = 7;

// Puts a count 7 pixels further right when it has one digit.
void placeCount(Label* label, std::int32_t count)
{
    // The one-digit case moves the label from where it stands, so it must run once per dialog; a
    // second run would shift it again. From the design position 144, a count of 5 ends at 151,
    // while 12 is set to 144.
    label->setLeft(count >= 10 ? twoDigitLeft : label->x() + oneDigitShift);
}

} // namespace

// Keeps a reference, not a copy, so the game state must outlive the dialog.
TForm3::TForm3(const GameState& state)
    : Form(QStringLiteral("High Scores"), {192, 123}, {}), state(state)
{
    setFont(designFont(13));
    setBackground(Qt::white);

    const QColor red = markColour(Side::O), blue = markColour(Side::X);
    const QColor windowText = palette().windowText().color();
    const QFont bold13 = designFont(13, true), bold16 = designFont(16, true);
    new Label(this, "Label1", {8, 8}, QStringLiteral("Počet znaků do výtězství:"),
              designFont(11, true), Qt::black);
    new Label(this, "Label2", {32, 40}, QStringLiteral("O"), bold13, red);
    new Label(this, "Label3", {33, 64}, QStringLiteral("X"), bold13, blue);
    new Label(this, "Label4", {48, 37}, QStringLiteral(":"), bold16, red);
    new Label(this, "Label5", {48, 61}, QStringLiteral(":"), bold16, blue);
    Label6 = new Label(this, "Label6", {75, 41}, QStringLiteral("Name1"), bold13, windowText);
    Label7 = new Label(this, "Label7", {75, 65}, QStringLiteral("Name2"), bold13, windowText);
    Label8 = new Label(this, "Label8", {144, 42}, QStringLiteral("0"), font(), windowText);
    Label9 = new Label(this, "Label9", {144, 65}, QStringLiteral(" 0"), font(), windowText);

    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(56, 96, 81, 25);
    connect(button, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::openModal(const GameState& state)
{
    TForm3 dialog(state);
    Form3 = &dialog;
    execModal(dialog);
}

void TForm3::showEvent(QShowEvent* event)
{
    // Filled once, before the first paint, so the design texts never flash.
    if (!filled) {
        // Set before the call, so later show events skip the filling and the counts are not
        // shifted twice.
        filled = true;
        FormActivate();
    }
    Form::showEvent(event);
}

void TForm3::FormActivate()
{
    Label6->setCaption(QString::fromStdString(state.BestNameO));
    Label7->setCaption(QString::fromStdString(state.BestNameX));
    Label8->setCaption(QString::number(state.BestO));
    Label9->setCaption(QString::number(state.BestX));
    placeCount(Label8, state.BestO);
    placeCount(Label9, state.BestX);
    // Centring comes after the captions are set, because it uses the width of the real name rather
    // than that of the placeholder.
    Label6->setLeft(leftToCentre(nameCentre, Label6->width()));
    Label7->setLeft(leftToCentre(nameCentre, Label7->width()));
}

void TForm3::Button1Click()
{
    close();
}
