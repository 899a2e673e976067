#pragma once

#include "platform/forms/form.h"
#include "platform/media/media_player.h"

namespace kesmo::forms {

/// Seats a media player on a window, unseen. It goes when the window is unloaded.
class MediaControl {
public:
    MediaControl(Window& window, std::unique_ptr<media::MediaPlayer> player);

    media::MediaPlayer* operator->() const { return player_.get(); }

private:
    std::unique_ptr<media::MediaPlayer> player_;
};

} // namespace kesmo::forms
