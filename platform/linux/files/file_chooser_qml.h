#pragma once

// FileChooserQml: the file chooser as a window of the program's own, drawn in QML (the
// Korvane.Platform module's FileChooserView over a FileChooserViewModel), since neither Qt's file
// dialog nor the desktop's portal takes files and folders in one selection. Each request opens a
// window of its own, not modal, raised in front of the others and kept there (above the program's
// windows kept above the others too, and above the window the request came from), titled with
// the message (else the prompt), with the user's folders beside the entries and the desktop icon
// theme's pictures. Cancel, Escape and closing the window answer with nothing.
//
// `done` runs once per request; windows still open when the chooser is destroyed close without
// an answer. A window that cannot be made answers at once with nothing. Needs a QGuiApplication;
// main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "platform/files/file_chooser.h"

class QQmlEngine;
class QString;

namespace korvane::platform {

class DesktopIconsTheme;

class FileChooserQml final : public FileChooser {
public:
    // `engine` gives the engine the windows draw with, which has the Korvane.Platform and
    // Korvane.Ui modules and outlives the chooser; asked for at the first request, so that a
    // program that never chooses a file makes no engine for it.
    explicit FileChooserQml(std::function<QQmlEngine&()> engine);
    ~FileChooserQml() override;
    FileChooserQml(const FileChooserQml&) = delete;
    FileChooserQml& operator=(const FileChooserQml&) = delete;

    void choose(const FileChooserRequest& request,
                std::function<void(std::vector<std::filesystem::path>)> done) override;

    class Window;

private:
    void finish(Window* window, std::vector<std::filesystem::path> chosen);
    // The picture of the desktop theme's icon `name`, as an image URL; empty without one.
    QString icon(const QString& name);

    std::function<QQmlEngine&()> engine_;
    std::unique_ptr<DesktopIconsTheme> icons_;
    std::vector<std::unique_ptr<Window>> open_;
};

}  // namespace korvane::platform
