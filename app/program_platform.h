#pragma once

// ProgramPlatform: owns the platform side the program runs over and names it as PlatformPorts.
// The composition root makes one, once: makeLinux() in the program (XDG paths, JSON defaults under
// the settings folder, desktop notifications over D-Bus, /proc and pidfds for other copies,
// PocketSphinx for speech, the desktop's look from X11, global keys from X11 input, other
// applications' text through AT-SPI), or
// makeSim() for tools and tests that must not touch the user's files or desktop (everything in
// memory, files under `root`). Main thread; lives until the program ends.

#include <filesystem>
#include <memory>

#include "platform/platform_ports.h"

namespace korvane::platform {
class Accessibility;
class DefaultsStore;
class DesktopAppearance;
class KeyEventTap;
class Paths;
class SpeechAnalyzer;
class UserNotifications;
class Workspace;
class X11InputConnection;
}  // namespace korvane::platform

namespace korvane::app {

class ProgramPlatform {
public:
    static std::unique_ptr<ProgramPlatform> makeLinux(Scheduler& mainQueue);
    static std::unique_ptr<ProgramPlatform> makeSim(Scheduler& mainQueue,
                                                    std::filesystem::path root);
    ~ProgramPlatform();
    ProgramPlatform(const ProgramPlatform&) = delete;
    ProgramPlatform& operator=(const ProgramPlatform&) = delete;

    const platform::PlatformPorts& ports() const { return ports_; }

private:
    ProgramPlatform(Scheduler& mainQueue, std::unique_ptr<platform::Paths> paths,
                    std::unique_ptr<platform::DefaultsStore> defaults,
                    std::unique_ptr<platform::UserNotifications> notifications,
                    std::unique_ptr<platform::Workspace> workspace,
                    std::unique_ptr<platform::SpeechAnalyzer> speechAnalyzer,
                    std::unique_ptr<platform::DesktopAppearance> desktopAppearance,
                    std::unique_ptr<platform::X11InputConnection> globalInput,
                    std::unique_ptr<platform::KeyEventTap> keyEventTap,
                    std::unique_ptr<platform::Accessibility> accessibility);

    std::unique_ptr<platform::Paths> paths_;
    // Destroyed before the paths it was made over, saving pending changes.
    std::unique_ptr<platform::DefaultsStore> defaults_;
    std::unique_ptr<platform::UserNotifications> notifications_;
    std::unique_ptr<platform::Workspace> workspace_;
    std::unique_ptr<platform::SpeechAnalyzer> speechAnalyzer_;
    std::unique_ptr<platform::DesktopAppearance> desktopAppearance_;
    // The X connection that watches all input (none in the sim, or without an X server); the
    // key tap reads it, so it is closed after the tap is gone.
    std::unique_ptr<platform::X11InputConnection> globalInput_;
    std::unique_ptr<platform::KeyEventTap> keyEventTap_;
    std::unique_ptr<platform::Accessibility> accessibility_;
    platform::PlatformPorts ports_;
};

}  // namespace korvane::app
