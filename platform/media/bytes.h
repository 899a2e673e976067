#pragma once

#include "platform/media/units.h"

#include <algorithm>
#include <string_view>

// Bounds-checked looks into bytes that nobody vouches for.
namespace kesmo::media {

/// What follows the first `count` bytes; nothing if there are no more.
inline Bytes after(Bytes bytes, std::size_t count) {
    return bytes.subspan(std::min(count, bytes.size()));
}

inline bool startsWith(Bytes bytes, std::string_view mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

/// The big-endian number in the first `count` bytes; 0 if there are fewer.
inline std::uint32_t bigEndian(Bytes bytes, std::size_t count) {
    std::uint32_t number = 0;
    if (bytes.size() >= count) {
        for (const std::uint8_t byte : bytes.first(count)) {
            number = number << 8U | byte;
        }
    }
    return number;
}

} // namespace kesmo::media
