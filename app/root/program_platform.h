#pragma once

// ProgramPlatform: the composition root's one record of the platform: it owns every port's
// adapter and names them all, with the ML backend factory, as one PlatformPorts. The program
// makes one, once: makeLinux() (XDG paths, JSON defaults under the settings folder, desktop
// notifications over D-Bus, /proc and pidfds for other copies, PocketSphinx for speech, the
// desktop's look from X11, global keys from X11 input, other applications' text through AT-SPI,
// the clipboard through Qt, keys posted through XTest, the program's own focused text items
// through Qt, secrets in the Secret Service through libsecret, host facts from /proc and /sys,
// files and folders chosen in a QML window of its own, pictures decoded by Qt and libheif,
// speech models on the CPU runtime, timers that count the computer's sleep on timerfds), or
// makeSim() for tools and tests that must not touch the user's files or desktop (everything in
// memory, files under `root`, no model runtime). Services, the app delegate and view models are
// all built over ports(). Main thread;
// lives until the program ends.

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/platform_ports.h"

class QQmlEngine;

namespace korvane::app {

class ProgramPlatform {
public:
    // Needs a QGuiApplication (the clipboard adapter, the file chooser's windows) and the
    // Korvane.Platform and Korvane.Ui QML modules imported.
    // `fileChooserEngine` gives the engine the chooser's windows draw with, at the first file
    // chosen; the engine outlives the platform.
    static std::unique_ptr<ProgramPlatform> makeLinux(
        Scheduler& mainQueue, std::function<QQmlEngine&()> fileChooserEngine);
    static std::unique_ptr<ProgramPlatform> makeSim(Scheduler& mainQueue,
                                                    std::filesystem::path root);
    ~ProgramPlatform();
    ProgramPlatform(const ProgramPlatform&) = delete;
    ProgramPlatform& operator=(const ProgramPlatform&) = delete;

    const platform::PlatformPorts& ports() const { return ports_; }

    // Installs the ports' model backend factory for Model::load.
    void install() const;

    // The adapters, owned in the order they are destroyed in reverse.
    struct Adapters;

private:
    ProgramPlatform(Scheduler& mainQueue, std::unique_ptr<Adapters> adapters,
                    platform::ml::ModelBackendFactory modelBackendFactory);

    std::unique_ptr<Adapters> adapters_;
    platform::PlatformPorts ports_;
};

}  // namespace korvane::app
