#pragma once

// FileViewerDbus: shows files through the file manager's org.freedesktop.FileManager1 service on
// the session bus (ShowItems with the files' URIs, each selected in its folder; ShowFolders for a
// folder itself). When no file manager answers there, that folder (of the first file) is opened
// with the desktop's default
// handler instead (Workspace::openFollowed, xdg-open without a shell); when that finds no program
// either, `failed` says that no file manager is installed. The bus call is asked without waiting;
// its answer decides the fallback later on the main thread. Main thread (the Qt event loop's).

#include <memory>
#include <string>

#include "platform/files/file_viewer.h"

namespace korvane::platform {

class Workspace;

class FileViewerDbus final : public FileViewer {
public:
    // `workspace` opens the folder when the service is absent; it outlives this object. With
    // `busAddress` set the bus at that address is used (tests run their own).
    explicit FileViewerDbus(Workspace& workspace, std::string busAddress = {});
    ~FileViewerDbus() override;
    FileViewerDbus(const FileViewerDbus&) = delete;
    FileViewerDbus& operator=(const FileViewerDbus&) = delete;

    Result<void> revealFiles(const std::vector<std::filesystem::path>& files) override;
    Result<void> openFolder(const std::filesystem::path& folder) override;

private:
    // Asks the file manager's `method` with the URIs of `paths`; without an answer, opens
    // `folder` with the desktop's handler instead.
    void ask(const char* method, const std::vector<std::filesystem::path>& paths,
             const std::string& folder);
    // Opens the folder with the desktop's handler and reports, on the main thread, when it could
    // not be opened.
    void openWithOpener(const std::string& folder);
    void report(const Error& error);

    struct Connection;
    Workspace& workspace_;
    std::unique_ptr<Connection> connection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
