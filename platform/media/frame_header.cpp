#include "platform/media/frame_header.h"

#include "platform/media/bytes.h"

#include <array>

namespace kesmo::media {
namespace {

using BitRates = std::array<int, 15>; // kbit/s; the first stands for free format

const BitRates& bitRatesOf(const StreamFormat& format) {
    static constexpr std::array<BitRates, 3> mpeg1{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    }};
    static constexpr std::array<BitRates, 2> mpeg2{{
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    return format.isMpeg1() ? mpeg1.at(static_cast<std::size_t>(format.layer - 1))
                            : mpeg2.at(format.layer == 1 ? 0 : 1);
}

// Reads one header. A free-format frame is taken to have `freeSize` bytes and its padding.
std::optional<FrameHeader> parse(Bytes bytes, std::size_t freeSize) {
    const std::uint32_t word = bigEndian(bytes, FrameHeader::ownSize);
    const auto bits = [word](unsigned lowest, unsigned count) {
        return word >> lowest & ((1U << count) - 1);
    };
    const unsigned version = bits(19, 2);
    const unsigned layerCode = bits(17, 2);
    const unsigned bitRateCode = bits(12, 4);
    const unsigned rateCode = bits(10, 2);
    if (bits(21, 11) != 0x7FF || version == 1 || layerCode == 0 || bitRateCode == 15 ||
        rateCode == 3) {
        return std::nullopt;
    }

    constexpr std::array mpeg1Rates{44'100, 48'000, 32'000};
    constexpr std::array rateDivisors{4, 0, 2, 1};
    StreamFormat format{.layer = 4 - static_cast<int>(layerCode),
                        .rate = mpeg1Rates.at(rateCode) / rateDivisors.at(version),
                        .mono = bits(6, 2) == 3};
    const int padding = static_cast<int>(bits(9, 1));
    if (bitRateCode == 0) {
        // Free format is taken in layer III only: in layer I, near-silent raw samples look like it.
        if (format.layer != 3) {
            return std::nullopt;
        }
        format.freeSize = freeSize;
        return FrameHeader{format, freeSize + static_cast<std::size_t>(padding)};
    }
    const int slotSize = format.layer == 1 ? 4 : 1;
    const int bytesPerSecond = bitRatesOf(format).at(bitRateCode) * 125;
    const int slots = bytesPerSecond * format.samplesPerFrame() / format.rate / slotSize;
    return FrameHeader{format, static_cast<std::size_t>((slots + padding) * slotSize)};
}

// Only the distance to the next header tells how large a free-format frame is.
std::optional<FrameHeader> measureFreeFormat(Bytes bytes, const FrameHeader& unmeasured) {
    constexpr std::size_t smallestFrame = 48;
    const std::size_t padding = unmeasured.frameSize;
    for (std::size_t size = smallestFrame; size < FrameHeader::largestFrame; ++size) {
        const auto next = parse(after(bytes, size), 0);
        if (next && next->frameSize <= 1 && next->format == unmeasured.format) {
            return parse(bytes, size - padding);
        }
    }
    return std::nullopt;
}

} // namespace

int StreamFormat::samplesPerFrame() const {
    if (layer == 1) {
        return 384;
    }
    return layer == 3 && !isMpeg1() ? 576 : FrameHeader::mostSamples;
}

std::optional<FrameHeader> headerAt(Bytes bytes, const StreamFormat& format) {
    const auto header = parse(bytes, format.freeSize);
    const bool continues =
        header && header->format == format && header->frameSize > FrameHeader::ownSize;
    return continues ? header : std::nullopt;
}

std::optional<FrameHeader> streamAt(Bytes bytes) {
    auto first = parse(bytes, 0);
    if (first && first->frameSize < FrameHeader::ownSize) {
        first = measureFreeFormat(bytes, *first);
    }
    constexpr int headersNeeded = 4;
    constexpr int headersNeededAtTheEnd = 2;
    int count = 0;
    for (auto header = first; header; header = headerAt(bytes, first->format)) {
        bytes = after(bytes, header->frameSize);
        ++count;
        if (count >=
            (bytes.size() < FrameHeader::ownSize ? headersNeededAtTheEnd : headersNeeded)) {
            return first;
        }
    }
    return std::nullopt;
}

std::optional<Padding> indexHeaderIn(Bytes frame, const StreamFormat& format) {
    const std::size_t stereoSideInfo = format.isMpeg1() ? 32 : 17;
    const std::size_t monoSideInfo = format.isMpeg1() ? 17 : 9;
    Bytes rest = after(frame, FrameHeader::ownSize + (format.mono ? monoSideInfo : stereoSideInfo));
    if (format.layer != 3 || !(startsWith(rest, "Xing") || startsWith(rest, "Info"))) {
        return std::nullopt;
    }

    // Each flag announces one field: frame count, byte count, table of contents, quality.
    constexpr std::array<std::size_t, 4> fieldSizes{4, 4, 100, 4};
    const std::uint32_t flags = bigEndian(after(rest, 4), 4);
    rest = after(rest, 8);
    const std::int64_t frames = (flags & 1U) != 0 ? bigEndian(rest, 4) : 0;
    for (std::size_t field = 0; field < fieldSizes.size(); ++field) {
        rest = after(rest, (flags >> field & 1U) != 0 ? fieldSizes.at(field) : 0);
    }

    // The encoder's name follows, if it has more to say, and further on two 12-bit sample counts.
    if (bigEndian(rest, 1) == 0) {
        return Padding{};
    }
    constexpr std::int64_t decoderDelay = 529;
    const std::uint32_t added = bigEndian(after(rest, 21), 3);
    Padding padding{.musicBegin = (added >> 12U) + decoderDelay};
    if (frames > 0) {
        padding.streamEnd = frames * format.samplesPerFrame();
        padding.musicEnd = padding.streamEnd - (added & 0xFFFU) + decoderDelay;
    }
    return padding;
}

} // namespace kesmo::media
