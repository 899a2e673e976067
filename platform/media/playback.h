#pragma once

#include "platform/media/decoder.h"
#include "platform/media/sound_output.h"

namespace kesmo::media {

/// One pass through a track, from a given place to its end. An open, a seek and a stop each begin
/// a new one, which shares no samples with the last: that is why the old place cannot be heard.
class Playback {
public:
    /// How long there is nothing to do; without a value, until the next command.
    using Rest = std::optional<std::chrono::milliseconds>;

    /// Costs nothing until it is played.
    Playback(std::shared_ptr<const Track> track, Time from);

    // For any thread. These wait for neither the disk nor the device.

    Time position();
    /// Where this pass found the track to end, or else what the scan found.
    std::optional<Time> length() const;

    // For the sound thread alone.

    void play(const SoundOutput& output);
    void pause();
    /// Does a short piece of whatever is due: decoding, starting the sound, ending it.
    Rest work(SoundOutput& output);
    /// Falls silent and lets go of the device and the buffers. Only the position is kept.
    void release();

private:
    /// A stretch of the track at one sample rate, which is what one stream can play. Nearly every
    /// track is a single one.
    struct Stretch {
        int rate = 0;
        Time start{};
        SampleQueue queue;
        std::unique_ptr<SoundStream> stream; // after the queue, from which it pulls
    };

    enum class Supply { Wanting, Full, Complete };

    Rest advance(SoundOutput& output);
    Supply decodeSome();
    Supply decodeOne();
    void startStream(SoundOutput& output);
    Time timeUntilPlayedOut();
    void endStretch();
    SoundStream* stream() const { return stretch_ ? stretch_->stream.get() : nullptr; }

    std::shared_ptr<const Track> track_;

    // The sound thread's own.
    bool playing_ = false;
    std::optional<Decoder> decoder_;
    Block block_; ///< decoded, but not queued yet

    // Guards what follows, and the stretch's stream pointer. Only the sound thread changes the
    // pointers, so it reads them without the lock, and never holds it while the device is busy.
    mutable std::mutex mutex_;
    std::unique_ptr<Stretch> stretch_;
    Time heard_;
    std::optional<Time> end_;
};

} // namespace kesmo::media
