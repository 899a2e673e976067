#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Paths and names are the file system's own bytes, which need not be text in any encoding.
namespace kesmo::files {

/// The folder, one separator unless the folder already ends in one, and the name.
std::string join(std::string_view folder, std::string_view name,
                 char separator = std::filesystem::path::preferred_separator);

/// The last part of a path; of a root, the root itself.
std::string nameOf(const std::string& path);

/// All of a path but its last part.
std::string folderOf(const std::string& path);

/// Whether `path` is `folder` or lies somewhere below it.
bool isWithin(const std::string& path, const std::string& folder);

/// The folders from `top` down to `folder`, which lies within it, both included.
std::vector<std::string> wayDown(const std::string& top, const std::string& folder);

/// The process's current folder, or the root if that has been deleted.
std::string currentFolder();

/// Fails if the folder cannot be read.
void requireReadable(const std::string& folder);

/// The names of the regular files (and links to them) that are not hidden and match `pattern`, in
/// natural order. The pattern is "*" and an ending, in any letter case.
/// Fails if the folder cannot be read.
std::vector<std::string> filesIn(const std::string& folder, std::string_view pattern);

/// The names of the subfolders in natural order, the hidden ones last.
/// Fails if the folder cannot be read.
std::vector<std::string> foldersIn(const std::string& folder);

} // namespace kesmo::files
