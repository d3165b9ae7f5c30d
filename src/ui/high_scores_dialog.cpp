// SPDX-License-Identifier: MIT
#include "ui/high_scores_dialog.h"

#include "desktop/centring.h"
#include "desktop/placement.h"
#include "ui/mark.h"
#include "ui/spoken.h"
#include "widgets/contrast.h"
#include "widgets/design.h"
#include "widgets/label.h"

#include <QPushButton>
#include <QScreen>
#include <QStringBuilder>

#include <algorithm>

namespace {

constexpr int nameCentre = 100;
constexpr int twoDigitLeft = 144;
constexpr int oneDigitShift = 7;
constexpr int designWidth = 192;
constexpr int nameGap = 2; // between a name and the colon or the count
constexpr int screenMargin = 32; // left of the screen's width for the window's frame

// Puts a count 7 pixels further right when it has one digit.
void placeCount(Label* label, std::int32_t count)
{
    label->setLeft(count >= 10 ? twoDigitLeft : label->x() + oneDigitShift);
}

} // namespace

HighScoresDialog::HighScoresDialog(QWidget* owner, const Game::Best& bestO, const Game::Best& bestX)
    : DialogWindow(owner, QStringLiteral("High Scores"), {192, 123}, {})
{
    setFont(designFont(13));
    setBackground(Qt::white);

    const QColor red = markColour(Side::O), blue = markColour(Side::X);
    // The theme's text colour, where it reads on the dialog's fixed white.
    const QColor windowText = readableOn(palette().windowText().color(), Qt::white);
    const QFont bold13 = designFont(13, true), bold16 = designFont(16, true);
    new Label(this, "heading", {8, 8}, QStringLiteral("Počet znaků do výtězství:"),
              designFont(11, true), Qt::black);
    new Label(this, "markO", {32, 40}, QStringLiteral("O"), bold13, red);
    new Label(this, "markX", {33, 64}, QStringLiteral("X"), bold13, blue);
    const auto* colonO =
        new Label(this, "colonO", {48, 37}, QStringLiteral(":"), bold16, red);
    new Label(this, "colonX", {48, 61}, QStringLiteral(":"), bold16, blue);
    auto* nameO =
        new Label(this, "bestNameO", {75, 41}, QStringLiteral("Name1"), bold13, windowText);
    auto* nameX =
        new Label(this, "bestNameX", {75, 65}, QStringLiteral("Name2"), bold13, windowText);
    auto* countO =
        new Label(this, "bestCountO", {144, 42}, QStringLiteral("0"), font(), windowText);
    auto* countX =
        new Label(this, "bestCountX", {144, 65}, QStringLiteral(" 0"), font(), windowText);

    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("okButton"));
    button->setGeometry(56, 96, 81, 25);
    connect(button, &QPushButton::clicked, this, &QDialog::close);

    // The record, over the design's placeholders, before the first paint.
    nameO->setCaption(QString::fromStdString(bestO.name));
    nameX->setCaption(QString::fromStdString(bestX.name));
    countO->setCaption(QString::number(bestO.marks));
    countX->setCaption(QString::number(bestX.marks));
    placeCount(countO, bestO.marks);
    placeCount(countX, bestX.marks);
    // A name wider than its place between the colon and the count starts after the
    // colon and moves the counts right, the dialog growing with them as far as the
    // screen allows; only beyond that is the name cut short.
    const int nameLeftmost = colonO->geometry().right() + 1 + nameGap;
    const int widest = monitorFor(*this)->availableGeometry().width() - screenMargin;
    const int nameRoom = std::max(widest, designWidth) - designWidth + twoDigitLeft - nameGap
                         - nameLeftmost;
    int growth = 0;
    for (Label* name : {nameO, nameX}) {
        if (name->width() > nameRoom)
            name->setCaption(QFontMetrics(name->font())
                                 .elidedText(name->caption(), Qt::ElideRight, nameRoom,
                                             Qt::TextShowMnemonic));
        name->setLeft(std::max(leftToCentre(nameCentre, name->width()), nameLeftmost));
        growth = std::max(growth, name->geometry().right() + 1 + nameGap - twoDigitLeft);
    }
    for (Label* count : {countO, countX})
        count->setLeft(count->x() + growth);
    button->move(button->x() + growth / 2, button->y());
    resize(designWidth + growth, height());
    centreOnScreen(*this);

    // Each piece of a row is a label of its own, too short for a screen reader to
    // read as the dialog opens: the rows are told on OK, which has the focus.
    // The whole name, also where the dialog shows it cut short.
    auto row = [](Side side, const Game::Best& best) -> QString {
        return markText(side) % u' ' % QString::fromStdString(best.name) % u' '
               % QString::number(best.marks);
    };
    button->setAccessibleDescription(spokenSentences({row(Side::O, bestO), row(Side::X, bestX)}));
}
