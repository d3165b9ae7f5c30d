// SPDX-License-Identifier: MIT
#include "desktop/x11/x11_window_manager.h"

#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_frames.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The running manager's check window: named on the root, and naming itself; none
// where no manager runs. A manager that was killed leaves the root's names
// behind, pointing at a window gone.
xcb_window_t checkWindow(xcb_connection_t* connection)
{
    const xcb_atom_t name = x11Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const Reply onRoot = windowProperty(connection, rootOf(connection), name, XCB_ATOM_WINDOW, 1);
    if (!onRoot || xcb_get_property_value_length(onRoot.get()) != 4)
        return XCB_WINDOW_NONE;
    const xcb_window_t check =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(onRoot.get()));
    const Reply onCheck = windowProperty(connection, check, name, XCB_ATOM_WINDOW, 1);
    const bool namesItself =
        onCheck && xcb_get_property_value_length(onCheck.get()) == 4
        && *static_cast<const xcb_window_t*>(xcb_get_property_value(onCheck.get())) == check;
    return namesItself ? check : xcb_window_t(XCB_WINDOW_NONE);
}

// True when the manager lists the hint among what it supports: KWin does not list
// the frame request, and does not answer it; dwm and i3 do not list the frame
// extents, and never set them.
bool listed(xcb_connection_t* connection, const Reply& supported, const char* hint)
{
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, x11Atom(connection, hint)) != atoms + count;
}

// Adds to what this program hears of a window, keeping what it (or Qt) heard already.
void hear(xcb_connection_t* connection, xcb_window_t window, uint32_t events)
{
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | events;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

} // namespace

X11WindowManager::X11WindowManager(xcb_connection_t* connection) : connection(connection)
{
    hear(connection, rootOf(connection), XCB_EVENT_MASK_PROPERTY_CHANGE);
    learnManager();
    qApp->installNativeEventFilter(this);
}

void X11WindowManager::learnManager()
{
    check = checkWindow(connection);
    name.clear();
    Reply supported{nullptr, &std::free};
    if (check != XCB_WINDOW_NONE) {
        hear(connection, check, XCB_EVENT_MASK_STRUCTURE_NOTIFY); // its end
        const Reply written = windowProperty(connection, check, x11Atom(connection, "_NET_WM_NAME"),
                                             x11Atom(connection, "UTF8_STRING"), 64);
        if (written)
            name = QByteArray(static_cast<const char*>(xcb_get_property_value(written.get())),
                              xcb_get_property_value_length(written.get()));
        supported = windowProperty(connection, rootOf(connection),
                                   x11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    }
    supportsExtents = listed(connection, supported, "_NET_FRAME_EXTENTS");
    supportsRequest = listed(connection, supported, "_NET_REQUEST_FRAME_EXTENTS");
    ways = waysOf(name, connection);
    answers = true; // a new manager may answer where the last did not
    zerosAreFinal = false;
    xcb_flush(connection);
}

bool X11WindowManager::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == rootOf(connection)
            && (change->atom == x11Atom(connection, "_NET_SUPPORTING_WM_CHECK")
                || change->atom == x11Atom(connection, "_NET_SUPPORTED")))
            learnManager();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == check)
            learnManager();
        break;
    case XCB_FOCUS_IN: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        const QWidget* modal = QApplication::activeModalWidget();
        const QWidget* focused = QWidget::find(WId(focus->event));
        // A focus given while the pointer is grabbed (a manager focusing on a click,
        // the button held) counts too; the pseudo-moves of a keyboard grab do not.
        const bool given =
            focus->mode == XCB_NOTIFY_MODE_NORMAL || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
        if (given && modal && modal->internalWinId() && focused
            && focused->window() != modal->window())
            ways->focusGivenBehind(*modal);
        break;
    }
    }
    return false;
}

std::optional<WindowManager::Frame> X11WindowManager::frameAround(QWidget& window)
{
    const auto id = xcb_window_t(window.winId()); // the window, with the hints the manager reads
    if (const std::optional<Frame> own = ways->ownFrame(id))
        return own;
    std::optional<QMargins> frame = frameExtents(connection, id);
    // Workaround: openbox 3.6 foretells a bottom edge of 5 pixels and draws 1; mutter 43
    //   foretells zeros for a dialog it frames.
    // Drop when both managers foretell the frame they draw. Guarded by: frame_requests,
    //   windows_centred_openbox, windows_centred_mutter.
    // A frame drawn is surer than one foretold: openbox answers a request for a
    // fixed-size window with a bottom edge of 5 pixels and draws 1. Zeros are a
    // frame, but mutter tells them for a dialog it then frames alike.
    if (!frame || frame->isNull())
        if (const std::optional<QMargins> shown = frameOfShownWindow(
                [this](xcb_window_t other) { return frameExtents(connection, other); }))
            frame = shown;
    if (frame)
        return Frame{*frame, true};
    if (!supportsRequest || !ways->answersFrameRequests())
        return Frame{};
    const std::optional<QMargins> foretold = ask(id);
    return foretold ? ways->foretold(id, *foretold) : Frame{};
}

namespace {

// Holds the server from the moment the window is about to be mapped until Qt has
// written its hints and mapped it, then puts CenterGravity in the hints: the
// manager, which reads them as it maps the window, reads ours. Once the window is
// shown, Qt's own are put back, so that a move asked of the manager later (Qt's,
// or another program's) means what it meant.
class CentreGravityAtMap : public QObject {
public:
    CentreGravityAtMap(QWidget& window, xcb_connection_t* connection)
        : QObject(&window), connection(connection)
    {
        setObjectName(QStringLiteral("centreGravityAtMap"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(parent());
        if (watched == window && event->type() == QEvent::Show && !event->spontaneous()
            && !grabbed) {
            grabbed = true;
            xcb_grab_server(connection);
        } else if (watched == window && event->type() == QEvent::ShowToParent && grabbed) {
            // Qt has mapped it.
            window->removeEventFilter(this);
            qtHints = hints();
            if (qtHints.size() == fields) {
                std::vector<uint32_t> ours = qtHints;
                ours[0] |= gravityGiven;
                ours[fields - 1] = XCB_GRAVITY_CENTER;
                write(ours);
                window->windowHandle()->installEventFilter(this);
            }
            xcb_ungrab_server(connection);
            xcb_flush(connection);
            if (qtHints.size() != fields)
                deleteLater();
        } else if (watched == window->windowHandle() && event->type() == QEvent::Expose) {
            // Shown, so placed: the manager read ours as it mapped it.
            watched->removeEventFilter(this);
            if (const std::vector<uint32_t> now = hints();
                now.size() == fields && now[fields - 1] == XCB_GRAVITY_CENTER)
                write(qtHints); // unless Qt wrote its own again meanwhile
            xcb_flush(connection);
            deleteLater();
        }
        return false;
    }

private:
    // WM_NORMAL_HINTS: 18 fields, the flags first and the gravity last.
    static constexpr uint32_t fields = 18, gravityGiven = 1u << 9;

    xcb_window_t id() const { return xcb_window_t(static_cast<QWidget*>(parent())->winId()); }

    std::vector<uint32_t> hints() const
    {
        const Reply reply = windowProperty(connection, id(), XCB_ATOM_WM_NORMAL_HINTS,
                                           XCB_ATOM_WM_SIZE_HINTS, fields);
        if (!reply || reply->format != 32
            || xcb_get_property_value_length(reply.get()) != int(fields * 4))
            return {};
        const auto* field = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return {field, field + fields};
    }

    void write(const std::vector<uint32_t>& field)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id(), XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, fields, field.data());
    }

    xcb_connection_t* connection;
    bool grabbed = false;
    std::vector<uint32_t> qtHints;
};

} // namespace

std::optional<QPoint> X11WindowManager::centreFrameAtMap(QWidget& window, QPoint centredClient)
{
    if (check == XCB_WINDOW_NONE || (window.windowHandle() && window.windowHandle()->isVisible()))
        return std::nullopt;
    switch (ways->centringAtMap()) {
    case ManagerWays::CentringAtMap::ByGravity:
        if (!window.findChild<QObject*>(QStringLiteral("centreGravityAtMap"),
                                        Qt::FindDirectChildrenOnly))
            new CentreGravityAtMap(window, connection);
        return centredClient;
    case ManagerWays::CentringAtMap::AtOrigin:
        return QPoint(0, 0);
    case ManagerWays::CentringAtMap::None:
        break;
    }
    return std::nullopt;
}

bool X11WindowManager::tellsFrames()
{
    return supportsExtents || ways->drawsUntoldFrames();
}

void X11WindowManager::reclaimKeyboardFocus(QWidget& window)
{
    ways->reclaimKeyboardFocus(window);
}

// Workaround: mutter 43 answers a frame request with zeros, then the frame.
// Drop when every manager that takes the request answers it with the frame at once.
//   Guarded by: frame_requests, windows_centred_mutter.
// Sends _NET_REQUEST_FRAME_EXTENTS and waits for the manager to set the property,
// for a fifth of a second at most; a manager that answers every request in its
// turn, as long as it runs (ten seconds at most: stopped, it maps nothing either).
// Mutter may set zeros first and the frame a moment later; zeros all the wait
// long are the answer, taken at once from then on. A manager that may leave a
// request unread is asked again every fifth of a second of the wait. A manager
// that let the wait pass unanswered is not asked again: each window would wait
// as long.
std::optional<QMargins> X11WindowManager::ask(xcb_window_t window)
{
    if (!answers)
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto request = [this, &message] {
        xcb_send_event(connection, 0, rootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    };
    request();
    const bool untilAnswered = ways->answersEveryFrameRequest();
    const auto repeatEvery = std::chrono::milliseconds(200);
    auto now = std::chrono::steady_clock::now();
    const auto end = now + std::chrono::milliseconds(untilAnswered ? 10000 : 200);
    auto repeatAt = now + repeatEvery;
    bool zeros = false;
    do {
        if (untilAnswered && checkWindow(connection) != check)
            break; // the manager is gone
        if (const std::optional<QMargins> answer = frameExtents(connection, window)) {
            if (!answer->isNull() || zerosAreFinal)
                return answer;
            zeros = true;
        }
        if (ways->needsRequestsRepeated() && now >= repeatAt) {
            request();
            repeatAt = now + repeatEvery;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        now = std::chrono::steady_clock::now();
    } while (now < end);
    if (zeros) {
        zerosAreFinal = true;
        return QMargins();
    }
    answers = false;
    return std::nullopt;
}
