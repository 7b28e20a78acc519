#pragma once

// FileViewer: shows files in the desktop's file manager, each selected in its folder. Main
// thread; returns once the file manager was asked, not when it shows the files. What goes wrong
// after that (a desktop with no file manager at all) comes back through `failed`.

#include <filesystem>
#include <functional>
#include <vector>

#include "core/result.h"

namespace korvane::platform {

class FileViewer {
public:
    virtual ~FileViewer() = default;

    // Shows `files` (absolute paths) in the file manager. An empty list is refused with
    // "invalid-argument"; "unavailable" when no file manager can be asked.
    virtual Result<void> revealFiles(const std::vector<std::filesystem::path>& files) = 0;
    // Opens `folder` (an absolute path) itself in the file manager. An empty path is refused
    // with "invalid-argument".
    virtual Result<void> openFolder(const std::filesystem::path& folder) = 0;

    // Called on the main thread when what revealFiles() or openFolder() accepted could not be
    // shown after all:
    // "unavailable" when no file manager is installed, else "failed". Empty: nobody is told.
    std::function<void(const Error&)> failed;
};

}  // namespace korvane::platform
