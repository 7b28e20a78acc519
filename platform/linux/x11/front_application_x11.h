#pragma once

// FrontApplicationX11: the FrontApplication of an X display: the window manager's active window
// (_NET_ACTIVE_WINDOW, else the top-level window holding the input focus), its process
// (_NET_WM_PID) and class (WM_CLASS), matched to an installed desktop entry (DesktopEntries) for
// its id and Name=; a window without an entry is named by its class. The program's own windows
// count as none. Its own display connection; main thread only.

#include <memory>
#include <string>

#include "platform/windows/front_application.h"

namespace korvane::platform {

class DesktopEntries;
class XDisplayConnection;

class FrontApplicationX11 final : public FrontApplication {
public:
    // `displayName`: the X display, empty for $DISPLAY.
    explicit FrontApplicationX11(std::string displayName);
    ~FrontApplicationX11() override;
    FrontApplicationX11(const FrontApplicationX11&) = delete;
    FrontApplicationX11& operator=(const FrontApplicationX11&) = delete;

    std::optional<FrontApplicationInfo> current() override;
    std::optional<std::string> displayName(const std::string& id) override;

private:
    std::unique_ptr<XDisplayConnection> connection_;
    std::unique_ptr<DesktopEntries> entries_;
};

}  // namespace korvane::platform
