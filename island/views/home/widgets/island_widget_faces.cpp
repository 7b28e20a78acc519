#include "island/views/home/widgets/island_widget_faces.h"

#include <utility>

#include "core/format/format_locale.h"
#include "island/home/widgets/system_tools/island_lock_screen_widget_face.h"
#include "island/island_model.h"
#include "island/views/home/widgets/capture/island_camera_mirror_widget_model.h"
#include "island/views/home/widgets/capture/island_screen_recording_widget_model.h"
#include "island/views/home/widgets/capture/island_screenshot_widget_model.h"
#include "island/views/home/widgets/cards/island_up_next_widget_model.h"
#include "island/views/home/widgets/cards/island_weather_widget_model.h"
#include "island/views/home/widgets/island_tool_press_widget_model.h"
#include "island/views/home/widgets/media/island_now_playing_widget_model.h"
#include "island/views/home/widgets/system/island_battery_widget_model.h"
#include "island/views/home/widgets/system/island_displays_widget_model.h"
#include "island/views/home/widgets/system/island_notifications_widget_model.h"
#include "island/views/home/widgets/system/island_system_monitor_widget_model.h"
#include "island/views/home/widgets/system_tools/island_focus_widget_model.h"
#include "island/views/home/widgets/system_tools/island_timed_session_widget_model.h"
#include "island/views/home/widgets/timers/island_stopwatch_widget_model.h"
#include "island/views/home/widgets/timers/island_timer_widget_model.h"
#include "island/views/home/widgets/tools/island_apps_widget_model.h"
#include "island/views/home/widgets/tools/island_calculator_widget_model.h"
#include "island/views/home/widgets/tools/island_clipboard_widget_model.h"
#include "island/views/home/widgets/tools/island_color_picker_widget_model.h"
#include "island/views/home/widgets/tools/island_downloads_widget_model.h"
#include "island/views/home/widgets/tools/island_emoji_widget_model.h"
#include "island/views/home/widgets/tools/island_wallpaper_widget_model.h"
#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "island/views/home/widgets/reminders/island_reminders_widget_model.h"
#include "island/views/home/widgets/voice/island_voice_widget_models.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/battery_service.h"

namespace korvane {

std::unique_ptr<IslandWidgetFaceModel> makeIslandWidgetFace(IslandWidget widget,
                                                            const IslandWidgetContext& context,
                                                            IslandModel& model,
                                                            IslandActionsObject& actions,
                                                            IslandWidgetDesktop desktop) {
    if (widget == IslandWidget::reminders && context.reminders)
        return std::make_unique<IslandRemindersWidgetModel>(*context.reminders, model.scheduler());
    if (widget == IslandWidget::stopwatch && context.stopwatch)
        return std::make_unique<IslandStopwatchWidgetModel>(model.scheduler(), *context.stopwatch,
                                                            actions);
    if (widget == IslandWidget::timer && context.timer)
        return std::make_unique<IslandTimerWidgetModel>(model.scheduler(), *context.timer,
                                                        actions);
    if (widget == IslandWidget::keepAwake && context.keepAwake)
        return IslandTimedSessionWidgetModel::keepAwake(model.scheduler(), *context.keepAwake,
                                                        actions);
    if (widget == IslandWidget::keyboardLock && context.keyboardLock)
        return IslandTimedSessionWidgetModel::keyboardLock(model.scheduler(),
                                                           *context.keyboardLock, actions);
    if (widget == IslandWidget::focus && context.focus)
        return std::make_unique<IslandFocusWidgetModel>(*context.focus, actions,
                                                        std::move(desktop));
    if (widget == IslandWidget::nowPlaying && context.nowPlaying)
        return std::make_unique<IslandNowPlayingWidgetModel>(
            *context.nowPlaying, model.scheduler(), context.reduceMotion, &model);
    if (widget == IslandWidget::apps && context.apps)
        return std::make_unique<IslandAppsWidgetModel>(*context.apps, model);
    if (widget == IslandWidget::displays && context.displays)
        return std::make_unique<IslandDisplaysWidgetModel>(
            *context.displays, actions, [] { return userFormatLocale(); });
    if (widget == IslandWidget::upNext && context.upNext && context.calendar)
        return std::make_unique<IslandUpNextWidgetModel>(
            *context.upNext, *context.calendar, model.scheduler(), actions,
            std::move(desktop));
    if (widget == IslandWidget::weather && context.weather)
        return std::make_unique<IslandWeatherWidgetModel>(*context.weather, model.scheduler(),
                                                          actions, std::move(desktop));
    if (widget == IslandWidget::lockScreen)
        return std::make_unique<IslandToolPressWidgetModel>(widget, islandLockScreenWidgetFace(),
                                                            QStringLiteral("lockScreen"), actions);
    if (widget == IslandWidget::notifications && context.notifications) {
        IslandNotificationsWidgetModel::IconOf iconOf;
        if (context.apps)
            iconOf = [apps = context.apps](const std::string& file) { return apps->icon(file); };
        return std::make_unique<IslandNotificationsWidgetModel>(*context.notifications, iconOf);
    }
    if (widget == IslandWidget::colorPicker && context.colorPicker)
        return std::make_unique<IslandColorPickerWidgetModel>(*context.colorPicker, actions);
    if (widget == IslandWidget::systemMonitor && context.systemMonitor)
        return std::make_unique<IslandSystemMonitorWidgetModel>(*context.systemMonitor);
    if (widget == IslandWidget::clipboard && context.clipboard && context.settings)
        return std::make_unique<IslandClipboardWidgetModel>(*context.clipboard,
                                                            *context.settings, actions,
                                                            model.scheduler());
    if (widget == IslandWidget::downloads && context.downloads && context.settings)
        return std::make_unique<IslandDownloadsWidgetModel>(*context.downloads, *context.settings,
                                                            actions, model.scheduler());
    if (widget == IslandWidget::calculator && context.calculator)
        return std::make_unique<IslandCalculatorWidgetModel>(*context.calculator);
    if (widget == IslandWidget::emoji && context.emoji)
        return std::make_unique<IslandEmojiWidgetModel>(*context.emoji);
    if (widget == IslandWidget::screenshot && context.screenshot)
        return std::make_unique<IslandScreenshotWidgetModel>(*context.screenshot, context.settings,
                                                             actions, model.scheduler());
    if (widget == IslandWidget::screenRecording && context.recorder)
        return std::make_unique<IslandScreenRecordingWidgetModel>(*context.recorder, actions,
                                                                  model.scheduler());
    if (widget == IslandWidget::dictate && context.dictation && context.settings)
        return std::make_unique<IslandDictateWidgetModel>(*context.dictation, *context.settings,
                                                          actions, model.scheduler());
    if (widget == IslandWidget::microphone && context.microphone && context.settings)
        return std::make_unique<IslandMicrophoneWidgetModel>(*context.microphone,
                                                             *context.settings, actions);
    if (widget == IslandWidget::chat && context.settings)
        return std::make_unique<IslandChatWidgetModel>(*context.settings, actions);
    if (widget == IslandWidget::assistant && context.assistant)
        return std::make_unique<IslandAssistantWidgetModel>(*context.assistant, actions,
                                                            model.scheduler());
    if (widget == IslandWidget::cameraMirror && context.cameraMirror)
        return std::make_unique<IslandCameraMirrorWidgetModel>(*context.cameraMirror,
                                                               context.cameraMirrorService,
                                                               actions);
    if (widget == IslandWidget::wallpaper && context.wallpaper && context.settings)
        return std::make_unique<IslandWallpaperWidgetModel>(*context.wallpaper, *context.settings,
                                                            islandWallpaperActions(actions));
    if (widget == IslandWidget::battery && context.battery)
        return std::make_unique<IslandBatteryWidgetModel>(
            *context.battery, [] { return userFormatLocale(); });
    return std::make_unique<IslandWidgetFaceModel>(widget);
}

}  // namespace korvane
