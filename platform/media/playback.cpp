#include "platform/media/playback.h"

#include <algorithm>
#include <utility>

namespace kesmo::media {
namespace {

using namespace std::chrono_literals;

// The sound starts after this many steps of the decoder. In any format that is two seconds, of
// which the device may take half in its first gulp; unless it is junk, which may go on for long.
constexpr int headStart = 90;
static_assert(headStart <= SampleQueue::capacity / FrameHeader::mostSamples);
// How often the queue is topped up, and the device looked after.
constexpr Time refillInterval = 1s;
// A device only estimates what has been heard, so it gets this much longer to finish.
constexpr Time afterglow = 50ms;

} // namespace

void Playback::setPlaying(bool playing) {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(playing_, playing) != playing) {
        changed_.notify_all();
    }
}

void Playback::abandon() {
    const std::scoped_lock lock(mutex_);
    over_ = true;
    changed_.notify_all();
}

Time Playback::position() {
    const std::scoped_lock lock(mutex_);
    updateHeard();
    return heard_;
}

std::optional<Time> Playback::end() const {
    const std::scoped_lock lock(mutex_);
    return end_;
}

bool Playback::lacksDevice() const {
    const std::scoped_lock lock(mutex_);
    return over_ || silent_ || (stream_ != nullptr && stream_->lost());
}

void Playback::decode(const Track& track) {
    try {
        Decoder decoder(track, from_);
        while (!decoder.atEnd()) {
            if (!enqueue(decoder.step())) {
                return;
            }
        }
        endAt(decoder.time());
    } catch (const std::exception&) {
        endAt(position()); // out of memory, or the decoder would not start
    }
}

// Waits until there is room for the block. Gives false if the playback is over.
bool Playback::enqueue(const Block& block) {
    Lock lock(mutex_);
    if (!block.samples.empty()) {
        if (stretch_ && stretch_->rate != block.rate) {
            stretch_->complete = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return over_ || !stretch_; });
        }
        if (!stretch_) {
            stretch_ = std::make_unique<Stretch>();
            stretch_->rate = block.rate;
            stretch_->start = block.start;
        }
        while (!over_ && stretch_->queue.room() < std::ssize(block.samples)) {
            rest(lock, refillInterval);
        }
    }
    if (stretch_ && !over_) {
        stretch_->queue.push(block.samples);
        if (++stretch_->steps == headStart) {
            changed_.notify_all();
        }
    }
    return !over_;
}

void Playback::endAt(Time end) {
    const std::scoped_lock lock(mutex_);
    end_ = end;
    if (stretch_) {
        stretch_->complete = true;
    }
    changed_.notify_all();
}

void Playback::sound(SoundOutput& output) {
    Lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return over_ || (playing_ && isReadyToSound()); });
        if (over_) {
            return;
        }
        if (!stretch_) {
            heard_ = *end_;
            return;
        }
        playStretch(output, lock);
    }
}

bool Playback::isReadyToSound() const {
    return stretch_ ? stretch_->complete || stretch_->steps >= headStart : end_.has_value();
}

void Playback::playStretch(SoundOutput& output, Lock& lock) {
    const auto unlocked = [&lock](const auto& waitForDevice) {
        lock.unlock();
        waitForDevice();
        lock.lock();
    };
    Stretch& stretch = *stretch_;
    std::unique_ptr<SoundStream> stream;
    unlocked([&] { stream = output.open(stretch.rate, stretch.queue); });
    stream_ = stream.get();
    silent_ = output.isSilent();

    for (bool running = false; !over_;) {
        updateHeard();
        if (stream->lost()) {
            over_ = true;
        } else if (running != playing_) {
            running = playing_;
            unlocked([&] { running ? stream->start() : stream->stop(); });
        } else if (const Time left = timeUntilPlayedOut(); left > Time{}) {
            rest(lock, std::min(left, refillInterval));
        } else {
            break;
        }
    }

    updateHeard();
    stream_ = nullptr;
    unlocked([&] { stream.reset(); });
    stretch_.reset();
    changed_.notify_all();
}

Time Playback::timeUntilPlayedOut() const {
    if (!stretch_->complete) {
        return Time::max();
    }
    const SampleQueue& queue = stretch_->queue;
    const std::int64_t played = stream_->played();
    const std::int64_t unpulled = queue.pushed() - queue.pulled();
    const std::int64_t left = unpulled > 0 ? unpulled : queue.pushed() - queue.withoutGaps(played);
    return left * samplePeriod(stretch_->rate) + afterglow;
}

void Playback::updateHeard() {
    if (stream_ != nullptr) {
        const SampleQueue& queue = stretch_->queue;
        const std::int64_t played = stream_->played();
        const std::int64_t heard = std::min(queue.pulled(), queue.withoutGaps(played));
        heard_ = std::max(heard_, stretch_->start + heard * samplePeriod(stretch_->rate));
    }
}

// Until something changes. While the sound is paused, time changes nothing.
void Playback::rest(Lock& lock, Time longest) {
    if (playing_) {
        changed_.wait_for(lock, std::chrono::ceil<std::chrono::milliseconds>(longest));
    } else {
        changed_.wait(lock);
    }
}

} // namespace kesmo::media
