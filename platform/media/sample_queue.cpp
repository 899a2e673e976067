/*
 * Copies samples in and out of a ring by two counts that only grow, the place in the ring being
 * the count modulo capacity. Each side raises its own count after copying, so the other side never
 * touches samples that are still being copied.
 */
#include "platform/media/sample_queue.h"

#include <algorithm>

namespace kesmo::media {

void SampleQueue::push(std::span<const Sample> samples) {
    const std::int64_t start = pushed_ % capacity;
    const std::int64_t beforeWrap = std::min(std::ssize(samples), capacity - start);
    std::copy_n(samples.begin(), beforeWrap, ring_->begin() + start);
    std::copy(samples.begin() + beforeWrap, samples.end(), ring_->begin());
    pushed_ += std::ssize(samples);
}

std::size_t SampleQueue::pull(std::span<Sample> output) {
    const std::int64_t count = std::min(std::ssize(output), pushed_ - pulled_);
    const std::int64_t start = pulled_ % capacity;
    const std::int64_t beforeWrap = std::min(count, capacity - start);
    auto next = std::copy_n(ring_->begin() + start, beforeWrap, output.begin());
    next = std::copy_n(ring_->begin(), count - beforeWrap, next);
    std::fill(next, output.end(), Sample{});
    // Silence becomes a gap only once samples follow it: 200 samples for an output of 512 leave
    // 312 in silence_, which the next non-empty pull moves to gaps_.
    if (count > 0) {
        gaps_ += silence_;
        silence_ = 0;
    }
    silence_ += std::ssize(output) - count;
    pulled_ += count;
    return static_cast<std::size_t>(count);
}

} // namespace kesmo::media
