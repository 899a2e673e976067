#pragma once

class QWindow;

namespace kesmo::forms {

/// Has the window system move the window with the mouse until the pressed button is released.
void startSystemMove(QWindow& window);

} // namespace kesmo::forms
