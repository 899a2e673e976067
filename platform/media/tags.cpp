#include "platform/media/tags.h"

#include "platform/media/bytes.h"

#include <array>

namespace kesmo::media {
namespace {

constexpr std::size_t id3v1Size = 128;
constexpr std::size_t id3v2BorderSize = 10; // of the header, and of the optional footer
constexpr std::size_t apeBorderSize = 32;   // of the optional header, and of the footer
constexpr unsigned apeHasHeader = 0x80;
constexpr unsigned apeIsHeader = 0x20;

std::int64_t sizeOfId3v2At(Bytes header) {
    if (header.size() < id3v2BorderSize || !startsWith(header, "ID3") || header[3] < 2 ||
        header[3] > 4) {
        return 0;
    }
    std::int64_t size = 0;
    for (const std::uint8_t sevenBits : header.subspan(6, 4)) {
        if (sevenBits > 0x7F) {
            return 0;
        }
        size = size * 128 + sevenBits;
    }
    const bool hasFooter = header[3] == 4 && (header[5] & 0x10U) != 0;
    return size + std::int64_t{id3v2BorderSize} * (hasFooter ? 2 : 1);
}

// The size of an APE tag's items and footer, if this is its header or footer with these flags.
std::int64_t apeSize(Bytes border, unsigned flags) {
    if (border.size() < apeBorderSize || !startsWith(border, "APETAGEX") ||
        (border[23] & (apeHasHeader | apeIsHeader)) != flags) {
        return 0;
    }
    return bigEndian(std::array{border[15], border[14], border[13], border[12]}, 4);
}

// Only tags that have no header matter here: the others are recognised on the way forward.
std::int64_t sizeOfTagEndingAt(const files::RegularFile& file, std::int64_t end) {
    std::array<std::uint8_t, id3v1Size> buffer{};
    const auto readAt = [&](std::int64_t offset) {
        return offset < 0 ? Bytes() : Bytes(file.read(offset, buffer));
    };
    const Bytes tail = readAt(end - std::ssize(buffer));
    if (const std::int64_t size = apeSize(after(tail, id3v1Size - apeBorderSize), 0); size > 0) {
        // A damaged size must not cut off music. An item begins with its size and a few flags.
        const Bytes item = readAt(end - size);
        return item.size() >= 8 && bigEndian(after(item, 5), 3) == 0 ? size : 0;
    }
    return startsWith(tail, "TAG") ? std::ssize(buffer) : 0;
}

} // namespace

std::int64_t sizeOfTagAt(Bytes bytes) {
    const std::int64_t ape = apeSize(bytes, apeHasHeader | apeIsHeader);
    return ape > 0 ? ape + std::int64_t{apeBorderSize} : sizeOfId3v2At(bytes);
}

std::int64_t endOfAudio(const files::RegularFile& file) {
    constexpr int mostTags = 8; // a file of nothing but tags must not hold up the open
    std::int64_t end = file.size();
    for (int count = 0; count < mostTags; ++count) {
        const std::int64_t size = sizeOfTagEndingAt(file, end);
        if (size == 0) {
            break;
        }
        end -= size;
    }
    return end;
}

} // namespace kesmo::media
