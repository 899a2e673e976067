#pragma once

#include "platform/files/regular_file.h"
#include "platform/media/units.h"

// Tags are never read, only stepped over: cover art can hold anything, even what looks like audio.
namespace kesmo::media {

/// The size of the ID3v2 or APE tag with which `bytes` begin, or 0.
std::int64_t sizeOfTagAt(Bytes bytes);

/// Where the trailing tags begin that can only be recognised from the end; else the file's size.
std::int64_t endOfAudio(const files::RegularFile& file);

} // namespace kesmo::media
