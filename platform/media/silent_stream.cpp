#include "platform/media/sound_stream.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace kesmo::media {
namespace {

// Needs no thread: whoever asks how far it has played makes it catch up with the clock.
class SilentStream final : public SoundStream {
public:
    SilentStream(int rate, SampleQueue& queue) : period_(samplePeriod(rate)), queue_(queue) {}

    void start() override {
        const std::scoped_lock lock(mutex_);
        started_ = Clock::now();
    }

    void stop() override {
        const std::scoped_lock lock(mutex_);
        earlier_ = runningTime();
        started_.reset();
    }

    std::int64_t played() override {
        const std::scoped_lock lock(mutex_);
        const auto due = static_cast<std::int64_t>(runningTime() / period_);
        std::array<Sample, 1024> unheard{};
        while (played_ < due) {
            const std::int64_t count = std::min(due - played_, std::ssize(unheard));
            queue_.pull({unheard.data(), static_cast<std::size_t>(count)});
            played_ += count;
        }
        return played_;
    }

    bool lost() const override { return false; }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Seconds runningTime() const {
        return earlier_ + (started_ ? Clock::now() - *started_ : Clock::duration{});
    }

    Time period_;
    SampleQueue& queue_;

    std::mutex mutex_; // guards the rest, and makes the callers take turns at the queue
    std::optional<Clock::time_point> started_;
    Seconds earlier_{};
    std::int64_t played_ = 0;
};

} // namespace

std::unique_ptr<SoundStream> openSilentStream(int rate, SampleQueue& queue) {
    return std::make_unique<SilentStream>(rate, queue);
}

} // namespace kesmo::media
