#pragma once

// LoginItemAutostart: the login item as the desktop's session starts it: an XDG autostart entry,
// "korvane.desktop" in `<configHome>/autostart`, whose Exec names the program's executable.
// Registering writes the entry atomically (rewriting one that points elsewhere); unregistering
// removes it. Status: no entry, or one switched off (Hidden=true, or a session tool's
// X-GNOME-Autostart-enabled=false), is notRegistered; an entry whose program is gone is
// notFound; else enabled. This desktop never asks for an approval. Main thread.

#include <filesystem>
#include <string>

#include "platform/system/login_item.h"

namespace korvane::platform {

class LoginItemAutostart final : public LoginItem {
public:
    // `configHome`: the settings folder ($XDG_CONFIG_HOME); `executable`: the program that the
    // entry starts, an absolute path.
    LoginItemAutostart(std::filesystem::path configHome, std::filesystem::path executable);

    // The file that starts the running program: its launcher, else its own executable
    // (/proc/self/exe; platform/linux/program_launch_file.h).
    static std::filesystem::path runningExecutable();

    LoginItemStatus status() const override;
    Result<void> registerItem() override;
    Result<void> unregisterItem() override;

    std::filesystem::path entryFile() const;

private:
    std::filesystem::path configHome_;
    std::filesystem::path executable_;
};

// The Exec value that starts `program` with no arguments, quoted and escaped so that a desktop
// entry reader gives back exactly that path. Pure.
std::string autostartExecValue(const std::filesystem::path& program);

}  // namespace korvane::platform
