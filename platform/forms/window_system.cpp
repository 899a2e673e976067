#include "platform/forms/window_system.h"

#include "platform/forms/qt/canvas.h"
#include "platform/forms/qt/system_move.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_widget.h"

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

// Qt itself lets go of the grab that comes with a press, when it hands a move over.
void ReleaseCapture() {
    if (QWidget* const grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

void SendMessageA(HWND window, Message /*message*/, FramePart /*part*/) {
    if (QWindow* const handle = window->windowHandle()) {
        startSystemMove(*handle);
    }
}

} // namespace kesmo::forms
