#pragma once

#include "platform/forms/controls.h"

// What the windows ask of the window system directly: drawing text, and moving a window.
namespace kesmo::forms {

/// In pixels; `right` and `bottom` lie just outside.
struct RECT {
    std::int32_t left, top, right, bottom;
};

constexpr unsigned DT_CENTER = 0x1;     ///< centre each line
constexpr unsigned DT_WORDBREAK = 0x10; ///< also break lines between words
constexpr unsigned DT_CALCRECT = 0x400; ///< draw nothing; fit `right` and `bottom` to the text

/// Draws `text`, whose lines end in CR LF, into `rect` in the surface's font and colour, or
/// measures it. Gives 0 on failure, else the height of the text's unbroken lines.
int DrawTextA(HDC surface, std::string_view text, RECT& rect, unsigned flags);

/// Ends the hold on the mouse that a press has given to a control.
void ReleaseCapture();

enum Message { WM_NCLBUTTONDOWN = 0xA1 }; ///< the left button was pressed on the window's frame
enum FramePart { HTCAPTION = 2 };         ///< its title bar

/// Has the window system act on the message: it moves the window until the button is released.
void SendMessageA(HWND window, Message message, FramePart part);

} // namespace kesmo::forms
