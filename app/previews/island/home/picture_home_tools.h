#pragma once

// PictureHomeTools: the services behind the Home widgets of the island's own tools, for pictures
// of Home, as a user meets them after a morning's work: a clipboard history of three clips (a
// text, a link and a colour), a sum being typed in the calculator, the emoji catalogue read, the
// computer at a third of its processor, two finished downloads, wallpapers on two displays and
// two reminders due today. `resting`: each as it starts (clipboard history paused and empty, the
// catalogue still being read, nothing measured yet, nothing typed). Everything runs on the
// picture's `clock`, which stands still; the settings are the picture's own. Main thread; `clock`,
// `settings` and the ports outlive it.

#include <memory>
#include <string>

#include "app/previews/island/clipboard/preview_clipboard_history.h"
#include "app/previews/island/downloads/preview_downloads.h"
#include "app/previews/island/wallpaper/picture_wallpaper_service.h"
#include "app/previews/preview_app_icon.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/reminder_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"
#include "tools/reminders/store/reminder_access.h"
#include "tools/reminders/store/reminder_alert_memory.h"
#include "tools/system_monitor/system_monitor_service.h"

namespace korvane {
class AppSettings;
class ManualScheduler;
class RemindersService;
struct IslandWidgetContext;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

// A system monitor whose readings the picture sets; it measures nothing itself.
class PictureSystemMonitor final : public SystemMonitorService {
public:
    Subscription monitor() override { return {}; }
    // The sample machine's applications, with the icons this computer has for them.
    std::string icon(const std::string& bundleURL) override {
        return previewMonitorAppIcon(bundleURL);
    }
};

class PictureHomeTools {
public:
    PictureHomeTools(const platform::PlatformPorts& ports, ManualScheduler& clock,
                     AppSettings& settings, bool resting = false);
    ~PictureHomeTools();
    PictureHomeTools(const PictureHomeTools&) = delete;
    PictureHomeTools& operator=(const PictureHomeTools&) = delete;

    // Hands the widgets of these tools their services.
    void addTo(IslandWidgetContext& context);

private:
    platform::DefaultsStoreSim defaults_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    DefaultsCalculatorStore calculatorStore_;
    DefaultsEmojiStore emojiStore_;
    platform::ReminderStoreSim reminderStore_;
    ReminderAccess reminderAccess_;
    DefaultsReminderAlertMemory reminderMemory_;

public:
    PreviewClipboardHistory clipboard;
    CapturingCalculatorService calculator;
    PickingEmojiService emoji;
    PictureSystemMonitor monitor;
    PreviewDownloads downloads;
    PictureWallpaperService wallpaper;
    std::unique_ptr<RemindersService> reminders;
};

}  // namespace korvane::app
