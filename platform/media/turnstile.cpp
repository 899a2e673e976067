#include "platform/media/turnstile.h"

#include "platform/error.h"

#include <algorithm>

namespace kesmo::media {

using std::filesystem::path;

Turnstile::Turn::Turn(Turnstile& turnstile, const path& file, const std::stop_token& stop)
    : turnstile_(turnstile) {
    std::unique_lock lock(turnstile.mutex_);
    if (!turnstile.turnEnded_.wait(lock, stop, [&] { return turnstile.admits(file); })) {
        throw Error("Cannot open " + file.string() + ": its medium does not answer");
    }
    entry_ = turnstile.inUse_.insert(turnstile.inUse_.end(), file);
}

Turnstile::Turn::~Turn() {
    const std::scoped_lock lock(turnstile_.mutex_);
    turnstile_.inUse_.erase(entry_);
    turnstile_.turnEnded_.notify_all();
}

bool Turnstile::admits(const path& file) const {
    return std::ranges::count(inUse_, file) < mostAtOneFile &&
           std::ranges::count(inUse_, file.parent_path(), &path::parent_path) < mostAtOneFolder;
}

} // namespace kesmo::media
