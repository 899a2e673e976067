/*
 * Runs a loop that lets the current playback work, then waits at a mailbox for as long as that
 * work allows. An order that arrives cuts the wait short, may switch to another playback, and
 * plays or pauses it. Every call on a playback is made from this loop.
 */
#include "platform/media/sound_thread.h"

#include <condition_variable>
#include <utility>

namespace kesmo::media {

class SoundThread::Mailbox {
public:
    void put(Order order) {
        {
            const std::scoped_lock lock(mutex_);
            // There is one slot: an order not yet taken is overwritten, so the thread acts on the
            // latest only.
            order_ = std::move(order);
        }
        filled_.notify_one();
    }

    /// Waits until there is an order, the rest is over, or the thread is to stop.
    std::optional<Order> take(Playback::Rest rest, const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        const auto isFilled = [this] { return order_.has_value(); };
        // No rest means waiting for an order or a stop, however long. A rest of zero or less skips
        // the wait and just looks into the slot.
        if (!rest) {
            filled_.wait(lock, stop, isFilled);
        } else if (rest->count() > 0) {
            filled_.wait_for(lock, stop, *rest, isFilled);
        }
        return std::exchange(order_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::condition_variable_any filled_;
    std::optional<Order> order_;
};

SoundThread::SoundThread(SoundDevice device)
    : mailbox_(std::make_shared<Mailbox>()),
      thread_([mailbox = mailbox_, output = SoundOutput(std::move(device))](
                  const std::stop_token& stop) mutable { run(*mailbox, output, stop); }) {}

void SoundThread::give(Order order) {
    mailbox_->put(std::move(order));
}

void SoundThread::run(Mailbox& mailbox, SoundOutput& output, const std::stop_token& stop) {
    std::shared_ptr<Playback> current;
    // Released here, so that the device is closed by this thread and not by the last owner.
    const auto replaceCurrent = [&](const std::shared_ptr<Playback>& next) {
        // An order for the playback already in hand, such as a pause, must not release it.
        if (current && current != next) {
            current->release();
        }
        current = next;
    };
    while (!stop.stop_requested()) {
        const Playback::Rest rest = current ? current->work(output) : std::nullopt;
        if (const auto order = mailbox.take(rest, stop)) {
            replaceCurrent(order->playback);
            if (order->playing) {
                current->play(output);
            } else {
                current->pause();
            }
        }
    }
    // The last playback has no successor to push it out, so it is released here, still on this
    // thread.
    replaceCurrent(nullptr);
}

} // namespace kesmo::media
