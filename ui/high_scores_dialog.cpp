// SPDX-License-Identifier: MIT
#include "high_scores_dialog.h"

#include "design.h"
#include "label.h"
#include "mark.h"

#include <QPushButton>
#include <QStringBuilder>

namespace {

constexpr int nameCentre = 100;
constexpr int twoDigitLeft = 144;
constexpr int oneDigitShift = 7;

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
    const QColor windowText = palette().windowText().color();
    const QFont bold13 = designFont(13, true), bold16 = designFont(16, true);
    new Label(this, "heading", {8, 8}, QStringLiteral("Počet znaků do výtězství:"),
              designFont(11, true), Qt::black);
    new Label(this, "markO", {32, 40}, QStringLiteral("O"), bold13, red);
    new Label(this, "markX", {33, 64}, QStringLiteral("X"), bold13, blue);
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
    nameO->setLeft(leftToCentre(nameCentre, nameO->width()));
    nameX->setLeft(leftToCentre(nameCentre, nameX->width()));

    // Each piece of a row is a label of its own, too short for a screen reader to
    // read as the dialog opens: the rows are told on OK, which has the focus.
    auto row = [](Side side, const Label* name, const Label* count) -> QString {
        return markText(side) % u": " % name->caption() % u", " % count->caption();
    };
    button->setAccessibleDescription(row(Side::O, nameO, countO) % u". "
                                     % row(Side::X, nameX, countX) % u'.');
}
