#pragma once

#include "platform/forms/controls.h"

#include <vector>

// The controls that look into the file system. All paths and names are its own bytes.
namespace kesmo::forms {

/// Starts at the drive of the process's current folder.
class DriveList : public Control {
public:
    /// Change comes when the user picks another drive.
    DriveList(Window& window, const ControlDefinition& definition, Handler onChange);

    /// The selected drive, as the folder that it is mounted on.
    std::string Drive() const;

private:
    std::vector<std::string> drives_;
};

/// Starts at the process's current folder.
class FolderList : public Control {
public:
    FolderList(Window& window, const ControlDefinition& definition);

    /// The highlighted folder. It ends in a separator only if it is the root.
    std::string Path() const;
    /// Opens a folder; given a drive, that drive's current folder. Fails, changing nothing, if the
    /// folder cannot be read.
    void setPath(const std::string& path);
};

/// Lists the files of a folder that match a pattern. It is never shown, so it has no widget.
class FileList {
public:
    explicit FileList(std::string Pattern) : pattern_(std::move(Pattern)) {}

    /// Fails, changing nothing, if the folder cannot be read.
    void setPath(const std::string& folder);
    int ListCount() const { return static_cast<int>(names_.size()); }
    /// Fails outside the files.
    void setListIndex(int index);
    /// The selected file's name, without its folder.
    const std::string& FileName() const { return selected_; }

private:
    std::string pattern_;
    std::vector<std::string> names_;
    std::string selected_;
};

} // namespace kesmo::forms
