/*
 * Has the window run the player's commit() before each wait; the callback captures this, so the
 * control must stay put.
 */
#include "platform/forms/media_control.h"

#include "platform/forms/qt/window_widget.h"

namespace kesmo::forms {

MediaControl::MediaControl(Window& window, std::unique_ptr<media::MediaPlayer> player)
    : player_(std::move(player)) {
    window.widget().beforeEachWait([this] { player_->commit(); });
}

} // namespace kesmo::forms
