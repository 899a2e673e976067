#pragma once

#include "platform/media/sample_queue.h"

#include <functional>

namespace kesmo::media {

/// Plays what a SampleQueue holds, at one rate. It begins stopped, and destroying it discards
/// whatever has not been heard yet. One thread drives it; any thread may call played().
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Goes on exactly where stop() left off.
    virtual void start() = 0;
    virtual void stop() = 0;

    /// How many of the samples that it pulled have been heard; 0 if it cannot tell.
    virtual std::int64_t played() = 0;
    /// Whether the device has gone away. A stream does not recover from that.
    virtual bool lost() const = 0;
};

/// Opens a stream on a sound device, or fails. The queue must outlive the stream.
using SoundDevice = std::function<std::unique_ptr<SoundStream>(int rate, SampleQueue& queue)>;

/// The user's sound server, or the sound card where there is none.
std::unique_ptr<SoundStream> openSystemStream(int rate, SampleQueue& queue);

/// Uses up the samples in real time, without a sound.
std::unique_ptr<SoundStream> openSilentStream(int rate, SampleQueue& queue);

} // namespace kesmo::media
