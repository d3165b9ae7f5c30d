/*
 * Builds the About dialog from fixed pixel positions and runs it modally. The constructor lays out
 * the text lines, the OK button and the emblem. openModal puts a fresh dialog on the stack, and a
 * click on the button closes it, which ends the modal run.
 */
#include "unit2.h"

#include "design.h"
#include "label.h"
#include "picture.h"
#include "windows.h"

#include <QPushButton>

QPointer<TForm2> Form2;

namespace {

// Half of the dialog's fixed width of 192 pixels.
constexpr int centreLine = 96;

// A line of the maker's notice, centred in the dialog.
void addCentredLine(QWidget* parent, const char* name, int top, const QString& caption,
                    const QFont& font, const QColor& colour)
{
    // Placed at left 0 first: centring needs the label's width, which depends on the caption and
    // font given here.
    auto* label = new Label(parent, name, {0, top}, caption, font, colour);
    label->setLeft(leftToCentre(centreLine, label->width()));
}

} // namespace

TForm2::TForm2() : Form(QStringLiteral("About ..."), {192, 197}, {})
{
    setFixedSize(192, 197);
    setFont(designFont(11));
    setBackground(Qt::white);

    const QColor black = Qt::black;
    addCentredLine(this, "Label1", 10, QStringLiteral("Zud Software CZ"), designFont(13, true),
                   black);
    addCentredLine(this, "Label2", 32, QStringLiteral("Piškvorky pro dva hráče"), font(), black);
    addCentredLine(this, "Label3", 46, QStringLiteral("u jedné obrazovky"), font(), black);
    new Label(this, "Label4", {45, 72}, QStringLiteral("Trebuzna version 1.3"), font(),
              markColour(Side::O));
    addCentredLine(this, "Label5", 138, QStringLiteral("Hodně štěstí!"), font(), black);

    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(56, 160, 75, 25);
    connect(button, &QPushButton::clicked, this, &TForm2::Button1Click);

    auto* emblem =
        new Picture(this, "Image1", {78, 96, 33, 33}, QImage(QStringLiteral(":/emblem.xpm")));
    emblem->setAccessibleName(QStringLiteral("Znak Zud Software CZ"));
}

void TForm2::openModal()
{
    TForm2 dialog;
    // The dialog lives on the stack, so the QPointer turns null by itself when this function
    // returns.
    Form2 = &dialog;
    execModal(dialog);
}

void TForm2::Button1Click()
{
    close();
}
