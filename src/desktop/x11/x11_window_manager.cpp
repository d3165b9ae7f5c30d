// SPDX-License-Identifier: MIT
#include "desktop/x11/x11_window_manager.h"

#include "desktop/x11/x11_connection.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// A reply of libxcb's, which the caller frees.
template <typename T> using Owned = std::unique_ptr<T, decltype(&std::free)>;
using Reply = Owned<xcb_get_property_reply_t>;

Reply property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
               uint32_t length)
{
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, name, type, 0, length), nullptr),
            &std::free};
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The running manager's check window: named on the root, and naming itself; none
// where no manager runs. A manager that was killed leaves the root's names
// behind, pointing at a window gone.
xcb_window_t checkWindow(xcb_connection_t* connection)
{
    const xcb_atom_t name = x11Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const Reply onRoot = property(connection, rootOf(connection), name, XCB_ATOM_WINDOW, 1);
    if (!onRoot || xcb_get_property_value_length(onRoot.get()) != 4)
        return XCB_WINDOW_NONE;
    const xcb_window_t check = *static_cast<const xcb_window_t*>(xcb_get_property_value(onRoot.get()));
    const Reply onCheck = property(connection, check, name, XCB_ATOM_WINDOW, 1);
    const bool namesItself =
        onCheck && xcb_get_property_value_length(onCheck.get()) == 4
        && *static_cast<const xcb_window_t*>(xcb_get_property_value(onCheck.get())) == check;
    return namesItself ? check : xcb_window_t(XCB_WINDOW_NONE);
}

bool managerRuns(xcb_connection_t* connection)
{
    return checkWindow(connection) != XCB_WINDOW_NONE;
}

// The running manager's name, as it writes it on its check window.
QByteArray managerName(xcb_connection_t* connection)
{
    const xcb_window_t check = checkWindow(connection);
    if (check == XCB_WINDOW_NONE)
        return {};
    const Reply name = property(connection, check, x11Atom(connection, "_NET_WM_NAME"),
                                x11Atom(connection, "UTF8_STRING"), 64);
    return name ? QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()))
                : QByteArray();
}

// True when a running manager lists the hint among what it supports: KWin does
// not list the frame request, and does not answer it; dwm and i3 do not list the
// frame extents, and never set them.
bool supports(xcb_connection_t* connection, const char* hint)
{
    if (!managerRuns(connection))
        return false;
    const Reply list = property(connection, rootOf(connection), x11Atom(connection, "_NET_SUPPORTED"),
                                XCB_ATOM_ATOM, 4096);
    if (!list || list->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, x11Atom(connection, hint)) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS, which the manager sets: left, right, top, bottom.
// None where it has set none; zeros are a frame too (a window drawn without one).
std::optional<QMargins> frameOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Reply answer = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 16)
        return std::nullopt;
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

// The frame the manager gave a window of ours already shown, as `read` finds it: a
// manager frames one program's windows alike.
template <typename Read> std::optional<QMargins> frameOfShownWindow(Read read)
{
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown->internalWinId())
            if (const std::optional<QMargins> frame = read(xcb_window_t(shown->internalWinId()));
                frame && !frame->isNull())
                return frame;
    return std::nullopt;
}

// The frame a manager that tells none drew around the window: where it lies in
// the window the manager put it in. None while the window is not framed (not
// mapped yet, or a manager such as dwm that frames nothing).
std::optional<QMargins> frameBuiltAround(xcb_connection_t* connection, xcb_window_t window)
{
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree || tree->parent == tree->root)
        return std::nullopt;
    auto geometry = [connection](xcb_window_t of) {
        return Owned<xcb_get_geometry_reply_t>(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, of), nullptr),
            &std::free);
    };
    const auto client = geometry(window), frame = geometry(tree->parent);
    if (!client || !frame)
        return std::nullopt;
    const int left = client->x + client->border_width, top = client->y + client->border_width;
    return QMargins(left, top, frame->width - client->width - left,
                    frame->height - client->height - top);
}

} // namespace

X11WindowManager::X11WindowManager(xcb_connection_t* connection) : connection(connection)
{
    qApp->installNativeEventFilter(this);
}

bool X11WindowManager::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_FOCUS_IN)
        return false;
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* focused = QWidget::find(WId(focus->event));
    // A focus given while the pointer is grabbed (dwm focuses on a click, the button
    // held) counts too; the pseudo-moves of a keyboard grab do not.
    const bool given =
        focus->mode == XCB_NOTIFY_MODE_NORMAL || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
    if (!given || !modal || !modal->internalWinId() || !focused
        || focused->window() == modal->window() || managerName(connection) != "dwm")
        return false;
    // dwm gives the keyboard back to the window it holds selected whenever another
    // takes it, and selects a window as the pointer enters it: it is told so.
    xcb_enter_notify_event_t enter{};
    enter.response_type = XCB_ENTER_NOTIFY;
    enter.event = xcb_window_t(modal->internalWinId());
    enter.root = rootOf(connection);
    enter.mode = XCB_NOTIFY_MODE_NORMAL;
    enter.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    enter.same_screen_focus = 1;
    xcb_send_event(connection, 0, enter.event, XCB_EVENT_MASK_ENTER_WINDOW,
                   reinterpret_cast<const char*>(&enter));
    // Where dwm holds the box selected already, the keyboard is set there directly.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, enter.event, XCB_CURRENT_TIME);
    xcb_flush(connection);
    return false;
}

std::optional<WindowManager::Frame> X11WindowManager::frameAround(QWidget& window)
{
    const auto id = xcb_window_t(window.winId()); // the window, with the hints the manager reads
    if (managerName(connection) == "i3")
        return frameUnderI3(id);
    const xcb_atom_t extents = x11Atom(connection, "_NET_FRAME_EXTENTS");
    std::optional<QMargins> frame = frameOf(connection, id, extents);
    // Workaround: openbox 3.6 foretells a bottom edge of 5 pixels and draws 1; mutter 43
    //   foretells zeros for a dialog it frames.
    // Drop when both managers foretell the frame they draw. Guarded by: frame_requests,
    //   windows_centred_openbox, windows_centred_mutter.
    // A frame drawn is surer than one foretold: openbox answers a request for a
    // fixed-size window with a bottom edge of 5 pixels and draws 1. Zeros are a
    // frame, but mutter tells them for a dialog it then frames alike.
    if (!frame || frame->isNull())
        if (const std::optional<QMargins> shown = frameOfShownWindow(
                [&](xcb_window_t other) { return frameOf(connection, other, extents); }))
            frame = shown;
    if (frame) {
        guesses.erase(id);
        return Frame{*frame, true};
    }
    if (const auto guess = guesses.find(id); guess != guesses.end())
        return Frame{guess->second, false}; // not drawn yet
    if (!supports(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        return Frame{};
    return fromForetelling(id, ask(id, extents), extents);
}

WindowManager::Frame X11WindowManager::fromForetelling(xcb_window_t window,
                                                       std::optional<QMargins> foretold,
                                                       xcb_atom_t extents)
{
    if (!foretold || managerName(connection) != "GNOME Shell")
        return Frame{foretold.value_or(QMargins()), foretold.has_value()};
    xcb_delete_property(connection, window, extents);
    xcb_flush(connection);
    guesses[window] = *foretold;
    return Frame{*foretold, false};
}

WindowManager::Frame X11WindowManager::frameUnderI3(xcb_window_t window)
{
    // Framed: a move puts the client area where it is asked to be.
    if (const std::optional<QMargins> own = frameBuiltAround(connection, window))
        return Frame{*own, true};
    // Not mapped yet: the frame's corner goes where the client area is asked to be.
    if (const std::optional<QMargins> frame = frameOfShownWindow(
            [this](xcb_window_t other) { return frameBuiltAround(connection, other); }))
        return Frame{QMargins(0, 0, frame->left() + frame->right(), frame->top() + frame->bottom()),
                     true};
    return Frame{};
}

bool X11WindowManager::tellsFrames()
{
    return supports(connection, "_NET_FRAME_EXTENTS") || managerName(connection) == "i3";
}

// Workaround: mutter 43 answers a frame request with zeros, then the frame; fluxbox 1.3
//   sets the frame extents only once the window is mapped.
// Drop when every manager that takes the request answers it with the frame at once.
//   Guarded by: frame_requests, windows_centred_mutter, windows_centred_fluxbox.
// Sends _NET_REQUEST_FRAME_EXTENTS and waits for the manager to set the property,
// for a fifth of a second at most. Mutter may set zeros first and the frame a
// moment later; zeros all the wait long are the answer, taken at once from then
// on. A manager that let the wait pass unanswered (fluxbox sets the extents only
// once the window is mapped) is not asked again: each window would wait as long.
std::optional<QMargins> X11WindowManager::ask(xcb_window_t window, xcb_atom_t extents)
{
    if (!answers)
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    bool zeros = false;
    do {
        if (const std::optional<QMargins> answer = frameOf(connection, window, extents)) {
            if (!answer->isNull() || zerosAreFinal)
                return answer;
            zeros = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    if (zeros) {
        zerosAreFinal = true;
        return QMargins();
    }
    answers = false;
    return std::nullopt;
}

void X11WindowManager::reclaimKeyboardFocus(QWidget& window)
{
    if (QApplication::activeWindow() || !window.internalWinId())
        return;
    const Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    const auto id = xcb_window_t(window.internalWinId());
    if (!focus || focus->focus != id)
        return;
    // Away and back: the server then tells Qt of the focus coming in.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
