#pragma once

#include "platform/media/background_thread.h"
#include "platform/media/playback.h"

namespace kesmo::media {

/// The thread that decodes and that talks to the sound device, so that the window does neither.
class SoundThread {
public:
    /// What is to be heard. Only the latest order counts.
    struct Order {
        std::shared_ptr<Playback> playback;
        bool playing = false;
    };

    explicit SoundThread(SoundDevice device);

    void give(Order order);

private:
    class Mailbox;
    static void run(Mailbox& mailbox, SoundOutput& output, const std::stop_token& stop);

    std::shared_ptr<Mailbox> mailbox_;
    BackgroundThread thread_;
};

} // namespace kesmo::media
