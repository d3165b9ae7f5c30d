/*
 * A zero-interval timer looks for the active modal window on each turn of the event loop, and a
 * window met for the first time goes to `handle` through a second, single-shot timer. `handle`
 * tells message boxes from other dialogs, records what it finds in the public lists and gets the
 * window closed. All this needs a running event loop, which a modal window's own `exec` also
 * provides.
 */
#include "modal_catcher.h"

#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

ModalCatcher::ModalCatcher()
{
    connect(&timer, &QTimer::timeout, this, &ModalCatcher::poll);
    timer.start(0); // every turn of the event loop, so that tests wait for no box
}

void ModalCatcher::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ModalCatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A modal window that is not visible yet stays out of `seen`, so a later turn can still pick
    // it up.
    if (!modal || seen.contains(modal) || !modal->isVisible())
        return;
    seen.removeIf([](const QPointer<QWidget>& closed) { return closed.isNull(); });
    seen.append(modal);
    // Handled from a timer of its own, so that boxes it opens are caught in turn.
    QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
        // The window may be destroyed before this timer fires; the pointer is then null.
        if (modal)
            handle(modal);
    });
}

void ModalCatcher::handle(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QString text = box->text();
        messages.append(text);
        if (box->windowTitle() != applicationTitle())
            defects.append(text + ": caption " + box->windowTitle());
        if (box->textFormat() != Qt::PlainText)
            defects.append(text + ": not plain text");
        if (box->icon() != QMessageBox::NoIcon)
            defects.append(text + ": has an icon");
        if (box->buttons().size() != 1 || box->button(QMessageBox::Ok) == nullptr)
            defects.append(text + ": buttons other than one OK");
        // The two offsets are added up: 1 across and 1 down passes, 2 across and 1 down does not.
        if ((box->frameGeometry().center() - box->screen()->geometry().center()).manhattanLength()
            > 2)
            defects.append(text + ": not centred on the screen");
        click(box->button(QMessageBox::Ok));
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    // With a handler set, the caption is not added to `dialogs`.
    if (dialog && onDialog) {
        onDialog(dialog);
        return;
    }
    dialogs.append(modal->windowTitle());
    if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Button1")))
        click(ok);
    else
        modal->close();
}
