#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kesmo::media {

/// Time within a track. The unit divides the sample period of every MPEG rate, so sums stay exact
/// even where the rate changes midway.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 14'112'000>>;

constexpr Time samplePeriod(int rate) {
    return Time(std::chrono::seconds(1)) / rate;
}

/// What the two speakers play at one instant. Mono sound has the same value in both.
struct Sample {
    float left;
    float right;
};

using Bytes = std::span<const std::uint8_t>;

} // namespace kesmo::media
