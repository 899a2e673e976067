// A medium that stalls when a test says so: a read of a file hangs for as long as a file of the
// same name with ".stalled" after it exists. Each read that is caught adds a byte to that file.
// It is linked into the tests of the media player, and preloaded into the real program.

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t pread64(int descriptor, void* buffer, size_t size, off64_t offset) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::path mark = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
    mark += ".stalled";
    if (const int tally = open(mark.c_str(), O_WRONLY | O_APPEND); tally >= 0) {
        [[maybe_unused]] const ssize_t written = write(tally, ".", 1);
        close(tally);
        while (fs::exists(mark, ignored)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const iovec whole{buffer, size};
    return preadv(descriptor, &whole, 1, offset);
}
