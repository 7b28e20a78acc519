#include "platform/linux/x11/front_application_x11.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/x11/x_display_connection.h"

// Xlib last: its macros rewrite other headers' names.
#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_focused_window.h"

namespace korvane::platform {

namespace {

// The file name of the program the process runs ("mousepad"); empty when it cannot be read.
std::string frontProgramOfProcess(unsigned long pid) {
    std::error_code error;
    const std::filesystem::path exe =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    if (!error)
        return exe.filename().string();
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

FrontApplicationX11::FrontApplicationX11(std::string displayName)
    : connection_(std::make_unique<XDisplayConnection>(std::move(displayName))),
      entries_(std::make_unique<DesktopEntries>(DesktopEntries::xdgApplicationFolders())) {}

FrontApplicationX11::~FrontApplicationX11() = default;

std::optional<FrontApplicationInfo> FrontApplicationX11::current() {
    Display* display = connection_->display();
    if (!display)
        return std::nullopt;
    // The window may close between the requests; they then simply fail.
    const IgnoredXErrors ignored;
    const Window window = focusedWindow(display, DefaultRootWindow(display));
    if (window == 0)
        return std::nullopt;
    const std::optional<unsigned long> pid = windowProcessID(display, window);
    if (pid && *pid == static_cast<unsigned long>(::getpid()))
        return std::nullopt;
    const std::optional<WindowClass> windowClass = windowClassHolding(display, window);
    const std::string program = pid ? frontProgramOfProcess(*pid) : std::string();
    if (!windowClass && program.empty())
        return std::nullopt;
    const std::string className = windowClass ? windowClass->className : std::string();
    const std::string instance = windowClass ? windowClass->instanceName : std::string();
    if (auto entry = entries_->forWindow(className, instance, program))
        return FrontApplicationInfo{entry->id, entry->name};
    const std::string name = !className.empty() ? className : !instance.empty() ? instance : program;
    return FrontApplicationInfo{name, name};
}

std::optional<std::string> FrontApplicationX11::displayName(const std::string& id) {
    if (auto entry = entries_->byId(id))
        return entry->name;
    return std::nullopt;
}

}  // namespace korvane::platform
