#pragma once

// FileViewerSim: lists the files each revealFiles() call asked to show and the folders
// openFolder() opened, in order; failLater()
// plays a file manager that turned out to be missing. One thread.

#include <filesystem>
#include <vector>

#include "platform/files/file_viewer.h"

namespace korvane::platform {

class FileViewerSim final : public FileViewer {
public:
    Result<void> revealFiles(const std::vector<std::filesystem::path>& files) override {
        if (files.empty())
            return fail("invalid-argument", "There is nothing to show.");
        revealed.push_back(files);
        return {};
    }
    Result<void> openFolder(const std::filesystem::path& folder) override {
        if (folder.empty())
            return fail("invalid-argument", "There is no folder to open.");
        openedFolders.push_back(folder);
        return {};
    }

    // Tells `failed` what a desktop without a file manager tells once the folder could not open.
    void failLater() {
        if (failed)
            failed(Error{"unavailable", "No file manager is installed."});
    }

    std::vector<std::vector<std::filesystem::path>> revealed;
    std::vector<std::filesystem::path> openedFolders;
};

}  // namespace korvane::platform
