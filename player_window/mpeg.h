#pragma once

#include "platform/forms/form.h"

namespace kesmo::MPEG {

/// Hands the press of the left button that is under way to the window system, which then moves
/// the window with the mouse as if it were held by a title bar.
void DragWindow(forms::Form& window);

} // namespace kesmo::MPEG
