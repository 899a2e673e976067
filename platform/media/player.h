#pragma once

#include "platform/media/media_player.h"
#include "platform/media/sound_stream.h"

namespace kesmo::media {

/// The media player that really plays MP3 files, on the given device.
std::unique_ptr<MediaPlayer> makePlayer(SoundDevice device = openSystemStream);

} // namespace kesmo::media
