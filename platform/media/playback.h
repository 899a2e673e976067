#pragma once

#include "platform/media/decoder.h"
#include "platform/media/sound_output.h"

#include <condition_variable>

namespace kesmo::media {

/// One pass through a track, from a given place to its end. An open, a seek and a stop each begin
/// a new one, which shares no samples with the last: that is why the old place cannot be heard.
///
/// It is where three threads meet: the track's thread fills it, the sound thread plays it, and the
/// window steers it. None of them holds its lock while waiting for the medium or the device.
class Playback {
public:
    /// Begins paused.
    explicit Playback(Time from) : from_(from), heard_(from) {}

    // For the window.

    void setPlaying(bool playing);
    /// Falls silent for good, and sends the other two threads on.
    void abandon();
    Time position();
    /// Where this pass has found the track to end.
    std::optional<Time> end() const;
    /// Whether its device has gone or was never there. Only a new playback tries for one again.
    bool lacksDevice() const;

    // For the track's thread.

    /// Keeps the sound supplied until the track ends or the playback is over.
    void decode(const Track& track);
    /// No more samples will come.
    void endAt(Time end);

    // For the sound thread.

    /// Plays and pauses until the track has been heard or the playback is over.
    void sound(SoundOutput& output);

private:
    /// A stretch of the track at one sample rate, which is what one stream can play. Nearly every
    /// track is a single one. The track's thread begins it, and the sound thread ends it.
    struct Stretch {
        int rate = 0;
        Time start{};
        SampleQueue queue{};
        std::int64_t steps = 0; ///< of the decoder, since it began
        bool complete = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    bool enqueue(const Block& block);
    // These need the lock.
    bool isReadyToSound() const;
    void playStretch(SoundOutput& output, Lock& lock);
    Time timeUntilPlayedOut() const;
    void updateHeard();
    void rest(Lock& lock, Time longest);

    const Time from_;

    mutable std::mutex mutex_; // guards the rest
    std::condition_variable changed_;
    bool playing_ = false;
    bool over_ = false; ///< abandoned, or its device has gone
    bool silent_ = false;
    std::unique_ptr<Stretch> stretch_;
    SoundStream* stream_ = nullptr; ///< the sound thread's, while it plays the stretch
    Time heard_;
    std::optional<Time> end_;
};

} // namespace kesmo::media
