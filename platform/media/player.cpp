#include "platform/media/player.h"

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/media/sound_thread.h"
#include "platform/media/track_thread.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kesmo::media {
namespace {

using Seconds = std::chrono::duration<double>;

// The window's side of playing. No command starts a sound: that is left to commit().
class Player final : public MediaPlayer {
public:
    Player(SoundDevice device, std::chrono::milliseconds patience)
        : patience_(patience), soundThread_(std::move(device)) {}

    ~Player() override { playback_->abandon(); }

    void open(const std::string& path) override {
        auto track = std::make_unique<TrackThread>(path, turnstile_);
        // Clicking on through a dead folder must not cost the whole wait each time.
        const bool stalling =
            track_ && track_->isOpening() && files::folderOf(path) == files::folderOf(path_);
        track->awaitOpening(stalling ? patience_ / 10 : patience_);
        track_ = std::move(track);
        path_ = path;
        moveTo(Time{});
        playing_ = true;
    }

    std::string fileName() const override { return files::nameOf(path_); }

    void play() override {
        if (heard() == knownLength()) {
            moveTo(Time{});
        } else if (playback_->lacksDevice()) {
            moveTo(heard());
        }
        playing_ = true;
    }

    void pause() override { playing_ = false; }

    void stop() override {
        moveTo(Time{});
        playing_ = false;
    }

    double position() const override { return track_ ? Seconds(heard()).count() : nothingLoaded; }

    void setPosition(double seconds) override {
        if (std::isnan(seconds)) {
            throw Error("The position is not a number");
        }
        // heard() keeps the position within the track; this keeps it within Time.
        constexpr double beyondAnyTrack = 1e9;
        moveTo(std::chrono::round<Time>(Seconds(std::clamp(seconds, 0.0, beyondAnyTrack))));
    }

    double length() const override { return Seconds(knownLength().value_or(Time{})).count(); }

    void commit() override {
        playback_->setPlaying(playing_);
        if (track_ && std::exchange(moved_, false)) {
            track_->give(playback_);
            soundThread_.give(playback_);
        }
    }

private:
    // The playback knows better than the scan: the medium may have given out since.
    std::optional<Time> knownLength() const {
        const auto end = playback_->end();
        return end || !track_ ? end : track_->length();
    }

    Time heard() const {
        return std::min(playback_->position(), knownLength().value_or(Time::max()));
    }

    void moveTo(Time time) {
        std::exchange(playback_, std::make_shared<Playback>(time))->abandon();
        moved_ = true;
    }

    std::chrono::milliseconds patience_;
    std::shared_ptr<Turnstile> turnstile_ = std::make_shared<Turnstile>();
    SoundThread soundThread_;
    std::unique_ptr<TrackThread> track_; ///< null while nothing is loaded
    std::string path_;
    std::shared_ptr<Playback> playback_ = std::make_shared<Playback>(Time{});
    bool moved_ = false; ///< the threads have not been given this playback yet
    bool playing_ = false;
};

} // namespace

std::unique_ptr<MediaPlayer> makePlayer(SoundDevice device, std::chrono::milliseconds patience) {
    return std::make_unique<Player>(std::move(device), patience);
}

} // namespace kesmo::media
