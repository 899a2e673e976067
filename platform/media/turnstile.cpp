/*
 * Limits how many turns are held at once for one file, one folder and one mount. A turn waits
 * until all three counts leave room, enters itself in a shared list, and takes itself out when
 * destroyed.
 */
#include "platform/media/turnstile.h"

#include "platform/error.h"
#include "platform/files/drives.h"
#include "platform/files/folders.h"

#include <algorithm>

namespace kesmo::media {

Turnstile::Turn::Turn(Turnstile& turnstile, const std::string& file, const std::stop_token& stop)
    : turnstile_(turnstile) {
    const Whereabouts wanted{file, files::folderOf(file), files::mountOf(file)};
    std::unique_lock lock(turnstile.mutex_);
    // False means that a stop came while there was still no room. Nothing has been entered by
    // then.
    if (!turnstile.turnEnded_.wait(lock, stop, [&] { return turnstile.admits(wanted); })) {
        throw Error("Cannot open " + file + ": its medium does not answer");
    }
    entry_ = turnstile.inUse_.insert(turnstile.inUse_.end(), wanted);
}

Turnstile::Turn::~Turn() {
    const std::scoped_lock lock(turnstile_.mutex_);
    turnstile_.inUse_.erase(entry_);
    // Wakes all, since the waiters want different files and a single one woken might still be
    // refused.
    turnstile_.turnEnded_.notify_all();
}

bool Turnstile::admits(const Whereabouts& wanted) const {
    constexpr int mostAtOneFile = 4;
    constexpr int mostAtOneFolder = 16;
    constexpr int mostAtOneMount = 64;
    return std::ranges::count(inUse_, wanted.file, &Whereabouts::file) < mostAtOneFile &&
           std::ranges::count(inUse_, wanted.folder, &Whereabouts::folder) < mostAtOneFolder &&
           std::ranges::count(inUse_, wanted.mount, &Whereabouts::mount) < mostAtOneMount;
}

} // namespace kesmo::media
