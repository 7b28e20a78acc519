#pragma once

// IslandContentViewModel: the inside of the expanded island as QML sees it: the column of band,
// tools row and page (IslandContentLayout) at the edge the island hangs from; one capsule of
// buttons per tool group (sound, time, capture, the computer's tools), without song recognition
// when the build does not offer it; the page view of the model's page, or the placeholder where
// that page's view is not in the island's module; the toast (its last text stays while it
// leaves); and whether the band and the tools row can drag the island (the free position), with
// the grabber. Follows the model's metrics, features, page and toast. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/island_widget_context.h"
#include "island/layout/arrangement/island_content_layout.h"

namespace korvane {

class AppSettings;
class BatteryService;
class CapturingCalculatorService;
class ClipboardHistoryService;
class ColorPickerService;
class DisplaysService;
class DownloadsService;
class IslandAppsPageModel;
class IslandBatteryPageModel;
class IslandWeatherPageModel;
class IslandQuickControlsPageModel;
class IslandMicrophonePageModel;
class MicrophoneService;
struct DictationSettings;
struct IslandQuickControlsSources;
class IslandWallpaperPageModel;
class WallpaperService;
class WeatherStore;
class IslandNotificationsPageModel;
class PinnedAppLauncherService;
class IslandActionsObject;
class IslandCalculatorPageModel;
class IslandEmojiPageModel;
class PickingEmojiService;
class IslandClipboardPageModel;
class IslandColorsPageModel;
class IslandDisplaysPageModel;
class IslandDownloadsPageModel;
class IslandHomePageModel;
class IslandModel;
class IslandMusicPageModel;
class IslandScreenshotViewModel;
class IslandScreenshotsPageModel;
class NowPlayingService;
class Scheduler;
class ScreenshotService;
namespace platform {
class CalculatorKeyboardCapturing;
class OutputVolume;
}
class IslandSystemMonitorPageModel;
class IslandTimerPageModel;
class IslandTimerViewModel;
class SystemMonitorService;
struct IslandToolGroupRow;

// What the island's pages read besides the model; each outlives the content's view model.
struct IslandContentPages {
    // None: the System page shows nothing.
    SystemMonitorService* systemMonitor = nullptr;
    // The Clipboard page needs both; without, it shows nothing.
    ClipboardHistoryService* clipboard = nullptr;
    AppSettings* settings = nullptr;
    // The Screenshots page needs the tools' rows and the settings; without the service its shelf
    // stays empty.
    ScreenshotService* screenshots = nullptr;
    IslandScreenshotViewModel* screenshotTools = nullptr;
    // The Colours page needs it and the settings; without, it shows nothing.
    ColorPickerService* colorPicker = nullptr;
    // None: the Calculator page shows nothing.
    CapturingCalculatorService* calculator = nullptr;
    // None: the Timer page shows nothing.
    IslandTimerViewModel* timer = nullptr;
    // The keyboard the Timer page takes while a number is typed into its dial; none: numbers are
    // only turned.
    platform::CalculatorKeyboardCapturing* timerKeyboard = nullptr;
    // None: the Emoji page shows nothing.
    PickingEmojiService* emoji = nullptr;
};

class IslandContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")
public:
    // The button that stands for a tool, as QML compares it (IslandContentViewModel.DictateView,
    // ...): the Dictate button, the record button, the screenshot button, the lock-screen button
    // or the plain tool button.
    enum ToolView {
        PlainToolView,
        DictateView,
        RecordView,
        ScreenshotView,
        StopwatchView,
        ColorPickerView,
        CameraMirrorView,
        TimerView,
        KeepAwakeView,
        KeyboardLockView,
        FocusView,
        MicrophoneView,
        LockScreenView
    };
    Q_ENUM(ToolView)

private:
    // Each an IslandToolGroupRow, its tools IslandToolRows. They follow the island's features
    // alone: a new list makes the tools row's buttons again, which a new page would do for nothing.
    Q_PROPERTY(QList<korvane::IslandToolGroupRow> toolGroups READ toolGroups NOTIFY toolsChanged)
    // The page on show: its stored name, its view's name, the file the slot loads, and the title
    // and symbol the placeholder shows.
    Q_PROPERTY(QString page READ page NOTIFY contentChanged)
    Q_PROPERTY(QString pageView READ pageView NOTIFY contentChanged)
    Q_PROPERTY(QUrl pageSource READ pageSource NOTIFY contentChanged)
    Q_PROPERTY(bool pageScrolls READ pageScrolls NOTIFY contentChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY contentChanged)
    Q_PROPERTY(QString pageSymbol READ pageSymbol NOTIFY contentChanged)
    // The band and the tools row drag the island.
    Q_PROPERTY(bool movable READ movable NOTIFY contentChanged)
    // The column in the content's own coordinates (IslandContentLayout); the drag area and the
    // grabber are empty unless movable.
    Q_PROPERTY(double width READ width NOTIFY contentChanged)
    Q_PROPERTY(double height READ height NOTIFY contentChanged)
    Q_PROPERTY(QRectF column READ column NOTIFY contentChanged)
    Q_PROPERTY(QRectF band READ band NOTIFY contentChanged)
    Q_PROPERTY(QRectF tools READ tools NOTIFY contentChanged)
    Q_PROPERTY(QRectF pageFrame READ pageFrame NOTIFY contentChanged)
    Q_PROPERTY(bool farSideBottom READ farSideBottom NOTIFY contentChanged)
    // The colour card hangs from the colour picker's button on every page but Colours.
    Q_PROPERTY(bool colorCardAllowed READ colorCardAllowed NOTIFY contentChanged)
    Q_PROPERTY(QRectF dragArea READ dragArea NOTIFY contentChanged)
    Q_PROPERTY(QRectF grabber READ grabber NOTIFY contentChanged)
    // The toast while the model has one; its text stays after it goes, for its way out.
    Q_PROPERTY(bool toastShown READ toastShown NOTIFY toastChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_MOC_INCLUDE("island/views/island_actions_object.h")
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actions CONSTANT)
    // The Music page's model; none until the island hands it a now-playing service.
    Q_PROPERTY(korvane::IslandMusicPageModel* music READ music NOTIFY musicChanged)
    Q_MOC_INCLUDE("island/views/music/island_music_page_model.h")
    // What the System page shows; none without a system monitor.
    Q_PROPERTY(korvane::IslandSystemMonitorPageModel* systemMonitor READ systemMonitor CONSTANT)
    Q_MOC_INCLUDE("island/views/system_monitor/island_system_monitor_page_model.h")
    // What the Clipboard page shows; none without a clipboard history.
    Q_PROPERTY(korvane::IslandClipboardPageModel* clipboard READ clipboard CONSTANT)
    Q_MOC_INCLUDE("island/views/clipboard/island_clipboard_page_model.h")
    // What the Screenshots page shows; none without the screenshot tools' rows or the settings.
    Q_PROPERTY(korvane::IslandScreenshotsPageModel* screenshots READ screenshots CONSTANT)
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshots_page_model.h")
    // What the Colours page shows; none without a colour picker.
    Q_PROPERTY(korvane::IslandColorsPageModel* colors READ colors CONSTANT)
    Q_MOC_INCLUDE("island/views/colors/island_colors_page_model.h")
    // What the Calculator page shows; none without a calculator.
    Q_PROPERTY(korvane::IslandCalculatorPageModel* calculator READ calculator CONSTANT)
    Q_MOC_INCLUDE("island/views/calculator/island_calculator_page_model.h")
    // The Displays page's model; none until the island hands it the display service.
    Q_PROPERTY(korvane::IslandDisplaysPageModel* displays READ displays NOTIFY displaysChanged)
    Q_MOC_INCLUDE("island/views/displays/island_displays_page_model.h")
    // What the Timer page shows: the shared timer and the page's dial and chips; none without a
    // timer.
    Q_PROPERTY(korvane::IslandTimerViewModel* timer READ timer CONSTANT)
    Q_MOC_INCLUDE("island/views/timer/island_timer_view_model.h")
    Q_PROPERTY(korvane::IslandTimerPageModel* timerPage READ timerPage CONSTANT)
    Q_MOC_INCLUDE("island/views/timer/island_timer_page_model.h")
    // What the Emoji page shows; none without a picker.
    Q_PROPERTY(korvane::IslandEmojiPageModel* emoji READ emoji CONSTANT)
    Q_MOC_INCLUDE("island/views/emoji/island_emoji_page_model.h")
    // The Downloads page's model; none until the island hands it the downloads service.
    Q_PROPERTY(korvane::IslandDownloadsPageModel* downloads READ downloads NOTIFY downloadsChanged)
    Q_MOC_INCLUDE("island/views/downloads/island_downloads_page_model.h")
    // The Home page's model; none until the island hands it the widgets' services.
    Q_PROPERTY(korvane::IslandHomePageModel* home READ home NOTIFY homeChanged)
    Q_MOC_INCLUDE("island/views/home/island_home_page_model.h")
    // The Apps page's model; none until the island hands it the launcher.
    Q_PROPERTY(korvane::IslandAppsPageModel* apps READ apps NOTIFY appsChanged)
    Q_MOC_INCLUDE("island/views/apps/island_apps_page_model.h")
    // The Notifications page's model; none until the island hands it the mirror.
    Q_PROPERTY(korvane::IslandNotificationsPageModel* notifications READ notifications NOTIFY
                   notificationsChanged)
    Q_MOC_INCLUDE("island/views/notifications/island_notifications_page_model.h")
    // The Battery page's model; none until the island hands it the battery service.
    Q_PROPERTY(korvane::IslandBatteryPageModel* battery READ battery NOTIFY batteryChanged)
    Q_MOC_INCLUDE("island/views/battery/island_battery_page_model.h")
    // The Weather page's model; none until the island hands it the weather store.
    Q_PROPERTY(korvane::IslandWeatherPageModel* weather READ weather NOTIFY weatherChanged)
    Q_MOC_INCLUDE("island/views/weather/island_weather_page_model.h")
    // The Quick Controls page's model; none until the island hands it the model managers.
    Q_PROPERTY(korvane::IslandQuickControlsPageModel* quickControls READ quickControls NOTIFY
                   quickControlsChanged)
    Q_MOC_INCLUDE("island/views/quick_controls/island_quick_controls_page_model.h")
    // The Microphone page's model; none until the island hands it the microphone service.
    Q_PROPERTY(korvane::IslandMicrophonePageModel* microphone READ microphone NOTIFY
                   microphoneChanged)
    Q_MOC_INCLUDE("island/views/microphone/island_microphone_page_model.h")
    // The Wallpaper page's model; none until the island hands it the wallpaper service.
    Q_PROPERTY(
        korvane::IslandWallpaperPageModel* wallpaper READ wallpaper NOTIFY wallpaperChanged)
    Q_MOC_INCLUDE("island/views/wallpaper/island_wallpaper_page_model.h")

public:
    // `model` and `actions` outlive the view model.
    IslandContentViewModel(IslandModel& model, IslandActionsObject& actions,
                           IslandContentPages pages = {}, QObject* parent = nullptr);
    ~IslandContentViewModel() override;

    QList<IslandToolGroupRow> toolGroups() const;
    QString page() const;
    QString pageView() const;
    QUrl pageSource() const;
    bool pageScrolls() const;
    QString pageTitle() const;
    QString pageSymbol() const;
    bool movable() const;
    IslandActionsObject* actions() const { return &actions_; }
    IslandSystemMonitorPageModel* systemMonitor() const { return systemMonitor_.get(); }
    IslandClipboardPageModel* clipboard() const { return clipboard_.get(); }
    IslandScreenshotsPageModel* screenshots() const { return screenshots_.get(); }
    IslandColorsPageModel* colors() const { return colors_.get(); }
    IslandCalculatorPageModel* calculator() const { return calculator_.get(); }
    IslandTimerViewModel* timer() const { return timer_; }
    IslandTimerPageModel* timerPage() const { return timerPage_.get(); }
    IslandEmojiPageModel* emoji() const { return emoji_.get(); }
    const IslandContentLayout& layout() const { return layout_; }
    double width() const { return layout_.size.width; }
    double height() const { return layout_.size.height; }
    QRectF column() const { return rect(layout_.column); }
    QRectF band() const { return rect(layout_.band); }
    QRectF tools() const { return rect(layout_.tools); }
    QRectF pageFrame() const { return rect(layout_.page); }
    bool farSideBottom() const { return layout_.farSideBottom; }
    bool colorCardAllowed() const;
    QRectF dragArea() const { return rect(layout_.dragArea.value_or(Rect{})); }
    QRectF grabber() const { return rect(layout_.grabber.value_or(Rect{})); }
    bool toastShown() const { return toastShown_; }
    QString toastText() const { return toastText_; }
    IslandMusicPageModel* music() const { return music_.get(); }
    // The Music page follows `nowPlaying`; `timers` moves its times and its level bars (which
    // stand still with `reduceMotion`); its mixer sets `output`.
    // `playerIcon` finds the music player's icon file by its desktop entry (empty: none).
    void showMusicOf(NowPlayingService* nowPlaying, Scheduler* timers,
                     platform::OutputVolume* output = nullptr, bool reduceMotion = false,
                     std::function<std::string(const std::string&)> playerIcon = {});
    IslandDisplaysPageModel* displays() const { return displays_.get(); }
    // The Displays page follows `displays`, which outlives the view model.
    void showDisplaysOf(DisplaysService& displays);
    IslandDownloadsPageModel* downloads() const { return downloads_.get(); }
    // The Downloads page follows `downloads` and the settings; both outlive the view model.
    void showDownloadsOf(DownloadsService& downloads, AppSettings& settings);
    IslandHomePageModel* home() const { return home_.get(); }
    // The Home page shows the widgets over the services `context` names; its settings, the
    // services and the model outlive the view model.
    void showHomeOf(const IslandWidgetContext& context);
    IslandAppsPageModel* apps() const { return apps_.get(); }
    IslandNotificationsPageModel* notifications() const { return notifications_.get(); }
    // The Notifications page lists what `page` holds; it outlives the view model.
    void showNotifications(std::unique_ptr<IslandNotificationsPageModel> page);
    // The Apps page follows `launcher`, which outlives the view model.
    void showAppsOf(PinnedAppLauncherService& launcher);
    IslandBatteryPageModel* battery() const { return battery_.get(); }
    // The Battery page follows `battery`, which outlives the view model.
    void showBatteryOf(BatteryService& battery);
    IslandWeatherPageModel* weather() const { return weather_.get(); }
    // The Weather page follows `weather` and the settings; both outlive the view model.
    void showWeatherOf(WeatherStore& weather, AppSettings& settings);
    IslandQuickControlsPageModel* quickControls() const { return quickControls_.get(); }
    // The Quick Controls page follows the settings and what `sources` names; all outlive the
    // view model.
    void showQuickControlsOf(AppSettings& settings, const IslandQuickControlsSources& sources);
    IslandMicrophonePageModel* microphone() const { return microphone_.get(); }
    // The Microphone page follows `microphone` and the dictation's input setting; both outlive
    // the view model. `iconOf` finds a listening program's icon file (empty: none).
    void showMicrophoneOf(MicrophoneService& microphone, DictationSettings& settings,
                          std::function<std::string(const std::string&)> iconOf);
    IslandWallpaperPageModel* wallpaper() const { return wallpaper_.get(); }
    // The Wallpaper page follows `wallpapers` and the settings; both outlive the view model.
    void showWallpaperOf(WallpaperService& wallpapers, AppSettings& settings);

signals:
    void contentChanged();
    void toolsChanged();
    void toastChanged();
    void musicChanged();
    void displaysChanged();
    void downloadsChanged();
    void appsChanged();
    void notificationsChanged();
    void homeChanged();
    void batteryChanged();
    void weatherChanged();
    void quickControlsChanged();
    void microphoneChanged();
    void wallpaperChanged();

private:
    static QRectF rect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
    void refresh();
    void showToast(const std::optional<std::string>& toast);

    IslandModel& model_;
    IslandActionsObject& actions_;
    IslandContentLayout layout_;
    bool toastShown_ = false;
    QString toastText_;
    std::vector<Subscription> watches_;
    std::unique_ptr<IslandMusicPageModel> music_;
    std::unique_ptr<IslandSystemMonitorPageModel> systemMonitor_;
    std::unique_ptr<IslandClipboardPageModel> clipboard_;
    std::unique_ptr<IslandScreenshotsPageModel> screenshots_;
    std::unique_ptr<IslandColorsPageModel> colors_;
    std::unique_ptr<IslandCalculatorPageModel> calculator_;
    std::unique_ptr<IslandDisplaysPageModel> displays_;
    IslandTimerViewModel* timer_ = nullptr;
    std::unique_ptr<IslandTimerPageModel> timerPage_;
    std::unique_ptr<IslandEmojiPageModel> emoji_;
    std::unique_ptr<IslandDownloadsPageModel> downloads_;
    std::unique_ptr<IslandAppsPageModel> apps_;
    std::unique_ptr<IslandNotificationsPageModel> notifications_;
    std::unique_ptr<IslandHomePageModel> home_;
    std::unique_ptr<IslandBatteryPageModel> battery_;
    std::unique_ptr<IslandWeatherPageModel> weather_;
    std::unique_ptr<IslandQuickControlsPageModel> quickControls_;
    std::unique_ptr<IslandMicrophonePageModel> microphone_;
    std::unique_ptr<IslandWallpaperPageModel> wallpaper_;
};

// A tool of a tool group: id (the tool's stored name), symbol, title and the button that stands for
// it.
struct IslandToolRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(korvane::IslandContentViewModel::ToolView view MEMBER view)

public:
    QString id;
    QString symbol;
    QString title;
    IslandContentViewModel::ToolView view = IslandContentViewModel::PlainToolView;

    // Compared when QML writes a group's tools.
    bool operator==(const IslandToolRow&) const = default;
};

// A tool group: id (the group's name) and its tools, each an IslandToolRow.
struct IslandToolGroupRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QList<korvane::IslandToolRow> tools MEMBER tools)

public:
    QString id;
    QList<IslandToolRow> tools;
};

}  // namespace korvane
