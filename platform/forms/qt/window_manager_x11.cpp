#include "platform/forms/qt/window_manager.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace kesmo::forms {
namespace {

// Null on any other window system.
xcb_connection_t* x11Connection() {
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const auto request =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, request, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void cancelMove(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t cancel = 11;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(connection, "_NET_WM_MOVERESIZE");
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
    xcb_connection_t* const connection = x11Connection();
    if (connection != nullptr && window.findChild<QObject*>(watchName) == nullptr) {
        (new EarlyReleaseWatch(window, connection))->setObjectName(watchName);
    }
    window.startSystemMove();
}

// Qt's own Motif hints offer resizing even for a window of fixed size.
void askForFixedFrame(QWindow& window) {
    constexpr std::uint32_t functionsAndDecorations = 0x1 | 0x2;
    constexpr std::uint32_t moveAndClose = 0x4 | 0x20;
    constexpr std::uint32_t borderTitleAndMenu = 0x2 | 0x8 | 0x10;
    constexpr std::array<std::uint32_t, 5> hints{functionsAndDecorations, moveAndClose,
                                                 borderTitleAndMenu};
    if (xcb_connection_t* const connection = x11Connection()) {
        const xcb_atom_t name = atomNamed(connection, "_MOTIF_WM_HINTS");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(window.winId()), name, name, 32, hints.size(),
                            hints.data());
    }
}

} // namespace kesmo::forms
