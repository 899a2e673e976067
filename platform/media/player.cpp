#include "platform/media/player.h"

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/media/sound_thread.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kesmo::media {
namespace {

using Seconds = std::chrono::duration<double>;

// The window's side of playing. Commands only edit the order, which commit() hands over.
class Player final : public MediaPlayer {
public:
    explicit Player(SoundDevice device) : soundThread_(std::move(device)) {}

    void open(const std::string& path) override {
        const auto track = std::make_shared<Track>(path);
        scan_ = std::make_unique<BackgroundThread>(
            [track](const std::stop_token& stop) { track->scan(stop); });
        track_ = track;
        fileName_ = files::nameOf(path);
        moveTo(Time{});
        setPlaying(true);
    }

    std::string fileName() const override { return fileName_; }

    void play() override {
        if (track_ && order_.playback->position() == order_.playback->length()) {
            moveTo(Time{});
        }
        setPlaying(true);
    }

    void pause() override { setPlaying(false); }

    void stop() override {
        moveTo(Time{});
        setPlaying(false);
    }

    double position() const override {
        return track_ ? Seconds(order_.playback->position()).count() : nothingLoaded;
    }

    void setPosition(double seconds) override {
        if (std::isnan(seconds)) {
            throw Error("The position is not a number");
        }
        // The playback keeps the position within the track; this keeps it within Time.
        constexpr double beyondAnyTrack = 1e9;
        moveTo(std::chrono::round<Time>(Seconds(std::clamp(seconds, 0.0, beyondAnyTrack))));
    }

    double length() const override {
        return track_ ? Seconds(order_.playback->length().value_or(Time{})).count() : 0.0;
    }

    void commit() override {
        if (std::exchange(commanded_, false) && track_) {
            soundThread_.give(order_);
        }
    }

private:
    void moveTo(Time time) {
        if (track_) {
            order_.playback = std::make_shared<Playback>(track_, time);
            commanded_ = true;
        }
    }

    void setPlaying(bool playing) {
        order_.playing = playing;
        commanded_ = true;
    }

    std::shared_ptr<Track> track_;
    std::string fileName_;
    SoundThread::Order order_;
    bool commanded_ = false;
    std::unique_ptr<BackgroundThread> scan_;
    SoundThread soundThread_;
};

} // namespace

std::unique_ptr<MediaPlayer> makePlayer(SoundDevice device) {
    return std::make_unique<Player>(std::move(device));
}

} // namespace kesmo::media
