#include "platform/forms/qt/system_move.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace kesmo::forms {
namespace {

void cancelMove(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::string_view name = "_NET_WM_MOVERESIZE";
    constexpr std::uint32_t cancel = 11;
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> type(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()),
                              nullptr),
        &std::free);
    if (!type) {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type->atom;
    message.data.data32[2] = cancel;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// After a quick click the button is up before the window manager has taken the mouse. The release
// then comes to us, and the window would stick to the pointer unless we call the move off.
class EarlyReleaseWatch final : public QObject {
public:
    EarlyReleaseWatch(QWindow& window, xcb_connection_t* connection)
        : QObject(&window), connection_(connection) {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            cancelMove(connection_,
                       static_cast<xcb_window_t>(static_cast<QWindow*>(window)->winId()));
        }
        return false;
    }

    xcb_connection_t* connection_;
};

} // namespace

void startSystemMove(QWindow& window) {
    // One watch serves for good: where no move is under way, calling it off does nothing.
    const QString watchName = "early release watch";
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && window.findChild<QObject*>(watchName) == nullptr) {
        (new EarlyReleaseWatch(window, x11->connection()))->setObjectName(watchName);
    }
    window.startSystemMove();
}

} // namespace kesmo::forms
