#include "platform/media/sound_stream.h"

#include "platform/error.h"

#include <cubeb/cubeb.h>

#include <string_view>

namespace kesmo::media {
namespace {

// How much sound the device holds. A PulseAudio server (PipeWire's too) stops at once however much
// that is, so it gets plenty, which saves wake-ups. A bare sound card may play on to the end of it.
std::chrono::milliseconds bufferFor(cubeb* context) {
    const bool stopsAtOnce = std::string_view(cubeb_get_backend_id(context)).starts_with("pulse");
    return std::chrono::milliseconds(stopsAtOnce ? 1000 : 80);
}

struct Destroy {
    void operator()(cubeb* context) const { cubeb_destroy(context); }
    void operator()(cubeb_stream* stream) const {
        cubeb_stream_stop(stream);
        cubeb_stream_destroy(stream);
    }
};

// Each stream has a context of its own. A context is bound to the sound system that it found
// first, and this way none outlives a sound server or misses one that has come back.
class SystemStream final : public SoundStream {
public:
    SystemStream(int rate, SampleQueue& queue) : queue_(queue) {
        cubeb* context = nullptr;
        if (cubeb_init(&context, "Kesmo's Player", nullptr) != CUBEB_OK) {
            throw Error("no sound system found");
        }
        context_.reset(context);

        cubeb_stream_params format{.format = CUBEB_SAMPLE_FLOAT32NE,
                                   .rate = static_cast<std::uint32_t>(rate),
                                   .channels = 2,
                                   .layout = CUBEB_LAYOUT_STEREO,
                                   .prefs = CUBEB_STREAM_PREF_NONE};
        const auto latency = static_cast<std::uint32_t>(bufferFor(context) / samplePeriod(rate));
        cubeb_stream* stream = nullptr;
        if (cubeb_stream_init(context, &stream, "Music", nullptr, nullptr, nullptr, &format,
                              latency, onData, onState, this) != CUBEB_OK) {
            throw Error("no sound device found");
        }
        stream_.reset(stream);
    }

    void start() override {
        if (cubeb_stream_start(stream_.get()) != CUBEB_OK) {
            lost_ = true;
        }
    }

    void stop() override { cubeb_stream_stop(stream_.get()); }

    std::int64_t played() override {
        std::uint64_t position = 0;
        const bool known = cubeb_stream_get_position(stream_.get(), &position) == CUBEB_OK;
        return known ? static_cast<std::int64_t>(position) : 0;
    }

    bool lost() const override { return lost_; }

private:
    // Always gives the full count: less would make cubeb drain the stream and end it for good.
    static long onData(cubeb_stream* /*stream*/, void* self, const void* /*input*/, void* output,
                       long count) noexcept {
        static_cast<SystemStream*>(self)->queue_.pull(
            {static_cast<Sample*>(output), static_cast<std::size_t>(count)});
        return count;
    }

    static void onState(cubeb_stream* stream, void* self, cubeb_state state) noexcept {
        std::atomic<bool>& lost = static_cast<SystemStream*>(self)->lost_;
        if (state == CUBEB_STATE_ERROR) {
            lost = true;
        } else if (state == CUBEB_STATE_STARTED && lost) {
            // The server died during the start, whose last step is to write to the stream all the
            // same, and to abort the process for it. A stopped stream is not written to.
            cubeb_stream_stop(stream);
        }
    }

    SampleQueue& queue_;
    std::atomic<bool> lost_ = false;
    std::unique_ptr<cubeb, Destroy> context_;
    std::unique_ptr<cubeb_stream, Destroy> stream_; // last, so that the callbacks end first
};

} // namespace

std::unique_ptr<SoundStream> openSystemStream(int rate, SampleQueue& queue) {
    return std::make_unique<SystemStream>(rate, queue);
}

} // namespace kesmo::media
