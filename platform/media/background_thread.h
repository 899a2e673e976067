#pragma once

#include <chrono>
#include <future>
#include <thread>

namespace kesmo::media {

/// A thread that is told to stop when this object goes, and is waited for no longer than `grace`:
/// one that hangs on a dead medium or a frozen sound server must not take the window with it. It is
/// then left to finish by itself, so its work has to own everything that it touches.
class BackgroundThread {
public:
    template <std::invocable<std::stop_token> Work>
    explicit BackgroundThread(Work work, std::chrono::milliseconds grace = {}) : grace_(grace) {
        // The task also keeps an exception from crossing the thread's end.
        std::packaged_task<void(std::stop_token)> task(std::move(work));
        done_ = task.get_future();
        thread_ = std::jthread(std::move(task));
    }

    ~BackgroundThread() {
        thread_.request_stop();
        if (done_.wait_for(grace_) != std::future_status::ready) {
            thread_.detach();
        }
    }

    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;

private:
    std::chrono::milliseconds grace_;
    std::future<void> done_;
    std::jthread thread_;
};

} // namespace kesmo::media
