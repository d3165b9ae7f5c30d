// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "windows.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    // Placed before it is shown, at the size its layout asks for; Qt sets the
    // size it really takes when it shows, and it is centred again then.
    box.adjustSize();
    centreOnScreen(box);
    execModal(box);
}
