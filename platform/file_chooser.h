#pragma once

// FileChooser: asks the user to pick files, folders or both, in one window the program shows in
// front of the others. The answer comes later, once the user confirms or cancels.
//
// Main thread: called there; `done` runs there, exactly once, unless the chooser goes first.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

struct FileChooserRequest {
    bool chooseFiles = true;
    bool chooseFolders = false;
    bool multipleSelection = false;
    bool canCreateFolders = false;
    // MIME type patterns a chosen file must match ("image/*"); empty: any file.
    std::vector<std::string> fileTypes;
    // Where the chooser starts; none: where it likes.
    std::optional<std::filesystem::path> startFolder;
    // The confirming button's title and the line above the list, in the interface language.
    std::string prompt;
    std::string message;

    bool operator==(const FileChooserRequest&) const = default;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Shows the chooser; `done` gets the chosen absolute paths in the order chosen, or nothing
    // when the user cancelled.
    virtual void choose(const FileChooserRequest& request,
                        std::function<void(std::vector<std::filesystem::path>)> done) = 0;
};

}  // namespace korvane::platform
