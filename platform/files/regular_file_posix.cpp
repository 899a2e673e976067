/*
 * Opens a file for reading at given offsets. The constructor either leaves an open descriptor and
 * the file's size or throws, and the destructor closes what it opened.
 */
#include "platform/files/regular_file.h"

#include "platform/error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kesmo::files {

// Without O_NONBLOCK, opening a pipe waits for a writer. On a regular file it has no effect.
RegularFile::RegularFile(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        throw Error("Cannot open " + path + ": " + std::generic_category().message(errno));
    }
    struct stat status {};
    // Asks the descriptor and not the path, which could name another file by now. The destructor
    // does not run after a throwing constructor, so the descriptor is closed by hand.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor_);
        throw Error("Cannot open " + path + ": it is not a regular file");
    }
    size_ = status.st_size;
}

RegularFile::~RegularFile() {
    ::close(descriptor_);
}

std::span<std::uint8_t> RegularFile::read(std::int64_t offset,
                                          std::span<std::uint8_t> buffer) const {
    std::span<std::uint8_t> rest = buffer;
    while (!rest.empty()) {
        const ssize_t count = ::pread(descriptor_, rest.data(), rest.size(), offset);
        if (count > 0) {
            // pread() may give less than was asked for, so the loop goes on behind what has
            // arrived.
            rest = rest.subspan(static_cast<std::size_t>(count));
            offset += count;
        } else if (count == 0 || errno != EINTR) {
            // A read that a signal interrupted is tried again.
            break;
        }
    }
    return buffer.first(buffer.size() - rest.size());
}

} // namespace kesmo::files
