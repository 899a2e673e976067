#include "platform/media/decoder.h"

#include "platform/error.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kesmo::media {
namespace {

// A frame's data may begin in earlier frames: at the lowest bit rate, in the 85th before it.
// Decoding starts this much early, so that the samples are those of playing straight through.
constexpr Time runUp = std::chrono::milliseconds(2500);

constexpr std::array<Sample, FrameHeader::mostSamples> silence{};

// Loud music overshoots full scale a little. A damaged frame can do so a millionfold, which would
// come out at full blast however low the volume is set.
bool isCredible(Sample sample) {
    constexpr float limit = 8;
    return std::abs(sample.left) < limit && std::abs(sample.right) < limit;
}

} // namespace

void Decoder::DeleteHandle::operator()(mpg123_handle* handle) const {
    mpg123_delete(handle);
}

Decoder::Decoder(const Track& track, Time from)
    : from_(from), reader_(track.readerBefore(from - runUp)),
      handle_(mpg123_new(nullptr, nullptr)) {
    // The library gets whole frames, one at a time, and is to give all samples of each at once.
    constexpr long flags = MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_FORCE_STEREO |
                           MPG123_NO_READAHEAD | MPG123_IGNORE_INFOFRAME;
    if (!handle_ || mpg123_param(handle_.get(), MPG123_FLAGS, flags, 0) != MPG123_OK ||
        mpg123_format_none(handle_.get()) != MPG123_OK ||
        mpg123_format2(handle_.get(), 0, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK) {
        throw Error("Cannot start the MP3 decoder");
    }
}

Block Decoder::step() {
    const auto frame = reader_.step();
    if (!frame || time() < from_ - runUp) {
        return {};
    }
    const Time period = samplePeriod(frame->format.rate);
    const auto tooEarly = static_cast<int>(std::clamp<std::int64_t>(
        (from_ - frame->start + period - Time(1)) / period, 0, frame->sampleCount));
    const int first = frame->firstSample + tooEarly;
    const int count = frame->sampleCount - tooEarly;
    return {
        decode(*frame).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count)),
        frame->format.rate, frame->start + tooEarly * period};
}

void Decoder::restart(const StreamFormat& format) {
    const long freeSize =
        format.freeSize > 0 ? static_cast<long>(format.freeSize - FrameHeader::ownSize) : -1;
    mpg123_param(handle_.get(), MPG123_FREEFORMAT_SIZE, freeSize, 0);
    mpg123_open_feed(handle_.get());
}

// A frame that cannot be decoded becomes silence of its length, so that time stays as scanned.
std::span<const Sample> Decoder::decode(const Frame& frame) {
    if (!inStream_ || !frame.continues) {
        restart(frame.format);
    }
    unsigned char* output = nullptr;
    std::size_t size = 0;
    int result = mpg123_feed(handle_.get(), frame.bytes.data(), frame.bytes.size());
    if (result == MPG123_OK) {
        do {
            result = mpg123_decode_frame(handle_.get(), nullptr, &output, &size);
        } while (result == MPG123_NEW_FORMAT);
    }
    const auto count = static_cast<std::size_t>(frame.format.samplesPerFrame());
    inStream_ = result == MPG123_OK && size == count * sizeof(Sample);
    if (inStream_) {
        const std::span samples(reinterpret_cast<const Sample*>(output), count);
        if (std::ranges::all_of(samples, isCredible)) {
            return samples;
        }
    }
    return std::span(silence).first(count);
}

} // namespace kesmo::media
