#pragma once

// FileViewerSim: lists the files each revealFiles() call asked to show, in order. One thread.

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

    std::vector<std::vector<std::filesystem::path>> revealed;
};

}  // namespace korvane::platform
