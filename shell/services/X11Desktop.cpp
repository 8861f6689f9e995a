/*
 * Does, through Qt's own xcb connection, the X11 work Qt does not offer: activating a window for a
 * user's request, reading the server's time, checking for a live window manager, and reading a
 * window's real place on screen. Small helpers intern atoms, read a property naming one window,
 * and find a window's root window. Each reply is freed by the Reply wrapper when it goes out of
 * scope. Each public function gives up early, doing nothing or returning empty or false, when Qt
 * has no X11 connection.
 */
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace zorbatel {

namespace {

// xcb replies and events are the caller's to free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
// A null reply gives an empty pointer, which the callers test before they read a field.
template <typename T> Reply<T> owned(T *reply) { return Reply<T>(reply, &std::free); }

xcb_connection_t *qtConnection()
{
    // qGuiApp is null before the application exists, and nativeInterface gives null on another
    // platform, so the connection is null in both cases.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists 0 the server creates the atom if it has none; a failed request gives no
    // reply and so XCB_ATOM_NONE.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a WINDOW property of `window` names, if it names one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A missing property comes back with format 0 and no bytes; exactly 4 bytes in 32-bit format
    // is one window id.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

xcb_window_t rootWindow(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // If the geometry query fails, the first screen's root is used instead.
    return reply ? reply->root : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

void activateForUser(QWidget &window, quint32 userTime)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Qt keeps the user time on a window of its own where the window names one.
    const xcb_window_t timeWindow =
        windowProperty(connection, id, atom(connection, "_NET_WM_USER_TIME_WINDOW")).value_or(id);
    // The time is stamped before the activation request is sent, so the window manager can compare
    // the request against it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, timeWindow, atom(connection, "_NET_WM_USER_TIME"),
                        XCB_ATOM_CARDINAL, 32, 1, &userTime);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 1;  // from an application
    request.data.data32[1] = userTime;
    // A request to the window manager goes to the root window with both substructure masks and no
    // propagation, as EWMH requires.
    xcb_send_event(connection, 0, rootWindow(connection, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    // Nothing else would send the buffered requests now, so the activation could lag behind the
    // user's action.
    xcb_flush(connection);
}

std::optional<quint32> x11ServerTime()
{
    if (!qtConnection())
        return std::nullopt;
    // A connection of its own: Qt's reads its events on a thread of its own.
    // The time comes with the event of a property change.
    int screen = 0;
    // `screen` receives the display's default screen number.
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    std::optional<quint32> time;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Walks to the default screen but stops at the last one, so roots.data always points at a
        // screen.
        for (int i = 0; i < screen && roots.rem > 1; ++i)
            xcb_screen_next(&roots);
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // A 1x1 input-only window at -1,-1 is never seen, and it reports only property changes.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, roots.data->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // Appending zero bytes leaves the property as it was but still makes the server send a
        // PropertyNotify stamped with its time.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(connection);
        while (auto event = owned(xcb_wait_for_event(connection))) {
            // The high bit marks an event sent by another client; masking it lets both kinds
            // count. A failed connection yields a null event, which ends the loop with no time.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                time = reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time;
                break;
            }
        }
    }
    // Runs on the error path too; disconnecting also destroys the window.
    xcb_disconnect(connection);
    return time;
}

bool x11WindowManagerRuns()
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return false;
    // The window manager names a window of its own that names itself again,
    // so a check window left by one that ended does not count.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto window = windowProperty(connection, root, check);
    // Compares two optionals, so a check window without the property, or naming another window,
    // gives false.
    return window && windowProperty(connection, *window, check) == window;
}

std::optional<QPoint> x11WindowPlace(const QWidget &window)
{
    xcb_connection_t *connection = qtConnection();
    // winId() would create a native window for a widget that has none yet; the attribute test
    // keeps this a pure query.
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Translating the window's origin 0,0 into root coordinates gives its top left corner wherever
    // the window manager put it.
    const auto place = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, rootWindow(connection, id), 0, 0), nullptr));
    if (!place)
        return std::nullopt;
    return QPoint(place->dst_x, place->dst_y);
}

}  // namespace zorbatel
