/*
 * Shows the winner picture in a fixed-size modal dialog and answers a click on it with a message
 * chosen from the game state.
 */
#include "unit4.h"

#include "jpegimage.h"
#include "messagebox.h"
#include "picture.h"
#include "windows.h"

#include <QFile>

QPointer<TForm4> Form4;

namespace {

QImage winnerPicture()
{
    QFile file(QStringLiteral(":/winner.jpg"));
    // If the resource can't be opened, the result is a null image.
    return file.open(QIODevice::ReadOnly) ? decodeJpeg(file.readAll()) : QImage();
}

} // namespace

TForm4::TForm4(const GameState& state)
    : Form(QStringLiteral("Winner"), {369, 313},
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state(state)
{
    setFixedSize(369, 313);
    auto* picture = new Picture(this, "Image1", {0, 0, 369, 313}, winnerPicture());
    picture->setAccessibleName(QStringLiteral("Obrázek pro vítěze"));
    connect(picture, &Picture::clicked, this, &TForm4::Image1Click);
}

void TForm4::openModal(const GameState& state)
{
    TForm4 dialog(state);
    Form4 = &dialog;
    execModal(dialog);
}

void TForm4::Image1Click()
{
    // The flag is read at the click, not at opening; every value other than 1 selects the second
    // text.
    showMessage(state.WinnerIsZud == 1 ? QStringLiteral("Zud - dítě štěstiny ..")
                                       : QStringLiteral("ZoRIMBak - dítě štěstiny .."));
}
