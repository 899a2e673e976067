#pragma once

#include "platform/media/sound_stream.h"

namespace kesmo::media {

/// A sound device, with silence to fall back on while it is missing.
class SoundOutput {
public:
    explicit SoundOutput(SoundDevice device) : device_(std::move(device)) {}

    /// Tries the device afresh. The first miss in a row is reported on standard error.
    std::unique_ptr<SoundStream> open(int rate, SampleQueue& queue);

    /// Whether the stream opened last is a silent one.
    bool isSilent() const { return silent_; }

private:
    SoundDevice device_;
    bool silent_ = false;
};

} // namespace kesmo::media
