// SPDX-License-Identifier: MIT
#include "widgets/message_box.h"

#include "desktop/centring.h"
#include "desktop/modal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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
//   the label another way). Guarded by: windows_centred_* (the caption's room),
//   message_box.
// Window managers elide a caption that does not fit beside their title-bar
// buttons. A box is at least as wide as its caption in a bold title font needs,
// with room for an icon and three buttons; a wider text widens it as before.
// The box takes the narrowest width its layout allows as it is shown: the label
// is widened until that width holds the caption (the buttons' row may be the
// widest at first).
void leaveRoomForCaption(QMessageBox& box)
{
    constexpr int titleBarButtons = 4 * 28;
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text || !box.layout())
        return;
    for (int round = 0; round < 3; ++round) {
        box.layout()->activate();
        const int missing = needed - box.layout()->totalMinimumSize().width();
        if (missing <= 0)
            return;
        text->setMinimumWidth(std::max(text->minimumWidth(), text->minimumSizeHint().width()) + missing);
    }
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
