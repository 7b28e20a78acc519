#pragma once

// FolderScannerPosix: folders read through the file system: a probe opens the folder
// itself (without O_DIRECTORY, so that a plain file in its place is `denied` rather than
// missing), a listing reads the directory and `statx`es each child relative to it (birth time when
// the file system keeps one), the MIME type comes from the name through shared-mime-info, and the
// links a browser recorded from the `user.xdg.origin.url` and `user.xdg.referrer.url` attributes
// (at most 65,535 bytes each). No child is opened: a FIFO or a device is only looked at.
//
// Any thread; no state.

#include "platform/files/folder_scanner.h"

namespace korvane::platform {

class FolderScannerPosix final : public FolderScanner {
public:
    FolderAccess probe(const std::filesystem::path& folder) const override;
    std::optional<std::vector<FolderItem>> list(const std::filesystem::path& folder) const override;
    std::optional<std::vector<std::string>> names(
        const std::filesystem::path& folder) const override;
    std::optional<FileStatus> status(const std::filesystem::path& file) const override;
};

}  // namespace korvane::platform
