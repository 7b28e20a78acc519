#include "app/previews/island/home/island_home_tool_widgets_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/home/picture_home_tools.h"
#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_recording_service.h"
#include "app/previews/island/picture_screenshot_service.h"
#include "capture/recording/screen_recording_service.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

enum class ToolWidgetsShown { working, medium, resting, busy, saving };

// The assistant as the Home widget reads it; the preview sets what it shows.
class PictureAssistantGlance final : public IslandAssistantGlance {
public:
    void startObserving() override {}
};

// The services of the eight widgets and the Home page over them, living as long as the preview.
class IslandHomeToolWidgetsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* home READ home CONSTANT)

public:
    IslandHomeToolWidgetsPreview(const platform::PlatformPorts& ports, ToolWidgetsShown shown)
        : clock_(*parseIso8601("2026-06-11T09:30:00Z")),
          model_(pictureIslandMetrics(IslandEdge::top), clock_),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          tools_(ports, clock_, settings_, shown == ToolWidgetsShown::resting) {
        using enum ToolWidgetsShown;
        const WallTime now = clock_.now();
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = false;
        const IslandWidget kinds[] = {IslandWidget::systemMonitor, IslandWidget::clipboard,
                                      IslandWidget::calculator,    IslandWidget::emoji,
                                      IslandWidget::screenshot,    IslandWidget::screenRecording,
                                      IslandWidget::dictate,       IslandWidget::assistant};
        for (IslandWidget kind : kinds)
            widgets.add(kind);
        if (shown == medium || shown == busy) {
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::systemMonitor);
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::clipboard);
        }
        settings_.islandHomeWidgets.set(widgets);

        settings_.screenshotKeepsRecents.set(shown != resting);
        // This desktop always lets Korvane read the clipboard (the widget's "Not Allowed" is a
        // state of desktops that ask).
        tools_.clipboard.access = ClipboardAccess::allowed;
        tools_.clipboard.service.refreshAccess();
        if (shown != resting) {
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
        // At work, a dictation is being processed and the assistant listens.
        if (shown != resting) {
            dictation_.phase.set(DictationIndicator::Phase::processing());
            assistant_.modes.set({AssistantMode::liveAnswers});
            assistant_.title.set("Design review");
            assistant_.startedAt.set(now - std::chrono::seconds(125));
        }

        IslandWidgetContext context{.settings = &settings_,
                                    .screenshot = &screenshots_,
                                    .recorder = &recorder_,
                                    .dictation = &dictation_,
                                    .assistant = &assistant_};
        tools_.addTo(context);
        page_ = std::make_unique<IslandHomePageModel>(model_, context, actions_);
        page_->setWidth(kWidth);
    }

    QObject* home() const { return page_.get(); }

    static constexpr double kWidth = 764;

private:
    ManualScheduler clock_;
    IslandModel model_;
    AppSettings settings_;
    PictureHomeTools tools_;
    PictureScreenshotService screenshots_;
    PictureRecordingService recorder_;
    DictationIndicator dictation_{clock_};
    PictureAssistantGlance assistant_;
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
