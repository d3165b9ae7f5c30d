// SPDX-License-Identifier: MIT
#include "ui/about_dialog.h"

#include "ui/mark.h"
#include "widgets/design.h"
#include "widgets/label.h"
#include "widgets/picture.h"

#include <QPushButton>
#include <QStringBuilder>

#include "emblem.xpm"

namespace {

constexpr int centreLine = 96;

// A line of the maker's notice, centred in the dialog.
Label* addCentredLine(QWidget* parent, const char* name, int top, const QString& caption,
                      const QFont& font)
{
    auto* label = new Label(parent, name, {0, top}, caption, font, Qt::black);
    label->setLeft(leftToCentre(centreLine, label->width()));
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : DialogWindow(owner, QStringLiteral("About ..."), {192, 197}, {})
{
    setFixedSize(192, 197);
    setFont(designFont(11));
    setBackground(Qt::white);

    addCentredLine(this, "maker", 10, QStringLiteral("Zud Software CZ"), designFont(13, true));
    addCentredLine(this, "productLine", 32, QStringLiteral("Piškvorky pro dva hráče"), font());
    addCentredLine(this, "productLineEnd", 46, QStringLiteral("u jedné obrazovky"), font());
    new Label(this, "version", {45, 72}, QStringLiteral("Trebuzna version 1.3"), font(),
              markColour(Side::O));
    const Label* wish = addCentredLine(this, "wish", 138, QStringLiteral("Hodně štěstí!"), font());

    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("okButton"));
    button->setGeometry(56, 160, 75, 25);
    connect(button, &QPushButton::clicked, this, &QDialog::close);

    auto* picture = new Picture(this, "emblem", {78, 96, 33, 33}, QImage(emblem));
    picture->setAccessibleName(QStringLiteral("Znak Zud Software CZ"));

    // A screen reader reads the longer lines as the dialog opens, but not the
    // emblem or the two-word wish: OK, which has the focus, tells them.
    button->setAccessibleDescription(picture->accessibleName() % u". " % wish->caption());
}
