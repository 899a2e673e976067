/*
 * Opens a stream on the device or, if that throws an Error, a silent one with the same rate and
 * queue, so that playing can go on either way.
 */
#include "platform/media/sound_output.h"

#include "platform/error.h"

#include <cstdio>
#include <utility>

namespace kesmo::media {

std::unique_ptr<SoundStream> SoundOutput::open(int rate, SampleQueue& queue) {
    try {
        auto stream = device_(rate, queue);
        silent_ = false;
        return stream;
    } catch (const Error& error) {
        if (!std::exchange(silent_, true)) {
            std::fprintf(stderr, "kesmo-player: %s; playing silently\n", error.what());
        }
        return openSilentStream(rate, queue);
    }
}

} // namespace kesmo::media
