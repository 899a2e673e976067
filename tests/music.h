#pragma once

#include "platform/media/units.h"

#include <string>
#include <vector>

// Test music, tags and junk, as bytes that can be joined and cut.
namespace kesmo::media {

using Samples = std::vector<Sample>;

struct Tone {
    double seconds = 1;
    int rate = 44'100;
    bool mono = false;
    std::string options = "-b 128"; ///< for lame
};

/// What the tone is before encoding: a rising sweep, different in the two channels.
Samples samplesOf(const Tone& tone);
std::string mp3(const Tone& tone);

std::string junk(std::size_t size, unsigned seed = 1);
std::string id3Tag(const std::string& content, bool withFooter = false);
std::string apeTag(const std::string& content, bool withHeader);

/// The largest difference between two runs of samples; infinite if their lengths differ.
float distance(std::span<const Sample> a, std::span<const Sample> b);

/// All samples that the decoder gives for the file from a place on.
Samples decode(const std::string& path, Time from = {});

} // namespace kesmo::media
