#pragma once

#include "platform/media/units.h"

#include <array>
#include <atomic>
#include <memory>

namespace kesmo::media {

/// Carries samples from the decoding thread to the sound callback. Neither side ever waits.
class SampleQueue {
public:
    /// About three seconds: enough to sit out a slow disk or a busy machine.
    static constexpr std::int64_t capacity = std::int64_t{1} << 17;

    /// How many samples have been put in so far.
    std::int64_t pushed() const { return pushed_; }
    std::int64_t room() const { return capacity - (pushed_ - pulled_); }
    /// There must be room for them.
    void push(std::span<const Sample> samples);

    /// Fills `output`, with silence once the queue is empty. Gives the count of real samples.
    std::size_t pull(std::span<Sample> output);

    /// Converts a count of samples that the device has played, silence included, into a count of
    /// pushed ones. It runs on past pushed() while the silence after the last sample is played.
    std::int64_t withoutGaps(std::int64_t played) const { return played - gaps_; }
    std::int64_t pulled() const { return pulled_; }

private:
    using Ring = std::array<Sample, capacity>;

    std::unique_ptr<Ring> ring_ = std::make_unique_for_overwrite<Ring>();
    std::atomic<std::int64_t> pushed_ = 0;
    std::atomic<std::int64_t> pulled_ = 0;
    std::atomic<std::int64_t> gaps_ = 0; ///< silence that more samples came after
    std::int64_t silence_ = 0;           ///< since the last sample; the pulling side's own
};

} // namespace kesmo::media
