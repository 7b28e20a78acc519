#pragma once

// The island's ask bar as the program builds it: the bar over the program's ports, its window a
// transient child of the island panel's window showing the chat page, its questions asked of the
// chat coordinator and its pictures refused while the chat's engine is the on-device one; the
// chat's failed answers shown in its notice. Main thread; every part outlives the bar.

#include <functional>
#include <map>
#include <memory>
#include <string>

class QQmlEngine;
class QWindow;

namespace korvane {
template <class T>
class Observable;
struct ModelDownloadState;
class AppSettings;
class AskBar;
class AssistantCoordinator;
class AssistantSessionStore;
class ScreenshotCaptureService;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

struct IslandAskBarParts {
    const ScreenshotCaptureService& screenshots;
    AppSettings& settings;
    AssistantCoordinator& chat;
    // The saved chats the chat page's history lists.
    AssistantSessionStore& sessions;
    // Has the Korvane.Assistant module.
    QQmlEngine& engine;
    // The island panel's window now; none while the island has none (the bar then stays closed).
    std::function<QWindow*()> islandWindow;
    // Starts downloading the on-device model the chat answers with and returns its id; empty:
    // the bar offers none.
    std::function<std::string()> downloadOnDeviceModel = {};
    // Where each on-device model's download stands; null: the bar does not follow the download.
    Observable<std::map<std::string, ModelDownloadState>>* onDeviceModelStates = nullptr;
    // Opens the settings where the chat's model is chosen, from a refused picture's notice.
    std::function<void()> openChatModelSettings = {};
};

std::unique_ptr<AskBar> makeIslandAskBar(const platform::PlatformPorts& ports,
                                         IslandAskBarParts parts);

}  // namespace korvane::app
