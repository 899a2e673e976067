#pragma once

#include <string>
#include <vector>

namespace kesmo::files {

/// "/" and the mounted volumes that a person would recognise, each by the folder that it is
/// mounted on. No volume is touched, so a dead network share cannot hold this up.
std::vector<std::string> drives();

/// The same, for the volumes that the given mount table lists.
std::vector<std::string> drivesListedIn(const std::string& mountTable);

/// The one of `drives` on which the absolute `path` lies.
std::string driveOf(const std::string& path, const std::vector<std::string>& drives);

/// The same among all that is mounted, whether it counts as a drive or not.
std::string mountOf(const std::string& path);

} // namespace kesmo::files
