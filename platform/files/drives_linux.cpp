/*
 * Works out drives from the text of a mount table. drives() and mountOf() both read the system's
 * table through mountsIn() and differ in the filter that they pass; driveOf() then picks the mount
 * point that lies closest above a path.
 */
#include "platform/files/drives.h"

#include "platform/files/folders.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace kesmo::files {
namespace {

constexpr const char* systemMountTable = "/proc/self/mounts";

// File systems that hold the user's files without having a device of their own.
constexpr std::array sharedTypes{"9p",  "cifs", "davfs", "drvfs",  "fuse.rclone", "fuse.sshfs",
                                 "nfs", "nfs4", "smb3",  "vboxsf", "virtiofs",    "zfs"};

// What is mounted below these is the system's business, except for what the desktop mounts.
constexpr std::array systemFolders{"/boot", "/dev",  "/efi", "/etc", "/nix", "/proc",
                                   "/run",  "/snap", "/sys", "/tmp", "/usr", "/var"};
constexpr std::array desktopFolders{"/run/media", "/var/home", "/var/mnt"};

bool isRecognisable(const mntent& mount) {
    const auto isType = [&](std::string_view type) { return type == mount.mnt_type; };
    const auto isAbove = [&](const char* folder) { return isWithin(mount.mnt_dir, folder); };
    // A device under /dev/ or one of the shared types is required first, which drops such mounts
    // as proc or tmpfs wherever they are.
    const bool holdsFiles = std::string_view(mount.mnt_fsname).starts_with("/dev/") ||
                            std::ranges::any_of(sharedTypes, isType);
    // The desktop folders overrule the system folders: a stick on /run/media/user/USB lies below
    // /run and still counts, but a device on /boot/efi does not.
    return holdsFiles && (std::ranges::none_of(systemFolders, isAbove) ||
                          std::ranges::any_of(desktopFolders, isAbove));
}

struct CloseTable {
    void operator()(FILE* table) const { endmntent(table); }
};

std::vector<std::string> mountsIn(const std::string& mountTable, bool (*isWanted)(const mntent&)) {
    // A set, since a table can name the same folder more than once. It also sorts the result, and
    // "/" is there even if the table cannot be opened.
    std::set<std::string> found{"/"};
    if (const std::unique_ptr<FILE, CloseTable> table{setmntent(mountTable.c_str(), "re")}) {
        mntent mount{};
        // The strings in `mount` point into this buffer and last until the next entry is read, so
        // `found` has to keep copies.
        std::array<char, 8192> line{};
        while (getmntent_r(table.get(), &mount, line.data(), line.size()) != nullptr) {
            if (isWanted(mount)) {
                found.emplace(mount.mnt_dir);
            }
        }
    }
    return {found.begin(), found.end()};
}

} // namespace

std::vector<std::string> drives() {
    return drivesListedIn(systemMountTable);
}

std::vector<std::string> drivesListedIn(const std::string& mountTable) {
    return mountsIn(mountTable, isRecognisable);
}

std::string mountOf(const std::string& path) {
    return driveOf(path, mountsIn(systemMountTable, [](const mntent&) { return true; }));
}

std::string driveOf(const std::string& path, const std::vector<std::string>& drives) {
    std::string nearest = "/";
    for (const std::string& drive : drives) {
        // The longest match wins in whatever order the drives come: of /, /mnt and /mnt/usb, the
        // path /mnt/usb/music gets /mnt/usb.
        if (drive.size() > nearest.size() && isWithin(path, drive)) {
            nearest = drive;
        }
    }
    return nearest;
}

} // namespace kesmo::files
