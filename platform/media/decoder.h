#pragma once

#include "platform/media/track.h"

#include <memory>

struct mpg123_handle_struct;

namespace kesmo::media {

/// A run of decoded samples.
struct Block {
    std::span<const Sample> samples; ///< valid until the decoder moves on
    int rate = 0;
    Time start{};
};

/// Turns a track into samples, from an exact place on.
class Decoder {
public:
    /// The track must outlive the decoder.
    Decoder(const Track& track, Time from);

    /// Takes one short step. There are no samples where it led through junk or towards the place
    /// to start from, and never more than FrameHeader::mostSamples.
    Block step();

    bool atEnd() const { return reader_.atEnd(); }
    /// How far into the track the steps have come.
    Time time() const { return reader_.place().time; }

private:
    struct DeleteHandle {
        void operator()(mpg123_handle_struct* handle) const;
    };

    void restart(const StreamFormat& format);
    std::span<const Sample> decode(const Frame& frame);

    Time from_;
    FrameReader reader_;
    std::unique_ptr<mpg123_handle_struct, DeleteHandle> handle_;
    bool inStream_ = false; ///< the library has decoded the frame before this one
};

} // namespace kesmo::media
