#include "platform/forms/window_system.h"

#include "platform/forms/qt/canvas.h"
#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_manager.h"
#include "platform/forms/qt/window_widget.h"

#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace kesmo::forms {

int DrawTextA(HDC surface, std::string_view text, RECT& rect, unsigned flags) {
    const auto font = surface->textFont();
    if (!font) {
        return 0;
    }
    const QFontMetrics metrics(*font);
    const int lines = static_cast<int>(std::ranges::count(text, '\n')) + 1;
    const int height = lines * metrics.lineSpacing();
    if ((flags & DT_CALCRECT) != 0) {
        rect.right = rect.left + metrics.size(0, displayed(text).remove('\r')).width();
        rect.bottom = rect.top + height;
    } else {
        const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        const int alignment = (flags & DT_CENTER) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
        surface->drawText(text, box,
                          (flags & DT_WORDBREAK) != 0 ? alignment | Qt::TextWordWrap : alignment);
    }
    return height;
}

// Only a release ends Qt's hold, and the window system keeps the real one to itself after a move.
// Until the next click, no other control would then get to show its pointer.
void ReleaseCapture() {
    const auto window = EventLoop::get().frontWindow();
    if (window && window->windowHandle() != nullptr) {
        const QPointF pointer = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(pointer), pointer,
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &release);
    }
}

void SendMessageA(HWND window, Message /*message*/, FramePart /*part*/) {
    if (QWindow* const handle = window->windowHandle()) {
        startSystemMove(*handle);
    }
}

} // namespace kesmo::forms
