#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

// Watches for modal windows while it lives. Each message box is recorded and
// closed with its OK button; anything about it that differs from the program's
// message box (caption, icon, rich text, buttons, place) is recorded as a defect.
// Other dialogs go to `onDialog`, which must close them; by default they are
// recorded by caption and closed.
class ModalCatcher : public QObject {
    Q_OBJECT

public:
    ModalCatcher();

    QStringList messages;
    QStringList dialogs;
    QStringList defects;
    std::function<void(QDialog*)> onDialog;

    // Clicks the centre of a widget with the primary button.
    static void click(QWidget* widget);

private:
    void poll();
    void handle(QWidget* modal);

    QTimer timer;
    QList<QPointer<QWidget>> seen; // a new box may reuse a closed one's address
};
