#include "island/pages/island_page_route.h"

namespace korvane {

IslandPageRoute islandPageRoute(IslandTab tab) {
    using A = IslandPageActions;
    switch (tab) {
        case IslandTab::home:
            // The actions reach the Home page inside its widget context.
            return {"IslandHomePage", true, A::whole};
        case IslandTab::chat:
            return {"IslandChatPlaceholder", false, A::none};
        case IslandTab::meetings:
            return {"IslandMeetingsPlaceholder", false, A::none};
        case IslandTab::reminders:
            return {"IslandRemindersPlaceholder", false, A::none};
        case IslandTab::music:
            return {"IslandMusicPage", false, A::none};
        case IslandTab::battery:
            return {"IslandBatteryPage", false, A::none};
        case IslandTab::system:
            return {"IslandSystemMonitorPage", false, A::none};
        case IslandTab::displays:
            return {"IslandDisplaysPage", false, A::displays};
        case IslandTab::weather:
            return {"IslandWeatherPage", false, A::openSettings};
        case IslandTab::wallpaper:
            return {"IslandWallpaperPage", true, A::wallpaper};
        case IslandTab::colors:
            return {"IslandColorsPage", false, A::colorPicker};
        case IslandTab::screenshots:
            return {"IslandScreenshotsPage", false, A::whole};
        case IslandTab::timer:
            return {"IslandTimerPage", false, A::whole};
        case IslandTab::clipboard:
            return {"IslandClipboardPage", true, A::clipboard};
        case IslandTab::calculator:
            return {"IslandCalculatorPage", true, A::none};
        case IslandTab::emoji:
            return {"IslandEmojiPage", true, A::none};
        case IslandTab::apps:
            return {"IslandAppsPage", true, A::appsDragging};
        case IslandTab::downloads:
            return {"IslandDownloadsPage", true, A::downloads};
        case IslandTab::microphone:
            return {"IslandMicrophonePage", false, A::whole};
        case IslandTab::quickControls:
            return {"IslandQuickControlsPage", false, A::whole};
        case IslandTab::notifications:
            return {"IslandNotificationsPage", false, A::none};
    }
    return {"IslandHomePage", true, A::whole};
}

}  // namespace korvane
