#pragma once

#include "platform/media/media_player.h"
#include "platform/media/sound_stream.h"

namespace kesmo::media {

/// The media player that really plays MP3 files, on the given device. An open waits for the medium
/// no longer than `patience`.
std::unique_ptr<MediaPlayer>
makePlayer(SoundDevice device = openSystemStream,
           std::chrono::milliseconds patience = std::chrono::milliseconds(100));

} // namespace kesmo::media
