#include "app/windows/island/island_ask_bar.h"

#include <QWindow>

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/ask_bar/ask_bar_view_loader.h"
#include "assistant/views/ask_bar/island_chat_page_sources.h"
#include "platform/display/desktop_appearance.h"
#include "platform/linux/windows/ask_panel_qt.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

std::unique_ptr<AskBar> makeIslandAskBar(const platform::PlatformPorts& ports,
                                         IslandAskBarParts parts) {
    // The bar's window shows the bar itself, which is made below; the window is only ever made
    // by a presentation, after that.
    auto bar = std::make_shared<AskBar*>(nullptr);
    AppSettings& settings = parts.settings;
    AssistantCoordinator& chat = parts.chat;
    platform::DesktopAppearance& appearance = ports.desktopAppearance;
    const IslandChatPageSources page{
        .chat = chat,
        .settings = settings,
        .sessions = parts.sessions,
        .pasteboard = ports.pasteboard,
        .timers = ports.mainQueue,
        .reduceMotion = [&appearance] { return appearance.displayAccessibility().reduceMotion; },
    };
    auto made = std::make_unique<AskBar>(AskBarEnvironment{
        .mainQueue = ports.mainQueue,
        .pasteboard = ports.pasteboard,
        .eventMonitors = ports.eventMonitors,
        .codec = ports.pictureCodec,
        .screenshots = parts.screenshots,
        .chatEngineID = [&settings] { return settings.assistantChatEngineID.get(); },
        .ask =
            [&chat](std::string text, std::vector<AssistantScreenshot> screenshots) {
                return chat.ask(text, screenshots);
            },
        .makePanel = [bar, page, &engine = parts.engine,
                      islandWindow = std::move(parts.islandWindow)](
                         const Rect& frame) -> std::unique_ptr<platform::AskPanel> {
            QWindow* parent = islandWindow();
            if (!parent)
                return nullptr;
            return std::make_unique<platform::AskPanelQt>(
                *parent, frame, [bar, page, &engine](QQuickWindow& window) {
                    loadAskBarView(engine, window, **bar, page);
                });
        },
        .chatFailures = &chat.answerFailed,
        .downloadOnDeviceModel = std::move(parts.downloadOnDeviceModel),
        .onDeviceModelStates = parts.onDeviceModelStates,
        .openChatModelSettings = std::move(parts.openChatModelSettings),
    });
    *bar = made.get();
    return made;
}

}  // namespace korvane::app
