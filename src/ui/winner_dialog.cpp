// SPDX-License-Identifier: MIT
#include "ui/winner_dialog.h"

#include "widgets/jpeg_image.h"
#include "widgets/message_box.h"
#include "widgets/picture.h"

#include <QFile>

namespace {

QImage winnerPicture()
{
    QFile file(QStringLiteral(":/winner.jpg"));
    return file.open(QIODevice::ReadOnly) ? decodeJpeg(file.readAll()) : QImage();
}

} // namespace

WinnerDialog::WinnerDialog(QWidget* owner, bool makerWon)
    : DialogWindow(owner, QStringLiteral("Winner"), {369, 313},
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(369, 313);
    auto* picture = new Picture(this, "picture", {0, 0, 369, 313}, winnerPicture());
    picture->setAccessibleName(QStringLiteral("Obrázek pro vítěze"));
    // Nothing on screen says either; Escape leaves the dialog open.
    picture->setAccessibleDescription(QStringLiteral(
        "Mezerník ukáže pozdrav. Okno zavřete klávesami Alt+F4 nebo tlačítkem Zavřít v záhlaví."));
    // The dialog's one tab stop: Space or Enter on it shows the greeting, as a click does.
    picture->setFocusPolicy(Qt::TabFocus);
    const QString greeting = makerWon ? QStringLiteral("Zud - dítě štěstiny ..")
                                      : QStringLiteral("ZoRIMBak - dítě štěstiny ..");
    connect(picture, &Picture::clicked, this, [this, greeting] { showMessage(this, greeting); });
}
