// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Watches for modal windows while it lives, woken by their activation. Each
// message box is recorded and closed with its OK button. Each other dialog is
// recorded by caption, handed to `onDialog` (which may look at it and click in
// it, but checks nothing: a failed check there would return before the dialog
// closes) and then closed if it is still open. Anything about a box that differs
// from the program's message box (caption, icon, rich text, text that takes
// interaction, buttons, place, font), any box or dialog that belongs to no
// window, and any that is not centred on the screen as it is first shown, is
// reported as a "modal defect" warning, which fails the running test.
class ModalCatcher : public QObject {
    Q_OBJECT

public:
    ModalCatcher();
    ~ModalCatcher() override;

    QStringList messages;
    QStringList captions; // of the message boxes
    QStringList dialogs;
    std::function<void(QDialog*)> onDialog;
    // Looks at each message box's text before the box is closed; checks nothing.
    std::function<void(const QString&)> onMessage;

    // Clicks the centre of a widget with the primary button.
    static void click(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QWidget* modal);
};
