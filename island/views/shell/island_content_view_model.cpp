#include "island/views/shell/island_content_view_model.h"

#include <array>

#include "core/format/format_locale.h"
#include "island/island_model.h"
#include "island/pages/island_page_route.h"
#include "island/tools/island_tool.h"
#include "island/views/apps/island_apps_page_model.h"
#include "island/views/battery/island_battery_page_model.h"
#include "island/views/calculator/island_calculator_page_model.h"
#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/colors/island_colors_page_model.h"
#include "island/views/displays/island_displays_page_model.h"
#include "island/views/downloads/island_downloads_page_model.h"
#include "island/views/emoji/island_emoji_page_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/music/island_music_page_model.h"
#include "island/views/notifications/island_notifications_page_model.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "island/views/quick_controls/island_quick_controls_page_model.h"
#include "island/views/screenshots/island_screenshots_page_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_module_view.h"
#include "island/views/system_monitor/island_system_monitor_page_model.h"
#include "island/views/timer/island_timer_page_model.h"
#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "island/views/weather/island_weather_page_model.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

constexpr std::array<const char*, 4> kGroupNames = {"sound", "time", "capture", "mac"};

IslandContentViewModel::ToolView toolView(IslandTool tool) {
    switch (tool) {
        case IslandTool::dictate:
            return IslandContentViewModel::DictateView;
        case IslandTool::screenRecording:
            return IslandContentViewModel::RecordView;
        case IslandTool::screenshot:
            return IslandContentViewModel::ScreenshotView;
        case IslandTool::stopwatch:
            return IslandContentViewModel::StopwatchView;
        case IslandTool::colorPicker:
            return IslandContentViewModel::ColorPickerView;
        case IslandTool::cameraMirror:
            return IslandContentViewModel::CameraMirrorView;
        case IslandTool::keepAwake:
            return IslandContentViewModel::KeepAwakeView;
        case IslandTool::keyboardLock:
            return IslandContentViewModel::KeyboardLockView;
        case IslandTool::focus:
            return IslandContentViewModel::FocusView;
        case IslandTool::timer:
            return IslandContentViewModel::TimerView;
        case IslandTool::microphone:
            return IslandContentViewModel::MicrophoneView;
        case IslandTool::lockScreen:
            return IslandContentViewModel::LockScreenView;
        default:
            return IslandContentViewModel::PlainToolView;
    }
}

}  // namespace

IslandContentViewModel::IslandContentViewModel(IslandModel& model, IslandActionsObject& actions,
                                               IslandContentPages pages, QObject* parent)
    : QObject(parent), model_(model), actions_(actions) {
    if (pages.systemMonitor) {
        systemMonitor_ = std::make_unique<IslandSystemMonitorPageModel>(*pages.systemMonitor,
                                                                        model_.scheduler().clock());
    }
    if (pages.clipboard && pages.settings) {
        clipboard_ = std::make_unique<IslandClipboardPageModel>(*pages.clipboard, *pages.settings,
                                                                actions_, model_.scheduler());
        clipboard_->shareMenuWith(model_.isClipMenuOpen);
    }
    if (pages.screenshotTools && pages.settings) {
        screenshots_ = std::make_unique<IslandScreenshotsPageModel>(
            model_, pages.screenshots, *pages.settings, actions_, *pages.screenshotTools);
    }
    if (pages.colorPicker && pages.settings) {
        colors_ = std::make_unique<IslandColorsPageModel>(*pages.colorPicker, *pages.settings,
                                                          actions_, model_.scheduler());
    }
    if (pages.calculator) {
        calculator_ = std::make_unique<IslandCalculatorPageModel>(
            *pages.calculator, model_.scheduler(), [] { return userFormatLocale(); });
    }
    if (pages.timer) {
        timer_ = pages.timer;
        timerPage_ = std::make_unique<IslandTimerPageModel>(*pages.timer, pages.timerKeyboard);
    }
    if (pages.emoji)
        emoji_ = std::make_unique<IslandEmojiPageModel>(*pages.emoji);
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(model_.metrics.subscribe(follow));
    watches_.push_back(model_.features.subscribe([this](const auto&) {
        refresh();
        Q_EMIT toolsChanged();
    }));
    watches_.push_back(model_.tab.subscribe(follow));
    watches_.push_back(model_.toast.subscribe(
        [this](const std::optional<std::string>& toast) { showToast(toast); }));
    layout_ = IslandContentLayout::make(model_.metrics.get(), model_.tab.get());
    showToast(model_.toast.get());
}

void IslandContentViewModel::refresh() {
    layout_ = IslandContentLayout::make(model_.metrics.get(), model_.tab.get());
    Q_EMIT contentChanged();
}

void IslandContentViewModel::showToast(const std::optional<std::string>& toast) {
    toastShown_ = toast.has_value();
    if (toast)
        toastText_ = QString::fromStdString(*toast);
    Q_EMIT toastChanged();
}

IslandContentViewModel::~IslandContentViewModel() = default;

void IslandContentViewModel::showMusicOf(
    NowPlayingService* nowPlaying, Scheduler* timers, platform::OutputVolume* output,
    bool reduceMotion, std::function<std::string(const std::string&)> playerIcon) {
    music_ = std::make_unique<IslandMusicPageModel>(nowPlaying, timers, output, &model_.musicPanel,
                                                    reduceMotion);
    music_->toastThrough([this](std::string text) { model_.showToast(std::move(text)); });
    music_->mixer()->setPlayerIcons(std::move(playerIcon));
    Q_EMIT musicChanged();
}

void IslandContentViewModel::showBatteryOf(BatteryService& battery) {
    battery_ = std::make_unique<IslandBatteryPageModel>(battery, [] { return userFormatLocale(); });
    Q_EMIT batteryChanged();
}

void IslandContentViewModel::showWeatherOf(WeatherStore& weather, AppSettings& settings) {
    weather_ = std::make_unique<IslandWeatherPageModel>(weather, settings, model_.scheduler(),
                                                        islandWeatherActions(weather, actions_),
                                                        [] { return userFormatLocale(); });
    Q_EMIT weatherChanged();
}

void IslandContentViewModel::showQuickControlsOf(AppSettings& settings,
                                                 const IslandQuickControlsSources& sources) {
    quickControls_ =
        std::make_unique<IslandQuickControlsPageModel>(model_, settings, sources, actions_);
    Q_EMIT quickControlsChanged();
}

void IslandContentViewModel::showMicrophoneOf(
    MicrophoneService& microphone, DictationSettings& settings,
    std::function<std::string(const std::string&)> iconOf) {
    microphone_ = std::make_unique<IslandMicrophonePageModel>(microphone, settings, actions_,
                                                              std::move(iconOf));
    Q_EMIT microphoneChanged();
}

void IslandContentViewModel::showWallpaperOf(WallpaperService& wallpapers, AppSettings& settings) {
    wallpaper_ = std::make_unique<IslandWallpaperPageModel>(wallpapers, settings,
                                                            islandWallpaperActions(actions_), true);
    Q_EMIT wallpaperChanged();
}

void IslandContentViewModel::showDisplaysOf(DisplaysService& displays) {
    displays_ = std::make_unique<IslandDisplaysPageModel>(displays, actions_,
                                                          [] { return userFormatLocale(); });
    Q_EMIT displaysChanged();
}

void IslandContentViewModel::showDownloadsOf(DownloadsService& downloads, AppSettings& settings) {
    downloads_ = std::make_unique<IslandDownloadsPageModel>(downloads, settings, actions_,
                                                            model_.scheduler());
    downloads_->shareMenuWith(model_.isDownloadMenuOpen);
    Q_EMIT downloadsChanged();
}

void IslandContentViewModel::showNotifications(std::unique_ptr<IslandNotificationsPageModel> page) {
    notifications_ = std::move(page);
    emit notificationsChanged();
}

void IslandContentViewModel::showAppsOf(PinnedAppLauncherService& launcher) {
    apps_ = std::make_unique<IslandAppsPageModel>(launcher, &actions_, model_.scheduler());
    apps_->shareMenuWith(model_.isAppMenuOpen);
    if (systemMonitor_)
        systemMonitor_->findProcessMonitorThrough(launcher.environment());
    Q_EMIT appsChanged();
}

void IslandContentViewModel::showHomeOf(const IslandWidgetContext& context) {
    home_ = std::make_unique<IslandHomePageModel>(model_, context, actions_);
    Q_EMIT homeChanged();
}

QList<IslandToolGroupRow> IslandContentViewModel::toolGroups() const {
    QList<IslandToolGroupRow> groups;
    for (IslandToolGroup group : kAllIslandToolGroups) {
        QList<IslandToolRow> tools;
        for (IslandTool tool : islandToolsOf(group, model_.features.get())) {
            tools.append(IslandToolRow{
                .id = QString::fromUtf8(islandToolRawValue(tool)),
                .symbol = QString::fromUtf8(islandToolSymbol(tool)),
                .title = QString::fromStdString(islandToolTitle(tool)),
                .view = toolView(tool),
            });
        }
        groups.append(IslandToolGroupRow{
            .id = QLatin1String(kGroupNames[static_cast<std::size_t>(group)]),
            .tools = tools,
        });
    }
    return groups;
}

QString IslandContentViewModel::page() const {
    return QString::fromUtf8(islandTabRawValue(model_.tab.get()));
}

QString IslandContentViewModel::pageView() const {
    return QString::fromUtf8(islandPageRoute(model_.tab.get()).view);
}

QUrl IslandContentViewModel::pageSource() const {
    const QUrl page = islandModuleView(islandPageRoute(model_.tab.get()).view);
    return page.isEmpty() ? islandModuleView("IslandPagePlaceholder") : page;
}

bool IslandContentViewModel::pageScrolls() const {
    return islandPageRoute(model_.tab.get()).scrolls;
}

QString IslandContentViewModel::pageTitle() const {
    return QString::fromStdString(islandTabTitle(model_.tab.get()));
}

QString IslandContentViewModel::pageSymbol() const {
    return QString::fromUtf8(islandTabSymbol(model_.tab.get()));
}

bool IslandContentViewModel::colorCardAllowed() const {
    return model_.tab.get() != IslandTab::colors;
}

bool IslandContentViewModel::movable() const {
    return model_.metrics.get().movable;
}

}  // namespace korvane

#include "moc_island_content_view_model.cpp"
