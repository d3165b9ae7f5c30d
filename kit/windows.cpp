// SPDX-License-Identifier: MIT
#include "windows.h"

#include "frame_extents.h"
#include "placement.h"
#include "x11_focus.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// Places the window so that it lies centred on its monitor with its frame.
// Returns whether the frame was known.
bool centreWithFrame(QWidget& window)
{
    const QRect monitor = monitorFor(window)->geometry();
    if (!window.internalWinId()) {
        // Some managers (weston's for X11) take a window's place from its
        // creation, which asking for the frame brings about.
        window.move(centredClientArea(monitor, window.size(), {}).topLeft());
    }
    if (const std::optional<FrameAnswer> answer = frameAround(window)) {
        const QMargins margins = inWindowPixels(answer->frame, window.devicePixelRatioF());
        const QPoint client = centredClientArea(monitor, window.size(), margins).topLeft();
        // The widget's position is its frame's, as far as Qt knows the frame; the
        // native window's is the client area's, and set so it is the program's
        // own, which every manager respects (KWin places a window by its own
        // policy where Qt has not yet passed a position on).
        window.move(client + (window.pos() - window.geometry().topLeft()));
        window.windowHandle()->setPosition(client);
        return answer->told;
    }
    const QRect frame = window.frameGeometry(), client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    window.move(centredClientArea(monitor, client.size(), margins).topLeft()
                - QPoint(margins.left(), margins.top()));
    return frame != client;
}

// Centres a window placed without its frame again once the manager has framed it
// (a manager that tells no frame in advance, such as KWin, frames the first
// window of a program unforeseen). Where the manager never tells a frame, it is
// not waited for: every move, the player's too, would be undone.
class CentreWhenFramed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Framed, the window is moved into its frame and activated or, with a
        // box of ours opening over it, deactivated.
        const auto type = event->type();
        if ((type == QEvent::Move || type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)
            && centreWithFrame(static_cast<QWidget&>(*watched))) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget& window)
{
    const QString waiting = QStringLiteral("centreWhenFramed");
    if (!centreWithFrame(window) && windowManagerTellsFrames()
        && !window.findChild<QObject*>(waiting, Qt::FindDirectChildrenOnly)) {
        auto* filter = new CentreWhenFramed(&window);
        filter->setObjectName(waiting);
        window.installEventFilter(filter);
    }
}

bool takesInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || widget.window() == modal;
}

namespace {

// The widget that last had the focus outside the menus: a menu bar driven by the
// keyboard holds the focus while it is open, and a dialog run from it would
// otherwise hand the focus back to the menu bar, no longer open.
QWidget* focusOutsideMenus()
{
    static QPointer<QWidget> last;
    static const bool tracking = [] {
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            if (now && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
                last = now;
        });
        return true;
    }();
    Q_UNUSED(tracking);
    return last;
}

// Whether the program kept the keyboard while a dialog was shown: another
// program taking it deactivates the dialog while it is still shown, and leaves
// no window of the program active; the dialog's own closing does not count.
class KeyboardWatch : public QObject {
public:
    explicit KeyboardWatch(QDialog& dialog) : dialog(dialog), kept(QApplication::activeWindow())
    {
        dialog.installEventFilter(this);
    }
    ~KeyboardWatch() override { dialog.removeEventFilter(this); }
    bool stayedInTheProgram() const { return kept; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            kept = true;
        else if (event->type() == QEvent::WindowDeactivate && !dialog.isHidden())
            kept = QApplication::activeWindow();
        return false;
    }

private:
    QDialog& dialog;
    bool kept;
};

} // namespace

int execModal(QDialog& dialog)
{
    // When boxes follow each other, none is active between them: keep the window
    // and the focus that were there before the first.
    static QPointer<QWidget> focusOwner;
    static QPointer<QWidget> focus;
    if (QWidget* active = QApplication::activeWindow()) {
        focusOwner = active;
        focus = focusOutsideMenus();
    }
    const QPointer<QWidget> previous = focusOwner;
    const QPointer<QWidget> previousFocus = focus;
    KeyboardWatch keyboard(dialog);
    const int result = dialog.exec();
    if (previous) {
        if (previousFocus && previousFocus->window() == previous && previousFocus->isVisible())
            previousFocus->setFocus(Qt::ActiveWindowFocusReason);
        // Closed from elsewhere (a screen reader, the manager's close button)
        // while another program has the keyboard, the box leaves it there.
        if (keyboard.stayedInTheProgram())
            previous->activateWindow();
        // Once the caller has had its turn: a box that follows at once (the
        // second notice, Winner after the victory message) is the manager's to
        // focus, and setting the focus now would outrun the manager's own.
        QTimer::singleShot(0, previous, [previous] {
            if (!QApplication::activeModalWidget())
                reclaimKeyboardFocus(*previous);
        });
    }
    return result;
}
