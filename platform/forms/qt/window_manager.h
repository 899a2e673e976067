#pragma once

class QWindow;

// What Qt leaves undone towards a window manager.
namespace kesmo::forms {

/// Has the window system move the window with the mouse until the pressed button is released.
void startSystemMove(QWindow& window);

/// Asks for a frame by which the window can be moved and closed, and nothing else.
void askForFixedFrame(QWindow& window);

} // namespace kesmo::forms
