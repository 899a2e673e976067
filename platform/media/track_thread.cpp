/*
 * Gives one file a thread that waits its turn, opens the track, starts the scan beside it and then
 * decodes playbacks as they are handed over. The outcome of the opening and the length go back
 * through a shared state under its lock. A failure ends the decoding, and later playbacks are just
 * given an end.
 */
#include "platform/media/track_thread.h"

#include "platform/error.h"
#include "platform/media/mailbox.h"

namespace kesmo::media {

struct TrackThread::Shared {
    Mailbox mailbox;

    std::mutex mutex; // guards the rest
    std::condition_variable answered;
    bool opening = true;
    std::optional<std::string> failure;
    std::optional<Time> length;

    void answer(std::optional<std::string> reasonForFailure) {
        const std::scoped_lock lock(mutex);
        opening = false;
        failure = std::move(reasonForFailure);
        answered.notify_one();
    }
};

// The thread holds its own reference to the shared state, which therefore outlives this object if
// the thread is still stuck.
TrackThread::TrackThread(const std::string& path, std::shared_ptr<Turnstile> turnstile)
    : shared_(std::make_shared<Shared>()),
      thread_([path, turnstile = std::move(turnstile), shared = shared_](
                  const std::stop_token& stop) { run(path, *turnstile, *shared, stop); }) {}

void TrackThread::run(const std::string& path, Turnstile& turnstile, Shared& shared,
                      const std::stop_token& stop) {
    try {
        // Declared before the track, so it is given up after the file has been closed. A failure
        // gives it up too, before the handler starts waiting for playbacks.
        const Turnstile::Turn turn(turnstile, path, stop);
        Track track(path);
        // An exception from the scan stays in this future, which nobody asks: the length remains
        // unknown and decoding goes on.
        const auto scan = std::async(std::launch::async, [&] { // joined before the track goes
            const auto length = track.scan(stop);
            const std::scoped_lock lock(shared.mutex);
            shared.length = length;
        });
        shared.answer(std::nullopt);
        while (const auto playback = shared.mailbox.take(stop)) {
            playback->decode(track);
        }
    } catch (const std::exception& failure) {
        shared.answer(failure.what());
        // If that came too late, the file has been loaded all the same. It then passes for the
        // shortest track that a playlist goes on from.
        while (const auto playback = shared.mailbox.take(stop)) {
            playback->endAt(std::chrono::seconds(1));
        }
    }
}

void TrackThread::awaitOpening(std::chrono::milliseconds patience) const {
    std::unique_lock lock(shared_->mutex);
    // Running out of patience is not a failure: the call returns normally, and isOpening() still
    // says true.
    shared_->answered.wait_for(lock, patience, [this] { return !shared_->opening; });
    if (shared_->failure) {
        throw Error(*shared_->failure);
    }
}

bool TrackThread::isOpening() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->opening;
}

std::optional<Time> TrackThread::length() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->length;
}

void TrackThread::give(std::shared_ptr<Playback> playback) {
    shared_->mailbox.put(std::move(playback));
}

} // namespace kesmo::media
