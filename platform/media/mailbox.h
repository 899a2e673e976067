#pragma once

#include "platform/media/playback.h"

#include <stop_token>
#include <utility>

namespace kesmo::media {

/// Hands playbacks to a thread. Only the latest one counts.
class Mailbox {
public:
    void put(std::shared_ptr<Playback> playback) {
        const std::scoped_lock lock(mutex_);
        playback_ = std::move(playback);
        filled_.notify_one();
    }

    /// Waits for the next playback. Gives null if the thread is to stop instead.
    std::shared_ptr<Playback> take(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        filled_.wait(lock, stop, [this] { return playback_ != nullptr; });
        return stop.stop_requested() ? nullptr : std::exchange(playback_, nullptr);
    }

private:
    std::mutex mutex_;
    std::condition_variable_any filled_;
    std::shared_ptr<Playback> playback_;
};

} // namespace kesmo::media
