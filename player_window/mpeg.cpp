/*
 * Drags a window by giving up the mouse capture before sending a caption press.
 */
#include "player_window/mpeg.h"

#include "platform/forms/window_system.h"

namespace kesmo::MPEG {

void DragWindow(forms::Form& window) {
    forms::ReleaseCapture();
    forms::SendMessageA(window.hWnd(), forms::WM_NCLBUTTONDOWN, forms::HTCAPTION);
}

} // namespace kesmo::MPEG
