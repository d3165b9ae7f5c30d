// SPDX-License-Identifier: MIT
#include "widgets/message_box.h"

#include "desktop/centring.h"
#include "desktop/modal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

// Workaround: Qt 6.4's QMessageBox names its text label qt_msgbox_label (internal);
//   renamed, the box no longer widens.
// Drop when QMessageBox offers a minimum width of its own, or the name changes (then find
//   the label another way). Guarded by: windows_centred_* (the caption's room).
// Window managers elide a caption that does not fit beside their title-bar
// buttons. A box is at least as wide as its caption in a bold title font needs,
// with room for an icon and three buttons; a wider text widens it as before.
void leaveRoomForCaption(QMessageBox& box)
{
    constexpr int titleBarButtons = 4 * 28;
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    const int missing = needed - box.sizeHint().width();
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); text && missing > 0)
        text->setMinimumWidth(text->sizeHint().width() + missing);
}

} // namespace

QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void showMessage(QWidget* owner, const QString& text)
{
    CentredMessageBox box(owner);
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    // Plain text has no links to follow; without interaction the label lays the
    // text out directly instead of through a text document, whose cost grows
    // faster than the text (a pasted name of a million characters froze the window).
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon({}); // some styles decorate it; the design has none
    leaveRoomForCaption(box);
    // Placed before it is shown, at the size its layout asks for; Qt sets the
    // size it really takes when it shows, and it is centred again then.
    box.adjustSize();
    centreOnScreen(box);
    execModal(box);
}
