#pragma once

// FileChooserQt: the file chooser as Qt's own file dialog (never the desktop's, so it looks and
// works the same on every desktop and on a bare X server). Each request opens a dialog of its
// own, not modal, raised in front of the other windows: it lists folders and the files of the
// requested MIME types, starts in the requested folder, and titles its confirming button with the
// prompt and its window with the message. Files and folders can be chosen together (a folder is
// then chosen, not opened, by the confirming button); a typed name that names no existing
// entry, an entry of a kind not asked for, or a file of another type is not taken, and the
// dialog stays open.
//
// `done` runs once per request, when its dialog is confirmed or cancelled; dialogs still open
// when the chooser is destroyed close without an answer. Needs a QApplication: without one a
// request is answered as cancelled. Main thread only.

#include <memory>
#include <vector>

#include "platform/file_chooser.h"

namespace korvane::platform {

class FileChooserQt final : public FileChooser {
public:
    FileChooserQt();
    ~FileChooserQt() override;
    FileChooserQt(const FileChooserQt&) = delete;
    FileChooserQt& operator=(const FileChooserQt&) = delete;

    void choose(const FileChooserRequest& request,
                std::function<void(std::vector<std::filesystem::path>)> done) override;

    class Dialog;

private:
    void finish(Dialog* dialog, bool accepted);

    std::vector<std::unique_ptr<Dialog>> open_;
};

}  // namespace korvane::platform
