#include "platform/media/playback.h"

#include <algorithm>
#include <utility>

namespace kesmo::media {
namespace {

using namespace std::chrono_literals;

// The sound starts once this much is queued; the device may take half of it in its first gulp.
constexpr Time headStart = 2s;
// How often the queue is topped up.
constexpr Time refillInterval = 1s;
// A device only estimates what has been heard, so it gets this much longer to finish.
constexpr Time afterglow = 50ms;

} // namespace

Playback::Playback(std::shared_ptr<const Track> track, Time from)
    : track_(std::move(track)), heard_(from) {}

Time Playback::position() {
    const Time last = length().value_or(Time::max());
    const std::scoped_lock lock(mutex_);
    if (stream() != nullptr) {
        const SampleQueue& queue = stretch_->queue;
        const std::int64_t played = stream()->played();
        const std::int64_t heard = std::min(queue.pulled(), queue.withoutGaps(played));
        heard_ = std::max(heard_, stretch_->start + heard * samplePeriod(stretch_->rate));
    }
    return std::min(heard_, last);
}

std::optional<Time> Playback::length() const {
    const std::scoped_lock lock(mutex_);
    return end_ ? end_ : track_->length();
}

void Playback::play(const SoundOutput& output) {
    if (stream() != nullptr && (stream()->lost() || output.isSilent())) {
        release(); // so that work() tries for a device again
    }
    if (!std::exchange(playing_, true) && stream() != nullptr) {
        stream()->start();
    }
}

void Playback::pause() {
    if (std::exchange(playing_, false) && stream() != nullptr) {
        stream()->stop();
    }
}

void Playback::release() {
    position();
    endStretch();
    decoder_.reset();
    block_ = {};
    playing_ = false;
}

Playback::Rest Playback::work(SoundOutput& output) {
    if (!playing_) {
        return std::nullopt;
    }
    try {
        return advance(output);
    } catch (const std::exception&) {
        // Out of memory, or the decoder would not start: the track ends here.
        release();
        const std::scoped_lock lock(mutex_);
        end_ = heard_;
        return std::nullopt;
    }
}

Playback::Rest Playback::advance(SoundOutput& output) {
    const Time heard = position(); // also keeps the place fresh, should the device go away
    if (stream() != nullptr && stream()->lost()) {
        release();
        return std::nullopt;
    }
    if (!decoder_) {
        decoder_.emplace(*track_, heard);
    }

    const Time before = decoder_->time();
    const Supply supply = decodeSome();
    if (stretch_ && stream() == nullptr) {
        const bool inJunk = decoder_->time() == before; // of which there may be gigabytes
        if (supply != Supply::Wanting || inJunk || before - stretch_->start >= headStart) {
            startStream(output);
        }
    }
    if (supply == Supply::Wanting) {
        return 0ms;
    }
    const Time rest = supply == Supply::Full ? refillInterval : timeUntilPlayedOut();
    if (rest > Time{}) {
        return std::chrono::ceil<std::chrono::milliseconds>(std::min(rest, refillInterval)) + 1ms;
    }

    position();
    endStretch();
    if (block_.samples.empty()) {
        release();
        return std::nullopt;
    }
    return 0ms; // the track goes on at another rate
}

// Stops after about a millisecond's work, so that commands are not kept waiting.
Playback::Supply Playback::decodeSome() {
    Supply supply = Supply::Wanting;
    for (int steps = 0; steps < 64 && supply == Supply::Wanting; ++steps) {
        supply = decodeOne();
    }
    return supply;
}

Playback::Supply Playback::decodeOne() {
    if (block_.samples.empty()) {
        if (decoder_->atEnd()) {
            const std::scoped_lock lock(mutex_);
            end_ = decoder_->time();
            return Supply::Complete;
        }
        block_ = decoder_->step();
        return Supply::Wanting;
    }
    if (!stretch_) {
        auto stretch = std::make_unique<Stretch>();
        stretch->rate = block_.rate;
        stretch->start = block_.start;
        const std::scoped_lock lock(mutex_);
        stretch_ = std::move(stretch);
    }
    if (block_.rate != stretch_->rate) {
        return Supply::Complete;
    }
    if (stretch_->queue.room() < std::ssize(block_.samples)) {
        return Supply::Full;
    }
    stretch_->queue.push(std::exchange(block_.samples, {}));
    return Supply::Wanting;
}

void Playback::startStream(SoundOutput& output) {
    auto stream = output.open(stretch_->rate, stretch_->queue);
    stream->start();
    const std::scoped_lock lock(mutex_);
    stretch_->stream = std::move(stream);
}

Time Playback::timeUntilPlayedOut() {
    if (!stretch_) {
        return {};
    }
    const SampleQueue& queue = stretch_->queue;
    const std::int64_t played = stream()->played();
    const std::int64_t unpulled = queue.pushed() - queue.pulled();
    const std::int64_t left = unpulled > 0 ? unpulled : queue.pushed() - queue.withoutGaps(played);
    return left * samplePeriod(stretch_->rate) + afterglow;
}

void Playback::endStretch() {
    std::unique_lock lock(mutex_);
    const auto ended = std::move(stretch_);
    lock.unlock(); // closing the stream waits for the device
}

} // namespace kesmo::media
