#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kesmo::files {

/// A regular file, open for reading. It has no position, so threads can share it.
class RegularFile {
public:
    /// Fails, without ever waiting for it, if `path` is anything but a readable regular file.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    /// The size that the file had when it was opened.
    std::int64_t size() const { return size_; }

    /// Gives the part of `buffer` that could be filled: less at the end, or where the medium fails.
    std::span<std::uint8_t> read(std::int64_t offset, std::span<std::uint8_t> buffer) const;

private:
    int descriptor_ = -1;
    std::int64_t size_ = 0;
};

} // namespace kesmo::files
