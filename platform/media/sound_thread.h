#pragma once

#include "platform/media/background_thread.h"
#include "platform/media/mailbox.h"

namespace kesmo::media {

/// The thread that talks to the sound device. It never touches a file, so it is always free to
/// pause, or to go on to another playback.
class SoundThread {
public:
    explicit SoundThread(SoundDevice device)
        : thread_(
              [mailbox = mailbox_,
               output = SoundOutput(std::move(device))](const std::stop_token& stop) mutable {
                  while (const auto playback = mailbox->take(stop)) {
                      playback->sound(output);
                  }
              },
              timeToCloseTheDevice) {}

    /// It is taken up once the one before has ended or been abandoned.
    void give(std::shared_ptr<Playback> playback) { mailbox_->put(std::move(playback)); }

private:
    static constexpr std::chrono::milliseconds timeToCloseTheDevice{300};

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    BackgroundThread thread_;
};

} // namespace kesmo::media
