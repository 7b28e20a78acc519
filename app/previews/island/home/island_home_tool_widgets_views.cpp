#include "app/previews/island/home/island_home_tool_widgets_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/clipboard/preview_clipboard_history.h"
#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_recording_service.h"
#include "app/previews/island/picture_screenshot_service.h"
#include "app/root/program_emoji_catalogue.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "settings/app_settings.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"
#include "tools/system_monitor/system_monitor_service.h"

namespace korvane::app {
namespace {

enum class ToolWidgetsShown { working, medium, resting, busy, saving };

class ToolWidgetsMonitor final : public SystemMonitorService {
public:
    Subscription monitor() override { return {}; }
};

SystemSnapshot toolWidgetsSnapshot() {
    SystemSnapshot snapshot;
    CPULoad load;
    load.total = 0.34;
    snapshot.cpu = load;
    snapshot.memory = MemoryUsage{.physical = 16ull << 30,
                                  .app = 6ull << 30,
                                  .wired = 2ull << 30,
                                  .compressed = 1ull << 29,
                                  .pressure = platform::MemoryPressure::warning};
    const auto app = [](const char* name, double cpu, AppUsage::Kind kind) {
        AppUsage row;
        row.id = name;
        row.name = name;
        row.kind = kind;
        row.cpu = cpu;
        return row;
    };
    snapshot.apps = {app("Firefox ESR", 23.4, AppUsage::Kind::app),
                     app("cc1plus", 8.7, AppUsage::Kind::process)};
    snapshot.systemProcessesCPU = 11.2;
    return snapshot;
}

Clip toolWidgetsClip(ClipKind kind, WallTime at) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.digest = std::string(32, '0');
    return clip;
}

// The services of the six widgets and the Home page over them, living as long as the preview.
class IslandHomeToolWidgetsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* home READ home CONSTANT)

public:
    IslandHomeToolWidgetsPreview(const platform::PlatformPorts& ports, ToolWidgetsShown shown)
        : clock_(*parseIso8601("2026-06-11T09:30:00Z")),
          model_(pictureIslandMetrics(IslandEdge::top), clock_),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          clipboard_(clock_, platform::appSupportDirectory(ports.paths) / "HomeToolWidgetClips",
                     ClipboardHistorySettings{settings_.clipboardHistoryEnabled,
                                              settings_.clipboardRetention}),
          calculatorStore_(defaults_.standard()),
          calculator_(CalculatorEnvironment{
              .keyboard = &keyboard_,
              .store = &calculatorStore_,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return false; },
              .type = [](const std::string&) {},
              .readClipboard = [] { return std::optional<std::string>(); },
              .writeClipboard =
                  [&ports](const std::string& text) { ports.pasteboard.writeText(text); },
              .frontApp = [] { return std::optional<CalculatorTarget>(); },
              .locale = [] { return std::string("en_US"); },
              .now = [this] { return clock_.now(); },
          }),
          emojiStore_(defaults_.standard()),
          emoji_(EmojiEnvironment{
              .keyboard = &keyboard_,
              .store = &emojiStore_,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return false; },
              .type = [](const std::string&, std::function<void()>) {},
              .writeClipboard =
                  [&ports](const std::string& text) { ports.pasteboard.writeText(text); },
              .frontApp = [] { return std::optional<CalculatorTarget>(); },
              .loadCatalog =
                  [shown](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                      // At rest the catalogue is still being read.
                      if (shown != ToolWidgetsShown::resting)
                          loaded(loadProgramEmojiCatalogue());
                  },
              .now = [this] { return clock_.now(); },
          }) {
        using enum ToolWidgetsShown;
        const WallTime now = clock_.now();
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = false;
        const IslandWidget kinds[] = {IslandWidget::systemMonitor, IslandWidget::clipboard,
                                      IslandWidget::calculator,    IslandWidget::emoji,
                                      IslandWidget::screenshot,    IslandWidget::screenRecording};
        for (IslandWidget kind : kinds)
            widgets.add(kind);
        if (shown == medium || shown == busy) {
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::systemMonitor);
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::clipboard);
        }
        settings_.islandHomeWidgets.set(widgets);

        settings_.clipboardHistoryEnabled.set(shown != resting);
        settings_.screenshotKeepsRecents.set(shown != resting);
        clipboard_.access =
            shown == busy || shown == saving ? ClipboardAccess::denied : ClipboardAccess::allowed;
        clipboard_.service.refreshAccess();
        if (shown != resting) {
            monitor_.snapshot.set(toolWidgetsSnapshot());
            Clip text = toolWidgetsClip(ClipKind::text, now - std::chrono::seconds(20));
            text.preview = "<img src=\"https://example.com/x.png\"> Meet at the north entrance.";
            Clip link = toolWidgetsClip(ClipKind::link, now - std::chrono::minutes(5));
            link.link = "https://www.debian.org/releases/bookworm/";
            Clip colour = toolWidgetsClip(ClipKind::color, now - std::chrono::hours(2));
            colour.colorHex = "#FF8000";
            clipboard_.service.history.set(ClipHistory{{text, link, colour}});

            CalculatorEntry line;
            line.tokens = {CalculatorNumber{"12"}, CalculatorOperator::add, CalculatorNumber{"3"}};
            calculator_.entry.set(line);

            ScreenshotRecord shot;
            shot.id = Uuid::random();
            shot.date = now - std::chrono::minutes(12);
            screenshots_.shelf.set(ScreenshotShelf{{shot}});
        }
        ScreenshotService::Status shooting;
        ScreenRecordingService::Status recording;
        switch (shown) {
            case working:
            case medium:
                recording.kind = ScreenRecordingService::Status::Kind::recording;
                recording.clock.runningSince = now - std::chrono::seconds(65);
                break;
            case resting:
                break;
            case busy:
                shooting.kind = ScreenshotService::Status::Kind::countingDown;
                shooting.endsAt = now + std::chrono::milliseconds(2200);
                recording.kind = ScreenRecordingService::Status::Kind::recording;
                recording.clock.banked = 12.7;
                break;
            case saving:
                shooting.kind = ScreenshotService::Status::Kind::capturing;
                recording.kind = ScreenRecordingService::Status::Kind::finishing;
                break;
        }
        screenshots_.status.set(shooting);
        recorder_.status.set(recording);

        page_ = std::make_unique<IslandHomePageModel>(
            model_,
            IslandWidgetContext{.settings = &settings_,
                                .screenshot = &screenshots_,
                                .recorder = &recorder_,
                                .systemMonitor = &monitor_,
                                .clipboard = &clipboard_.service,
                                .calculator = &calculator_,
                                .emoji = &emoji_},
            actions_);
        page_->setWidth(kWidth);
    }

    QObject* home() const { return page_.get(); }

    static constexpr double kWidth = 764;

private:
    ManualScheduler clock_;
    IslandModel model_;
    AppSettings settings_;
    PreviewClipboardHistory clipboard_;
    platform::DefaultsStoreSim defaults_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    DefaultsCalculatorStore calculatorStore_;
    CapturingCalculatorService calculator_;
    DefaultsEmojiStore emojiStore_;
    PickingEmojiService emoji_;
    ToolWidgetsMonitor monitor_;
    PictureScreenshotService screenshots_;
    PictureRecordingService recorder_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandHomePageModel> page_;
};

}  // namespace

void registerIslandHomeToolWidgetsViews(ViewRegistry& registry) {
    using enum ToolWidgetsShown;
    const struct {
        const char* name;
        ToolWidgetsShown shown;
    } entries[] = {
        {"working", working}, {"medium", medium}, {"resting", resting},
        {"busy", busy},       {"saving", saving},
    };
    for (const auto& entry : entries) {
        auto added = registry.add(
            {std::string("IslandHomeToolWidgets-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePagePreview.qml")),
             [shown =
                  entry.shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandHomeToolWidgetsPreview>(ports, shown);
             },
             QSize(784, 300)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_home_tool_widgets_views.moc"
