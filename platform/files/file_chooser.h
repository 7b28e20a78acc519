#pragma once

// FileChooser: asks the user to pick files, folders or both, or where to save one file, in one
// window the program shows in front of the others. The answer comes later, once the user confirms
// or cancels. Every open and save of the program goes through it.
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
    // Saving: the chooser asks where one new file goes, with `suggestedName` in its name field,
    // and lists folders beside the files of the type the platform knows for `saveExtension`
    // ("md"; plain text when it knows none). The answer is one path, which need not exist yet;
    // a file already there is named only after the user agreed to replace it. The caller writes
    // the file. `chooseFiles`, `chooseFolders`, `multipleSelection` and `fileTypes` are not used.
    bool saving = false;
    std::string suggestedName;
    std::string saveExtension;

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
